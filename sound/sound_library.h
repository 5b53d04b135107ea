// The sound library the music plays through: S3M modules decoded by
// libopenmpt and mixed into the host's audio output (platform/audio.h) as
// its music source. Every operation answers an error code, kSoundOk for
// success; the music player hands any other code to ReportSoundError.
#pragma once

#include <cstdint>
#include <span>
#include <string>

constexpr int kSoundOk = 0;
constexpr int kSoundOutOfMemory = 2;
constexpr int kSoundDeviceFailure = 21;  // no audio output could be opened
// A module the library will not play; the error text names it.
constexpr int kSoundModuleEmpty = 100;
constexpr int kSoundModuleTooLarge = 101;
constexpr int kSoundModuleNotS3m = 102;   // no "SCRM" at offset 44
constexpr int kSoundModuleDamaged = 103;  // cut short, or refused by libopenmpt

// Larger than any module a magazine carries; an entry beyond it is refused
// before it is read into memory.
constexpr uint32_t kMaxModuleBytes = 16u << 20;

// The configuration values, written between SetSoundDefaults and InitSound.
struct SoundConfiguration {
  int device = -1;  // -1: unset
  int port = -1;
  int irq = -1;
  int dma = -1;
  uint16_t mixingRate = 44100;  // Hz; 0 means 44100, below 8000 plays at 8000
  uint16_t outputMode = 0;      // 5, 6, 9, 10 (8/16 bits, mono/stereo); 0: 16-bit stereo
};

// A loaded module, wholly in memory.
struct SoundModule;

int SetSoundDefaults();
void SetSoundConfiguration(const SoundConfiguration& values);
const SoundConfiguration& CurrentSoundConfiguration();

// Opens the audio output in the format the configuration values give;
// kSoundDeviceFailure when no device can be opened.
int InitSound();
// A copy of the module's bytes is decoded; name says in the error text
// which module was refused.
int LoadSoundModule(std::span<const uint8_t> bytes, const std::string& name, SoundModule*& module);
// Plays the module from where it stands, looping the whole song, as the
// output's music source.
int PlaySoundModule(SoundModule* module);
// 0 ... 64, more acts as 64; the music source's gain is volume / 64.
int SetSoundMasterVolume(uint16_t volume);
int StopSoundModule(SoundModule* module);
// Stops it first when it plays; the pointer is cleared.
int FreeSoundModule(SoundModule*& module);
// Closes the audio output; safe after a failed InitSound and when repeated.
int CloseSound();
// The library's English text for an error code.
std::string SoundErrorText(int code);

// The music source's render function (platform::AudioRenderFn): up to
// frames stereo frames of the module at rate. Never blocks or allocates.
int RenderSoundModule(float* out, int frames, int rate, void* module);

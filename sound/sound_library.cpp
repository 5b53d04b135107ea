/*
 * Plays S3M modules by letting the host's audio output pull samples from a libopenmpt decoder. The
 * configuration is set first, InitSound opens the output from it, and then modules are loaded,
 * played, stopped and freed until CloseSound. The output calls RenderSoundModule with the module's
 * pointer, so a module must be detached before its decoder is destroyed. The file keeps the
 * configuration, the module that plays, the volume and the details of the last refusal between
 * calls.
 */
#include "sound/sound_library.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <new>

#include "platform/audio.h"
#include "sound/s3m_layout.h"

// Owns the decoder; FreeSoundModule destroys both together.
struct SoundModule {
  openmpt_module* decoder = nullptr;
};

namespace {

constexpr int kDefaultMixingRate = 44100;
// Slower than any card mixed; libopenmpt renders poorly below it.
constexpr int kLowestMixingRate = 8000;
constexpr uint16_t kFullVolume = 64;

SoundConfiguration configuration;
bool outputOpened = false;  // InitSound opened the output, so CloseSound closes it
SoundModule* playing = nullptr;
uint16_t masterVolume = kFullVolume;
// What the last refused module's error text says.
std::string refusedName;
std::string refusalReason;

// Output mode 5, 6, 9, 10: (16-bit ? 8 : 4) + (stereo ? 2 : 1); any other
// value lets the library choose 16-bit stereo.
platform::AudioFormat OutputFormat(const SoundConfiguration& values) {
  platform::AudioFormat format;
  // 0 gives 44100, 4000 is raised to 8000, and 22050 stays as it is.
  format.rate = values.mixingRate == 0 ? kDefaultMixingRate
                                       : std::max<int>(values.mixingRate, kLowestMixingRate);
  switch (values.outputMode) {
    case 5:
    case 6:
    case 9:
    case 10:
      // Mode 9 is 8 + 1, so 16-bit mono; mode 6 is 4 + 2, so 8-bit stereo.
      format.bits = values.outputMode & 8 ? 16 : 8;
      format.channels = values.outputMode & 2 ? 2 : 1;
      break;
    default: break;
  }
  return format;
}

int Refuse(int code, const std::string& name, std::string reason = {}) {
  // Kept because the caller gets only a number; SoundErrorText builds its message from these
  // later.
  refusedName = name;
  refusalReason = std::move(reason);
  return code;
}

void ApplyGain() {
  platform::SetAudioSourceGain(platform::AudioSource::Music,
                               static_cast<float>(masterVolume) / kFullVolume);
}

}  // namespace

int SetSoundDefaults() {
  configuration = SoundConfiguration{};
  return kSoundOk;
}

void SetSoundConfiguration(const SoundConfiguration& values) { configuration = values; }
const SoundConfiguration& CurrentSoundConfiguration() { return configuration; }

int InitSound() {
  // An output that is already open is used in its present format, and outputOpened stays as it
  // was, so CloseSound does not close an output that was opened elsewhere.
  if (!platform::AudioOutputOpen()) {
    if (!platform::OpenAudioOutput(OutputFormat(configuration))) return kSoundDeviceFailure;
    outputOpened = true;
  }
  // Brings the source in line with a volume that was set before the output opened.
  ApplyGain();
  return kSoundOk;
}

int LoadSoundModule(std::span<const uint8_t> bytes, const std::string& name, SoundModule*& module) {
  // Cleared first, so after any failure the caller holds a null handle, which play, stop and free
  // accept.
  module = nullptr;
  if (bytes.empty()) return Refuse(kSoundModuleEmpty, name);
  if (bytes.size() > kMaxModuleBytes) return Refuse(kSoundModuleTooLarge, name);
  if (!HasS3mSignature(bytes)) return Refuse(kSoundModuleNotS3m, name);
  if (!S3mPartsInside(bytes)) return Refuse(kSoundModuleDamaged, name, "cut short");
  int error = OPENMPT_ERROR_OK;
  const char* message = nullptr;
  openmpt_module* decoder = openmpt_module_create_from_memory2(
      bytes.data(), bytes.size(), &openmpt_log_func_silent, nullptr, &openmpt_error_func_ignore,
      nullptr, &error, &message, nullptr);
  // Copied because the next line frees libopenmpt's own string.
  std::string reason = message ? message : "";
  openmpt_free_string(message);
  if (!decoder) {
    // Lack of memory says nothing about the module, so the refusal details stay untouched.
    if (error == OPENMPT_ERROR_OUT_OF_MEMORY) return kSoundOutOfMemory;
    return Refuse(kSoundModuleDamaged, name, reason);
  }
  module = new (std::nothrow) SoundModule{decoder};
  if (!module) {
    // Without the wrapper nobody would own the decoder, so it is destroyed here.
    openmpt_module_destroy(decoder);
    return kSoundOutOfMemory;
  }
  // -1 repeats endlessly; libopenmpt's default would play the song once.
  openmpt_module_set_repeat_count(decoder, -1);
  return kSoundOk;
}

int PlaySoundModule(SoundModule* module) {
  if (!module) return kSoundOk;
  platform::AttachAudioSource(platform::AudioSource::Music, &RenderSoundModule, module);
  playing = module;
  return kSoundOk;
}

int SetSoundMasterVolume(uint16_t volume) {
  // Volume 32 gives a gain of 0.5; 80 is cut to 64 and gives 1.0.
  masterVolume = std::min(volume, kFullVolume);
  ApplyGain();
  return kSoundOk;
}

int StopSoundModule(SoundModule* module) {
  // Stopping a module other than the one that plays leaves the music running.
  if (!module || module != playing) return kSoundOk;
  platform::DetachAudioSource(platform::AudioSource::Music);
  playing = nullptr;
  return kSoundOk;
}

int FreeSoundModule(SoundModule*& module) {
  if (!module) return kSoundOk;
  // The output must let go of the module first, or the render function could read a destroyed
  // decoder.
  StopSoundModule(module);
  openmpt_module_destroy(module->decoder);
  delete module;
  module = nullptr;
  return kSoundOk;
}

int CloseSound() {
  StopSoundModule(playing);
  if (outputOpened) platform::CloseAudioOutput();
  // Cleared so that a repeated call does not close the output again.
  outputOpened = false;
  return kSoundOk;
}

std::string SoundErrorText(int code) {
  const std::string module = "Music module " + refusedName;
  switch (code) {
    case kSoundOutOfMemory: return "Not enough memory";
    case kSoundDeviceFailure: return "No audio output device could be opened";
    case kSoundModuleEmpty: return module + " is empty";
    case kSoundModuleTooLarge:
      // The shift turns bytes into whole megabytes: 16777216 becomes 16.
      return module + " is larger than " + std::to_string(kMaxModuleBytes >> 20) + " MB";
    case kSoundModuleNotS3m: return module + " lacks the S3M signature \"SCRM\"";
    case kSoundModuleDamaged:
      return module + " is damaged" + (refusalReason.empty() ? "" : " (" + refusalReason + ")");
    default: return "Unknown error " + std::to_string(code);
  }
}

int RenderSoundModule(float* out, int frames, int rate, void* module) {
  auto* decoder = static_cast<SoundModule*>(module)->decoder;
  // A negative count becomes 0, since converting it to size_t would ask for a huge number of
  // frames. The buffer must hold two floats per frame; the result is the number of frames written.
  return static_cast<int>(openmpt_module_read_interleaved_float_stereo(
      decoder, rate, static_cast<size_t>(std::max(frames, 0)), out));
}

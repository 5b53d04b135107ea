// Audio output: the host's sound device, opened on request. The callback
// fills interleaved signed 16-bit samples; headless runs call it from Pump()
// at the pace of the virtual clock and discard the result.
#pragma once

#include <cstdint>

namespace platform {

using AudioFillFn = void (*)(int16_t* samples, int frames, void* context);

struct AudioFormat {
  int rate = 44100;
  int channels = 2;
};

// Answers false when no output device can be opened.
bool OpenAudioOutput(const AudioFormat& format, AudioFillFn fill, void* context);
void CloseAudioOutput();
bool AudioOutputOpen();
// Holds the callback off while the program changes what it reads.
void LockAudio();
void UnlockAudio();

}  // namespace platform

#include "platform/audio.h"

#include <algorithm>
#include <vector>

#include "platform/host/audio_capture.h"
#include "platform/host/backend.h"

namespace platform {
namespace {

struct Source {
  AudioRenderFn render = nullptr;
  void* context = nullptr;
  float gain = 0;
};

bool open = false;
AudioFormat opened;
Source sources[kAudioSources];
std::vector<float> mix, scratch;

// The device's fill: every source rendered, scaled, added, converted.
void FillDevice(uint8_t* bytes, int frames, void*) {
  mix.assign(size_t(frames) * 2, 0.0f);
  scratch.resize(mix.size());
  for (Source& source : sources) {
    if (!source.render) continue;
    int got = std::clamp(source.render(scratch.data(), frames, opened.rate, source.context), 0, frames);
    for (int i = 0; i < got * 2; ++i) mix[i] += scratch[i] * source.gain;
  }
  for (int frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < opened.channels; ++channel) {
      float value = opened.channels == 1 ? 0.5f * (mix[frame * 2] + mix[frame * 2 + 1])
                                         : mix[frame * 2 + channel];
      value = std::clamp(value, -1.0f, 1.0f);
      const size_t at = size_t(frame) * opened.channels + channel;
      if (opened.bits == 8) {
        bytes[at] = static_cast<uint8_t>(128 + static_cast<int>(value * 127));
      } else {
        reinterpret_cast<int16_t*>(bytes)[at] = static_cast<int16_t>(value * 32767);
      }
    }
  }
  host::CaptureBlock(bytes, size_t(frames) * opened.channels * (opened.bits / 8));
}

}  // namespace

bool OpenAudioOutput(const AudioFormat& format) {
  if (open || !host::HasBackend() || !ActiveOptions().audioPresent) return false;
  opened = format;
  for (Source& source : sources) source = {};
  int blockFrames = 0;
  open = host::ActiveBackend().OpenAudio(format, &FillDevice, nullptr, blockFrames);
  if (!open) return false;
  host::CaptureOpened(format);
  host::ActiveBackend().StartAudio();
  return true;
}

void CloseAudioOutput() {
  if (!open) return;
  host::ActiveBackend().CloseAudio();
  open = false;
  host::DrainAudioCapture();
}

bool AudioOutputOpen() { return open; }
AudioFormat OpenedAudioFormat() { return opened; }

void AttachAudioSource(AudioSource source, AudioRenderFn render, void* context) {
  LockAudio();
  sources[int(source)].render = render;
  sources[int(source)].context = context;
  UnlockAudio();
}

void DetachAudioSource(AudioSource source) { AttachAudioSource(source, nullptr, nullptr); }

void SetAudioSourceGain(AudioSource source, float gain) {
  LockAudio();
  sources[int(source)].gain = std::clamp(gain, 0.0f, 1.0f);
  UnlockAudio();
}

void LockAudio() {
  if (open) host::ActiveBackend().LockAudio();
}
void UnlockAudio() {
  if (open) host::ActiveBackend().UnlockAudio();
}

}  // namespace platform

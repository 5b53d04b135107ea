/*
 * Connects one mixer to the active backend's device: each fill takes mixed bytes from the mixer
 * and passes the same bytes to the capture. Attaching and detaching run under the backend's lock,
 * which does nothing while no device is open.
 */
#include "platform/audio.h"

#include "platform/host/audio_capture.h"
#include "platform/host/audio_mixer.h"
#include "platform/host/backend.h"

namespace platform {
namespace {

bool open = false;
AudioFormat opened;
host::AudioMixer mixer;

// The device's fill: the mixer's sum in the opened format, recorded.
void FillDevice(uint8_t* bytes, int frames, void*) {
  mixer.Fill(bytes, frames);
  host::CaptureBlock(bytes, size_t(frames) * opened.channels * (opened.bits / 8));
}

}  // namespace

bool OpenAudioOutput(const AudioFormat& format) {
  if (open || !host::HasBackend() || !ActiveOptions().audioPresent) return false;
  int blockFrames = 0;
  if (!host::ActiveBackend().OpenAudio(format, &FillDevice, nullptr, blockFrames)) return false;
  open = true;
  opened = format;
  // The mixer's buffers are sized from the blockFrames that OpenAudio gave back, and must be ready
  // before the first fill. Preparing also sets every gain to 0, so a gain set before opening is
  // lost.
  mixer.Prepare(format, blockFrames);
  host::CaptureOpened(format);
  host::ActiveBackend().StartAudio();
  return true;
}

void CloseAudioOutput() {
  if (!open) return;
  host::ActiveBackend().CloseAudio();
  open = false;
  // Dropped only after the device is closed, when no fill uses the slots.
  mixer.DropSources();
  host::DrainAudioCapture();
}

bool AudioOutputOpen() { return open; }
AudioFormat OpenedAudioFormat() { return opened; }

void AttachAudioSource(AudioSource source, AudioRenderFn render, void* context) {
  LockAudio();
  mixer.Attach(source, render, context);
  UnlockAudio();
}

void DetachAudioSource(AudioSource source) {
  LockAudio();
  mixer.Detach(source);
  UnlockAudio();
}

void SetAudioSourceGain(AudioSource source, float gain) { mixer.SetGain(source, gain); }

void LockAudio() {
  if (open) host::ActiveBackend().LockAudio();
}
void UnlockAudio() {
  if (open) host::ActiveBackend().UnlockAudio();
}

}  // namespace platform

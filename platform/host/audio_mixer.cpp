/*
 * Sums the attached sources into a float block, frame by frame at each source's ramped gain, and
 * converts the block to the device's bytes. A detached source leaves a pre-rendered fading tail in
 * its slot, which later blocks add without calling its render function again. Prepare must run
 * before Fill, since it sizes the buffers; apart from the atomic target gain, the slots need the
 * caller's lock.
 */
#include "platform/host/audio_mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/host/audio_convert.h"

namespace platform::host {

float AudioMixer::Ramp::Next() {
  // The last step assigns heading itself, so rounding in the repeated additions leaves no error
  // behind.
  if (framesLeft > 0) gain = --framesLeft == 0 ? heading : gain + step;
  return gain;
}

void AudioMixer::Prepare(const AudioFormat& format, int blockFrames) {
  format_ = format;
  blockFrames_ = std::max(blockFrames, 1);
  // At least 2 frames, because the tail's fade divides by the frame count less one.
  rampFrames_ = std::max(format.rate * kAudioRampMillis / 1000, 2);
  mix_.assign(size_t(blockFrames_) * 2, 0);
  // Shared by MixBlock and RenderTail, so it holds the longer of a block and a tail.
  scratch_.assign(size_t(std::max(blockFrames_, rampFrames_)) * 2, 0);
  for (Slot& slot : slots_) {
    slot.render = nullptr;
    slot.context = nullptr;
    slot.target = 0;
    slot.ramp = Ramp{};
    slot.tail.assign(size_t(rampFrames_) * 2, 0);
    slot.tailFrames = slot.tailPlayed = 0;
  }
}

void AudioMixer::DropSources() {
  for (Slot& slot : slots_) {
    slot.render = nullptr;
    slot.context = nullptr;
    slot.tailFrames = slot.tailPlayed = 0;
  }
}

void AudioMixer::Attach(AudioSource source, AudioRenderFn render, void* context) {
  Detach(source);
  Slot& slot = slots_[int(source)];
  slot.render = render;
  slot.context = context;
}

void AudioMixer::Detach(AudioSource source) {
  Slot& slot = slots_[int(source)];
  if (!slot.render) return;
  // The tail is empty until Prepare has run; there is then no scratch buffer to render into.
  if (!slot.tail.empty()) RenderTail(slot);
  slot.render = nullptr;
  slot.context = nullptr;
}

// The source's next few milliseconds at its gain, faded to 0; what is left
// of an earlier tail goes on under it.
void AudioMixer::RenderTail(Slot& slot) {
  const int left = slot.tailFrames - slot.tailPlayed;
  // The unplayed part moves to the front: with 400 frames of which 100 are played, 300 move. The
  // ranges may overlap, hence memmove.
  std::memmove(slot.tail.data(), slot.tail.data() + 2 * slot.tailPlayed, sizeof(float) * 2 * left);
  std::fill(slot.tail.begin() + 2 * left, slot.tail.end(), 0.0f);
  const int frames = int(slot.tail.size() / 2);
  const int got =
      std::clamp(slot.render(scratch_.data(), frames, format_.rate, slot.context), 0, frames);
  TakeTarget(slot);
  // A copy, so the fade does not advance the slot's own ramp, which the next source takes over.
  Ramp ramp = slot.ramp;
  for (int i = 0; i < got; ++i) {
    // Falls in a straight line from full to 0: over 5 frames the factors are 1, 0.75, 0.5, 0.25
    // and 0.
    const float scale = ramp.Next() * float(frames - 1 - i) / float(frames - 1);
    slot.tail[2 * i] += scratch_[2 * i] * scale;
    slot.tail[2 * i + 1] += scratch_[2 * i + 1] * scale;
  }
  slot.tailFrames = std::max(left, got);
  slot.tailPlayed = 0;
}

void AudioMixer::SetGain(AudioSource source, float gain) {
  slots_[int(source)].target.store(std::clamp(gain, 0.0f, 1.0f), std::memory_order_relaxed);
}

void AudioMixer::Fill(uint8_t* bytes, int frames) {
  const int frameBytes = format_.channels * (format_.bits / 8);
  // A request longer than the prepared block is mixed in pieces: 1000 frames with blocks of 512
  // take 512, then 488.
  for (int done = 0; done < frames;) {
    const int block = std::min(frames - done, blockFrames_);
    MixBlock(mix_.data(), block);
    ConvertFrames(mix_.data(), block, format_, bytes + size_t(done) * frameBytes);
    done += block;
  }
}

// A new target starts a ramp from wherever the gain is.
void AudioMixer::TakeTarget(Slot& slot) {
  const float target = slot.target.load(std::memory_order_relaxed);
  Ramp& ramp = slot.ramp;
  if (target == ramp.heading) return;
  ramp.heading = target;
  ramp.step = (target - ramp.gain) / float(rampFrames_);
  ramp.framesLeft = rampFrames_;
}

void AudioMixer::MixBlock(float* mix, int frames) {
  std::fill(mix, mix + 2 * frames, 0.0f);
  for (Slot& slot : slots_) {
    TakeTarget(slot);
    const int got =
        slot.render ? std::clamp(slot.render(scratch_.data(), frames, format_.rate, slot.context),
                                 0, frames)
                    : 0;
    for (int i = 0; i < frames; ++i) {
      // Advances even past the rendered frames or without a source, so a gain change takes the
      // same time either way.
      const float gain = slot.ramp.Next();
      if (i >= got) continue;
      mix[2 * i] += scratch_[2 * i] * gain;
      mix[2 * i + 1] += scratch_[2 * i + 1] * gain;
    }
    AddTail(slot, mix, frames);
  }
}

void AudioMixer::AddTail(Slot& slot, float* mix, int frames) {
  const int count = std::min(frames, slot.tailFrames - slot.tailPlayed);
  const float* tail = slot.tail.data() + 2 * slot.tailPlayed;
  for (int i = 0; i < 2 * count; ++i) mix[i] += tail[i];
  slot.tailPlayed += count;
}

}  // namespace platform::host

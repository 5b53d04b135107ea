// The mixer in front of the audio device: each source's frames scaled by
// its gain, which moves to a new value in a straight line over a few
// milliseconds, the sources added, and the sum converted to the device's
// format. A source that is taken away fades out behind the mixer from a
// few milliseconds rendered at once, so nothing clicks.
//
// Prepare, Attach and Detach run on the main thread while the device does
// not fill (under its lock); SetGain at any time; Fill on the audio thread.
// Fill never blocks or allocates: its buffers are made by Prepare.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace platform::host {

// How long a gain takes to reach a new value, and a source to fade out.
constexpr int kAudioRampMillis = 5;

class AudioMixer {
 public:
  // Fills of up to blockFrames frames of format; larger ones are mixed a
  // block at a time. No sources, every gain 0.
  void Prepare(const AudioFormat& format, int blockFrames);
  // Every source gone, without a tail (the device is closed).
  void DropSources();

  // The source plays from its next fill, at the gain its slot has reached;
  // one that was there is detached first.
  void Attach(AudioSource source, AudioRenderFn render, void* context);
  // Renders the tail of the source and forgets it: render is not called
  // again.
  void Detach(AudioSource source);
  // The gain (clamped to 0 ... 1) the source moves to.
  void SetGain(AudioSource source, float gain);

  // Mixes frames frames into bytes in the prepared format.
  void Fill(uint8_t* bytes, int frames);

 private:
  // A gain on its way, a step a frame, to where it was last sent.
  struct Ramp {
    float gain = 0;
    float heading = 0;
    float step = 0;
    int framesLeft = 0;
    float Next();
  };
  struct Slot {
    AudioRenderFn render = nullptr;
    void* context = nullptr;
    std::atomic<float> target{0};
    Ramp ramp;
    std::vector<float> tail;  // stereo frames faded to 0, played after the source
    int tailFrames = 0;
    int tailPlayed = 0;
  };

  void RenderTail(Slot& slot);
  void TakeTarget(Slot& slot);
  void MixBlock(float* mix, int frames);
  void AddTail(Slot& slot, float* mix, int frames);

  AudioFormat format_;
  int blockFrames_ = 0;
  int rampFrames_ = 1;
  std::vector<float> mix_, scratch_;
  Slot slots_[kAudioSources];
};

}  // namespace platform::host

// An audio device that nobody hears: it takes the mixer's blocks at the
// opened rate as a clock moves (the virtual clock of a headless run, or the
// real one of a window run with no device but --audio-out), so that the
// audio position is the time since it opened to within a block.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/host/backend.h"

namespace platform::host {

class ClockedAudioSink {
 public:
  static constexpr int kBlockFrames = 512;

  // Opens at the clock's time nowMicros; the first block is due a block's
  // time later.
  void Open(const AudioFormat& format, DeviceFillFn fill, void* context, uint64_t nowMicros);
  void Close() { fill_ = nullptr; }
  bool IsOpen() const { return fill_ != nullptr; }

  // Takes every whole block that is due by nowMicros, the capture drained
  // after each.
  void Feed(uint64_t nowMicros);

 private:
  AudioFormat format_;
  DeviceFillFn fill_ = nullptr;
  void* context_ = nullptr;
  uint64_t openedAt_ = 0;
  uint64_t framesTaken_ = 0;
  std::vector<uint8_t> block_;
};

}  // namespace platform::host

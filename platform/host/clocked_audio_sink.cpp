/*
 * Turns the clock time since opening into a count of frames and calls the fill function block by
 * block until that count is reached.
 */
#include "platform/host/clocked_audio_sink.h"

#include "platform/host/audio_capture.h"

namespace platform::host {

void ClockedAudioSink::Open(const AudioFormat& format, DeviceFillFn fill, void* context,
                            uint64_t nowMicros) {
  format_ = format;
  fill_ = fill;
  context_ = context;
  openedAt_ = nowMicros;
  framesTaken_ = 0;
  block_.assign(size_t{kBlockFrames} * format.channels * (format.bits / 8), 0);
}

void ClockedAudioSink::Feed(uint64_t nowMicros) {
  if (!fill_) return;
  // 20000 microseconds at 44100 Hz make 882 frames: one block of 512 is taken, 370 wait.
  const uint64_t due = (nowMicros - openedAt_) * static_cast<uint64_t>(format_.rate) / 1000000;
  while (framesTaken_ + kBlockFrames <= due) {
    fill_(block_.data(), kBlockFrames, context_);
    framesTaken_ += kBlockFrames;
    DrainAudioCapture();
  }
}

}  // namespace platform::host

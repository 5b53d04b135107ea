/*
 * Counts polls in runs of at most 1000 microseconds and answers how the caller should pause. The
 * 65th poll of a run is the first to get a pause: UntilNews if the run was quiet, otherwise
 * Moment. The caller reports a finished pause through Paused.
 */
#include "platform/host/poll_pace.h"

#include "platform/host/host_input.h"
#include "platform/host/video_state.h"
#include "platform/timer.h"

namespace platform::host {
namespace {

// More polls than this within a run's span: the loop polls without pause.
constexpr int kRunPolls = 64;
constexpr uint64_t kRunMicros = 1000;

}  // namespace

PollPace::Seen PollPace::Look() {
  return Seen{InputActivity(), GraphicsChanges(), video.textChanges};
}

PollPace::Pause PollPace::Poll(uint64_t now) {
  const Seen seen = Look();
  const bool news = seen != seen_ || now >= nextTick_;
  seen_ = seen;
  nextTick_ = NextTickMicros(now);
  // Too slow for a busy loop, so a new run starts here. seen_ and nextTick_ are already updated,
  // so the next poll is compared with this one.
  if (now - runStart_ > kRunMicros) {
    Paused(now);
    return Pause::None;
  }
  quiet_ = quiet_ && !news;
  if (++polls_ <= kRunPolls) return Pause::None;
  return quiet_ ? Pause::UntilNews : Pause::Moment;
}

void PollPace::Paused(uint64_t now) {
  runStart_ = now;
  polls_ = 0;
  quiet_ = true;
}

}  // namespace platform::host

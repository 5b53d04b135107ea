// Telling a loop that only waits from one at work: a run of polls close
// together with nothing new between them may sleep until the next news,
// a run with news between its polls pauses a moment, polls further apart
// are left alone; and the tick after a moment falls due where the timer's
// count turns.
#include "platform/host/poll_pace.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/console.h"
#include "platform/host/backend.h"
#include "platform/host/host_input.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "tests/test_platform.h"

namespace {

using platform::host::PollPace;
using Pause = PollPace::Pause;

constexpr int kRunPolls = 64;

TEST(PollPaceTest, OnlyARunOfPollsWithNothingNewSleepsUntilTheNews) {
  testing_support::StartHeadless();
  struct Case {
    const char* what;
    uint64_t apart;              // microseconds between two polls
    bool acrossATick;
    std::function<void()> between;   // done once in the middle of the run
    Pause after;
  } cases[] = {
      {"nothing between the polls", 1, false, nullptr, Pause::UntilNews},
      {"a key went down and up", 1, false, [] {
         platform::host::HostKey(0x2A, false, true);
         platform::host::HostKey(0x2A, false, false);
       }, Pause::Moment},
      {"the frame buffer taken for drawing", 1, false, [] { platform::FrameBuffer(); },
       Pause::Moment},
      {"a colour of the table changed", 1, false, [] { platform::WriteColour(9, 1, 2, 3); },
       Pause::Moment},
      {"a colour written as it was", 1, false, [] { platform::WriteColour(9, 1, 2, 3); },
       Pause::UntilNews},
      {"the text screen written", 1, false, [] { platform::ConsoleWrite("x"); }, Pause::Moment},
      {"a tick fell due", 1, true, nullptr, Pause::Moment},
      {"polls too far apart for a run", 20, false, nullptr, Pause::None},
  };
  for (const Case& c : cases) {
    PollPace pace;
    const uint64_t tick = platform::NextTickMicros(1000000);
    uint64_t now = c.acrossATick ? tick - kRunPolls / 2 : tick + 1000;
    pace.Poll(now);
    pace.Poll(now);
    pace.Paused(now);
    for (int poll = 1; poll <= kRunPolls; ++poll) {
      if (poll == kRunPolls / 2 && c.between) c.between();
      now += c.apart;
      ASSERT_EQ(pace.Poll(now), Pause::None) << c.what << ", poll " << poll;
    }
    EXPECT_EQ(pace.Poll(now + c.apart), c.after) << c.what;
  }
}

TEST(PollPaceTest, TheNextTickAndSecondFallDueWhereTheClockTurns) {
  testing_support::StartHeadless();
  platform::host::Backend& clock = platform::host::ActiveBackend();
  for (int tick = 0; tick < 40; ++tick) {
    const uint64_t now = platform::NowMicros();
    const uint64_t ticks = platform::ElapsedTicks();
    const uint64_t next = platform::NextTickMicros(now);
    ASSERT_GT(next, now);
    if (next - 1 > now) clock.Idle(next - 1 - now);
    EXPECT_EQ(platform::ElapsedTicks(), ticks) << "a microsecond before";
    clock.Idle(1);
    EXPECT_EQ(platform::ElapsedTicks(), ticks + 1) << "at the tick";
  }
  const uint64_t now = platform::NowMicros();
  const int seconds = platform::TimeOfDaySeconds();
  const uint64_t next = platform::NextSecondMicros(now);
  if (next - 1 > now) clock.Idle(next - 1 - now);
  EXPECT_EQ(platform::TimeOfDaySeconds(), seconds);
  clock.Idle(1);
  EXPECT_EQ(platform::TimeOfDaySeconds(), (seconds + 1) % 60);
}

}  // namespace

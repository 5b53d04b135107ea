// The window's retrace wait on the real clock: waits in a row each last a
// frame, also when the host's sleep wakes early (a millisecond sleep
// rounds the time down) or late, so a fade of n steps takes n frames.
#include "platform/sdl/frame_wait.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using platform::sdl::kFrameMicros;
using platform::sdl::WaitForNextFrame;

TEST(FrameWaitTest, WaitsInARowEachEndAtAFrameBoundaryOfTheirOwn) {
  struct Case {
    const char* what;
    int64_t wakeError;  // microseconds the sleep ends after what was asked (< 0: early)
    uint64_t workMicros;  // time spent between two waits
  };
  const Case cases[] = {
      {"exact sleep", 0, 0},
      {"sleep wakes up to a millisecond early", -999, 0},
      {"sleep wakes late", 1500, 0},
      {"work between the waits", -999, 3000},
  };
  for (const Case& c : cases) {
    uint64_t clock = 123456;
    auto now = [&] { return clock++; };  // every look at the clock costs a microsecond
    auto sleep = [&](uint64_t micros) {
      const int64_t slept = int64_t(micros) + c.wakeError;
      clock += slept > 0 ? uint64_t(slept) : 1;
    };
    const uint64_t firstFrame = clock / kFrameMicros;
    constexpr int kWaits = 64;
    for (int i = 0; i < kWaits; ++i) {
      WaitForNextFrame(now, sleep);
      EXPECT_GE(clock / kFrameMicros, firstFrame + i + 1) << c.what << ", wait " << i;
      clock += c.workMicros;
    }
    EXPECT_LE(clock / kFrameMicros, firstFrame + kWaits + 1) << c.what;
  }
}

}  // namespace

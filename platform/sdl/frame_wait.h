// The wait for the display's next vertical retrace on the real clock, at
// 60 Hz. A wait ends at or after the frame boundary that follows the
// moment it began, however coarse the host's sleep, so waits in a row
// each last a frame: a fade of n steps takes n frames.
#pragma once

#include <cstdint>

namespace platform::sdl {

constexpr uint64_t kFrameMicros = 1000000 / 60;

// now() reads the clock in microseconds; sleep(micros) may wake early or
// late.
template <typename Now, typename Sleep>
void WaitForNextFrame(Now now, Sleep sleep) {
  const uint64_t next = (now() / kFrameMicros + 1) * kFrameMicros;
  for (uint64_t at = now(); at < next; at = now()) sleep(next - at);
}

}  // namespace platform::sdl

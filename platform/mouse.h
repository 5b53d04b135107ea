// The mouse driver: buttons and raw motion counts. The program computes the
// pointer position itself.
#pragma once

#include <cstdint>

namespace platform {

bool MouseDriverPresent();
void MouseReset();
// Bit 0 left, bit 1 right, bit 2 middle.
uint16_t MouseButtonState();
// Signed motion counts since the previous call.
void MouseMotionCounts(int16_t& dx, int16_t& dy);

// The cursor code reports how counts become pixels, so that a scripted
// "moveto" can produce the counts that bring the pointer to a position.
struct PointerState {
  int32_t accX = 0, accY = 0;   // accumulated counts as the program holds them
  double factor = 1.0;          // pixels per count
};
using PointerProbeFn = PointerState (*)();
void SetPointerProbe(PointerProbeFn probe);

}  // namespace platform

// The mouse driver: buttons and raw motion counts. The program computes the
// pointer position itself.
#pragma once

#include <cstdint>

namespace platform {

bool MouseDriverPresent();
void MouseReset();
// Bit 0 left, bit 1 right, bit 2 middle. Button changes are queued like
// key bytes: each call takes at most one, so a press and release between
// two calls are still seen one after the other.
uint16_t MouseButtonState();
// The state the next MouseButtonState() will answer, leaving the queue as
// it is.
uint16_t NextMouseButtonState();
// Signed motion counts since the previous call. Right after a button
// change only the motion that came before that change is counted, so the
// change is seen where it happened.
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

// The drawing state callers set before they draw; the primitives and the
// text routines read it and never save or restore it.
#pragma once

#include <cstdint>

#include "graphics/screen.h"

extern uint8_t DrawColor;     // lines, rectangles and set glyph pixels (default 15)
extern uint8_t BackColor;     // under clear glyph pixels when Transparent is off (default 1)
extern uint8_t Transparent;   // non-zero: text leaves clear glyph pixels alone (default 1)

// Back to the defaults, as after the first InitGraphics.
void ResetDrawingState();

// The linear FrameBuffer address of (x, y) on the current DrawPage.
inline uint32_t DrawAddress(uint16_t x, uint16_t y) {
  return uint32_t{y} * 640 + x + uint32_t{DrawPage} * 65536;
}

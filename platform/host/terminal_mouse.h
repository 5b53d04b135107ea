// The terminal's mouse reports as the reader's mouse: the pointer goes to
// the screen position under the terminal's pointer, and the buttons join
// the same queue as a window's, so a click whose press and release came in
// one read still counts.
#pragma once

#include <cstdint>

namespace platform::host {

// x, y: a 1-based cell, or a 1-based pixel when inPixels; buttons: bit 0
// left, bit 1 right, bit 2 middle, as held after the report.
void TerminalPointer(int x, int y, bool inPixels, uint16_t buttons);

}  // namespace platform::host

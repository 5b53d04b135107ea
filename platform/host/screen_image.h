// The picture the monitor would show: the visible frame-buffer lines
// through the colour table, or the text screen drawn with an 8 x 16 font.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::host {

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;   // 0x00RRGGBB, row by row
};

// showCursor: draw the blinking text cursor (windows do, shots do not).
void RenderScreen(ScreenImage& image, bool showCursor);

// 8-bit component of a 6-bit colour-table value.
inline uint8_t Expand6(uint8_t v) { return static_cast<uint8_t>((v & 63) * 255 / 63); }

}  // namespace platform::host

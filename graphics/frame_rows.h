// How the primitives walk the FrameBuffer: linear runs cut where the
// FrameBuffer ends (writes beyond it are dropped), rectangles from two
// corners, and rectangles row by row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "graphics/drawing_state.h"
#include "platform/video.h"

// The bytes of the run of length bytes from a linear address that lie inside
// the FrameBuffer; empty when the run starts beyond it.
inline std::span<uint8_t> FrameRun(uint32_t address, uint32_t length) {
  if (address >= platform::kFrameBufferBytes) return {};
  return {platform::FrameBuffer() + address,
          std::min(length, platform::kFrameBufferBytes - address)};
}

// A rectangle given by two inclusive corners in either order. Sizes reach
// 65,536, so they are 32-bit.
struct CornerBox {
  uint16_t left, top;
  uint32_t width, height;
};

inline CornerBox BoxFromCorners(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), uint32_t(std::max(x1, x2) - std::min(x1, x2)) + 1,
          uint32_t(std::max(y1, y2) - std::min(y1, y2)) + 1};
}

// Calls row(run, line) for line 0 ... height - 1 of the width x height
// rectangle at (x, y) on the DrawPage, top to bottom, walking 640 bytes a
// line; run is the part of the line inside the FrameBuffer. Stops at the
// first line that starts beyond the FrameBuffer, since every later line does.
template <typename RowFunction>
inline void ForEachFrameRow(uint16_t x, uint16_t y, uint32_t width, uint32_t height,
                            RowFunction row) {
  uint32_t address = DrawAddress(x, y);
  for (uint32_t line = 0; line < height && address < platform::kFrameBufferBytes;
       ++line, address += platform::kScreenWidth)
    row(FrameRun(address, width), line);
}

/*
 * Draws shapes by turning coordinates into linear FrameBuffer addresses with DrawAddress and
 * painting from there in Drawing().DrawColor; only PutPixel is given its colour. Horizontal edges
 * go through DrawRun and vertical ones through DrawColumn, while DrawLine steps an address of its
 * own. Nothing is clipped to the screen's columns, so the one limit is the end of the FrameBuffer.
 */
#include "graphics/primitives.h"

#include <algorithm>
#include <cstring>

#include "graphics/drawing_state.h"
#include "graphics/frame_rows.h"
#include "graphics/screen.h"

namespace {

constexpr uint32_t kLineBytes = platform::kScreenWidth;

// Runs and columns take 32-bit lengths: a rectangle's edge can be 65,536
// pixels long.
void DrawRun(uint32_t address, uint32_t length) {
  std::span<uint8_t> run = FrameRun(address, length);
  if (!run.empty()) std::memset(run.data(), Drawing().DrawColor, run.size());
}

// The address only grows, by one line per pixel, so the first one past the FrameBuffer ends the
// loop: no later pixel could be inside.
void DrawColumn(uint32_t address, uint32_t length) {
  uint8_t* frame = platform::FrameBuffer();
  const uint8_t colour = Drawing().DrawColor;
  for (uint32_t i = 0; i < length && address < platform::kFrameBufferBytes;
       ++i, address += kLineBytes)
    frame[address] = colour;
}

}  // namespace

void PutPixel(uint16_t x, uint16_t y, uint8_t colour) { WriteFrameByte(DrawAddress(x, y), colour); }

void HLine(uint16_t x, uint16_t y, uint16_t length) { DrawRun(DrawAddress(x, y), length); }

void VLine(uint16_t x, uint16_t y, uint16_t length) { DrawColumn(DrawAddress(x, y), length); }

void FrameRect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  CornerBox box = BoxFromCorners(x1, y1, x2, y2);
  DrawRun(DrawAddress(box.left, box.top), box.width);
  // For a box one line high this repeats the top edge in the same colour, which changes nothing.
  DrawRun(DrawAddress(box.left, std::max(y1, y2)), box.width);
  DrawColumn(DrawAddress(box.left, box.top), box.height);
  DrawColumn(DrawAddress(std::max(x1, x2), box.top), box.height);
}

void FillRect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  CornerBox box = BoxFromCorners(x1, y1, x2, y2);
  const uint8_t colour = Drawing().DrawColor;
  ForEachFrameRow(box.left, box.top, box.width, box.height,
                  [colour](std::span<uint8_t> run, uint32_t) {
                    if (!run.empty()) std::memset(run.data(), colour, run.size());
                  });
}

// The error term collects minor on every step and a diagonal step is taken when it reaches major.
// From (0, 0) to (5, 2), major is 5, minor 2 and error starts at 2; it runs 4, 1, 3, 0, 2, so
// steps two and four are diagonal and the line ends on (5, 2).
void DrawLine(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  uint8_t* frame = platform::FrameBuffer();
  const uint8_t colour = Drawing().DrawColor;
  uint32_t address = DrawAddress(x1, y1);
  // An address outside the FrameBuffer is skipped but stepping goes on, so a line that leaves the
  // buffer and returns is drawn again from there.
  auto plot = [&] {
    if (address < platform::kFrameBufferBytes) frame[address] = colour;
  };
  plot();
  uint32_t dx = x2 >= x1 ? x2 - x1 : x1 - x2;
  uint32_t dy = y2 >= y1 ? y2 - y1 : y1 - y2;
  // Steps as address offsets; unsigned wrap-around makes the backward ones.
  uint32_t stepX = x2 >= x1 ? 1u : ~0u;
  uint32_t stepY = y2 >= y1 ? kLineBytes : 0u - kLineBytes;
  uint32_t major, minor, straight;
  if (dx < dy) {
    major = dy;
    minor = dx;
    straight = stepY;
  } else {
    // Here dx >= dy, so dx = 0 means both ends coincide and the pixel already plotted is the whole
    // line.
    if (dx == 0) return;
    major = dx;
    minor = dy;
    straight = stepX;
  }
  uint32_t diagonal = stepX + stepY;
  // 32-bit arithmetic: a sum beyond 16 bits always exceeds major, which is
  // how a 16-bit error term that overflowed is treated too.
  uint32_t error = major / 2;
  for (uint32_t i = 0; i < major; ++i) {
    error += minor;
    if (error >= major) {
      error -= major;
      address += diagonal;
    } else {
      address += straight;
    }
    plot();
  }
}

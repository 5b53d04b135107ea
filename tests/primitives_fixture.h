// What the primitive tests share: a cleared FrameBuffer with the default
// drawing state before each test, and the FrameBuffer read back as the list
// of pixels that are no longer 0.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "platform/video.h"
#include "tests/test_platform.h"

namespace primitives_testing {

// (x, y) of a linear address: FrameBuffer lines of 640 bytes.
using Point = std::pair<uint32_t, uint32_t>;

class PrimitivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    InitGraphics(1);
    ResetDrawingState();
    SetDrawPage(0);
  }
  void TearDown() override { SetDrawPage(0); }
};

inline uint8_t Pixel(uint32_t x, uint32_t y) { return platform::FrameBuffer()[y * 640 + x]; }

// Every non-zero pixel of the whole FrameBuffer, in address order.
inline std::vector<Point> Painted() {
  std::vector<Point> points;
  const uint8_t* frame = platform::FrameBuffer();
  for (uint32_t address = 0; address < platform::kFrameBufferBytes; ++address)
    if (frame[address] != 0) points.emplace_back(address % 640, address / 640);
  return points;
}

inline size_t PaintedCount() { return Painted().size(); }

// The points of a width x height block at (x, y), in address order.
inline std::vector<Point> Block(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
  std::vector<Point> points;
  for (uint32_t row = y; row < y + height; ++row)
    for (uint32_t column = x; column < x + width; ++column) points.emplace_back(column, row);
  return points;
}

}  // namespace primitives_testing

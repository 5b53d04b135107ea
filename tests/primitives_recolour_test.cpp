// The recolouring operations: which pixels they change into what, inside
// the rectangle only, and the band colours of shaded bars and links.
#include <gtest/gtest.h>

#include <string>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "graphics/recolour.h"
#include "tests/primitives_fixture.h"

namespace {

using primitives_testing::PaintedCount;
using primitives_testing::Pixel;
using PrimitivesRecolourTest = primitives_testing::PrimitivesTest;
using Bytes = std::vector<uint8_t>;

// Line y from column 0 holds these pixels.
void PaintLine(uint16_t y, const Bytes& pixels) {
  PutPixels(0, y, static_cast<uint16_t>(pixels.size()), 1, pixels);
}

Bytes Line(uint32_t y, uint32_t width) {
  Bytes pixels;
  for (uint32_t x = 0; x < width; ++x) pixels.push_back(Pixel(x, y));
  return pixels;
}

// Line 1 of three holds the values; the operation covers columns 1 ... n of
// line 1 only, so column 0 and lines 0 and 2 show that it stays inside.
TEST_F(PrimitivesRecolourTest, RecolouringChangesOnlyItsPixelsInsideTheRectangle) {
  struct Case {
    std::string name;
    Bytes before;
    void (*recolour)(uint16_t width);
    Bytes after;
  } cases[] = {
      {"ReplaceColor 5 with 9",
       {5, 5, 6, 5, 0},
       [](uint16_t w) { ReplaceColor(1, 1, w, 1, 5, 9); },
       {5, 9, 6, 9, 0}},
      {"ShiftColors keeping 3 and 8",
       {1, 1, 3, 8, 0xF5, 0},
       [](uint16_t w) { ShiftColors(1, 1, w, 1, 3, 8); },
       {1, 0x11, 3, 8, 0x05, 0x10}},
      {"ShadowArea",
       {0x10, 0,    0xF5, 0xFF, 0xF0, 0xE3, 0xE0, 0xEF, 0x47, 0x87,
        0xA8, 0xBA, 0x88, 0x45, 0x7F, 0x10, 0x7D, 0x7E, 0xDF, 0x01},
       [](uint16_t w) { ShadowArea(1, 1, w, 1, 0x7D, 0x7E); },
       {0x10, 0,    0xF5, 0xFF, 0xF0, 0xF3, 0xF0, 0xFF, 0x7D, 0x7D,
        0x7D, 0x7D, 0x7D, 0x7D, 0x7D, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitGraphics(1);
    auto width = static_cast<uint16_t>(c.before.size() - 1);
    for (uint16_t y = 0; y < 3; ++y) PaintLine(y, c.before);
    c.recolour(width);
    EXPECT_EQ(Line(0, width + 1), c.before);
    EXPECT_EQ(Line(1, width + 1), c.after);
    EXPECT_EQ(Line(2, width + 1), c.before);
  }
}

TEST_F(PrimitivesRecolourTest, ShadeBandsOfALinkDarkenThenBrighten) {
  // A 16-line link, 3 pixels wide, with the key colour in its middle column.
  SetDrawColour(0x20);
  FillRect(0, 0, 2, 15);
  SetDrawColour(0x7F);
  VLine(1, 0, 16);
  ShadeBands(0, 0, 3, 16, 0x7F, 0x8E, 4, 2);
  const int offsets[16] = {0, -1, -1, -2, -2, -3, -3, -4, -4, -3, -3, -2, -2, -1, -1, 0};
  for (uint32_t y = 0; y < 16; ++y) {
    auto colour = static_cast<uint8_t>(0x8E + offsets[y]);
    EXPECT_EQ(Line(y, 3), (Bytes{colour, 0x7F, colour})) << "line " << y + 1;
  }
  EXPECT_EQ(Pixel(3, 0), 0);
  EXPECT_EQ(Pixel(0, 16), 0);
}

TEST_F(PrimitivesRecolourTest, ShadeBandsOfABarWithBandHeight1) {
  ShadeBands(0, 0, 1, 8, 0x47, 0x50, 5, 1);
  const uint8_t expected[8] = {0x4F, 0x4E, 0x4D, 0x4C, 0x4B, 0x4C, 0x4D, 0x4E};
  for (uint32_t y = 0; y < 8; ++y) EXPECT_EQ(Pixel(0, y), expected[y]) << "line " << y + 1;
}

TEST_F(PrimitivesRecolourTest, RecolouringEndsAtTheFrameBuffer) {
  ReplaceColor(0, 1000, 65535, 65535, 0, 9);
  EXPECT_EQ(PaintedCount(), 24u * 640);
  ShiftColors(0, 1000, 65535, 65535, 1, 2);
  ShadowArea(0, 1000, 65535, 65535, 0x7D, 0x7E);
  ShadeBands(0, 1000, 65535, 65535, 0, 0x80, 5, 2);
  EXPECT_EQ(PaintedCount(), 24u * 640);
  EXPECT_EQ(Pixel(0, 999), 0);
}

}  // namespace

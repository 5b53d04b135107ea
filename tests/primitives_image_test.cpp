// Bitmaps and pixel blocks in and out of the FrameBuffer: the record's
// bytes, the key colours of the three image copies, the colour shift of
// pictures, the wrap, and copies that never leave their buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "tests/primitives_fixture.h"

namespace {

using primitives_testing::Block;
using primitives_testing::Painted;
using primitives_testing::PaintedCount;
using primitives_testing::Pixel;
using primitives_testing::Point;
using PrimitivesImageTest = primitives_testing::PrimitivesTest;
using Bytes = std::vector<uint8_t>;

// MakeBitmap supplies the header and the full pixel area, and the copy only overwrites it, so
// pixels must hold at most width * height bytes.
Bytes BitmapOf(uint16_t width, uint16_t height, const Bytes& pixels) {
  Bytes bitmap = MakeBitmap(width, height);
  std::copy(pixels.begin(), pixels.end(), bitmap.begin() + kBitmapHeaderBytes);
  return bitmap;
}

// The width x height pixels at (x, y) row by row.
Bytes Area(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
  Bytes pixels;
  for (uint32_t row = y; row < y + height; ++row)
    for (uint32_t column = x; column < x + width; ++column) pixels.push_back(Pixel(column, row));
  return pixels;
}

TEST_F(PrimitivesImageTest, GetImageWritesSizeThenRowsInEitherCornerOrder) {
  // Two columns by three rows: i = 5 lands on (1, 2) with 0x15, so the values rise in address
  // order.
  for (uint8_t i = 0; i < 6; ++i) PutPixel(i % 2, i / 2, static_cast<uint8_t>(0x10 + i));
  const Bytes expected = {0x02, 0x00, 0x03, 0x00, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
  // Both corners belong to the image: 4 header bytes + 2 * 3 pixels = 10.
  EXPECT_EQ(ImageSize(0, 0, 1, 2), 10u);
  EXPECT_EQ(ImageSize(1, 2, 0, 0), 10u);
  for (auto [x1, y1, x2, y2] : {std::array<uint16_t, 4>{0, 0, 1, 2}, {1, 2, 0, 0}, {0, 2, 1, 0}}) {
    // The 0xEE filling shows up in the comparison if GetImage leaves a byte unwritten.
    Bytes image(ImageSize(x1, y1, x2, y2), 0xEE);
    GetImage(x1, y1, x2, y2, image);
    EXPECT_EQ(image, expected) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
}

TEST_F(PrimitivesImageTest, BitmapHeaderIsLittleEndian) {
  Bytes bitmap = MakeBitmap(0x0102, 3);
  EXPECT_EQ(Bytes(bitmap.begin(), bitmap.begin() + 4), (Bytes{0x02, 0x01, 0x03, 0x00}));
  EXPECT_EQ(bitmap.size(), 4u + 0x0102 * 3);
  EXPECT_EQ(BitmapWidth(bitmap), 0x0102);
  EXPECT_EQ(BitmapHeight(bitmap), 3);
  // Three bytes would hold a width word, but not a whole header, so the width counts as 0.
  EXPECT_EQ(BitmapWidth(Bytes{1, 2, 3}), 0);
}

TEST_F(PrimitivesImageTest, ImageCopiesSkipOnlyTheirKeyColour) {
  // Holds both key colours and also 0, so a copy that skips another copy's key, or treats 0 as
  // transparent, fails.
  const Bytes image = {15, 32, 0, 7, 200, 15, 32, 1};
  struct Case {
    std::string name;
    void (*put)(uint16_t, uint16_t, std::span<const uint8_t>);
    int skipped;  // -1: none
  } cases[] = {
      {"PutImage", PutImage, -1},
      {"PutImageKey15", PutImageKey15, 15},
      {"PutCursorImage", PutCursorImage, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 0x55 does not occur in the image, so a skipped pixel is told apart from a copied one.
    SetDrawColour(0x55);
    FillRect(0, 0, 639, 9);
    c.put(20, 3, BitmapOf(4, 2, image));
    Bytes expected;
    for (uint8_t p : image) expected.push_back(p == c.skipped ? 0x55 : p);
    EXPECT_EQ(Area(20, 3, 4, 2), expected);
    EXPECT_EQ(Area(19, 2, 6, 1), Bytes(6, 0x55));  // nothing around it
    EXPECT_EQ(Area(19, 5, 6, 1), Bytes(6, 0x55));
  }
}

TEST_F(PrimitivesImageTest, PixelBlocksPlainShiftedAndKeyed) {
  // The shifted case adds 224 modulo 256: 40 gives 264 - 256 = 8, 200 gives 168 and 255 gives 223.
  const Bytes block = {0, 40, 31, 200, 32, 255};
  struct Case {
    std::string name;
    std::function<void()> put;
    Bytes expected;
  } cases[] = {
      {"PutPixels", [&] { PutPixels(10, 10, 3, 2, block); }, block},
      {"PutPixelsShifted: 0 ... 31 land on 224 ... 255, 40 on 8",
       [&] { PutPixelsShifted(10, 10, 3, 2, block); },
       {224, 8, 255, 168, 0, 223}},
      {"PutPixelsKeyed",
       [&] { PutPixelsKeyed(10, 10, 3, 2, block, 40); },
       {0, 0x55, 31, 200, 32, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetDrawColour(0x55);
    FillRect(10, 10, 12, 11);
    c.put();
    EXPECT_EQ(Area(10, 10, 3, 2), c.expected);
  }
}

TEST_F(PrimitivesImageTest, CopiesWrapPastColumn639AndLandOnTheDrawPage) {
  SetDrawPage(5);
  PutImage(638, 0, BitmapOf(3, 1, {1, 2, 3}));
  PutPixels(639, 1, 2, 1, Bytes{4, 5});
  EXPECT_EQ(Painted(),
            (std::vector<Point>{{638, 512}, {639, 512}, {0, 513}, {639, 513}, {0, 514}}));
  // Reading follows the same wrap and DrawPage: column 640 is column 0 of the next line, which
  // holds the 3.
  Bytes image(ImageSize(638, 0, 640, 0));
  GetImage(638, 0, 640, 0, image);
  EXPECT_EQ(image, (Bytes{3, 0, 1, 0, 1, 2, 3}));
}

// Copies that reach past the FrameBuffer drop what lies beyond it (and read
// it as 0); buffers shorter than their header promises are never overrun.
TEST_F(PrimitivesImageTest, CopiesStayInsideTheFrameBufferAndTheirBuffers) {
  PutImage(0, 1023, BitmapOf(2, 2, {1, 2, 3, 4}));
  EXPECT_EQ(Painted(), (std::vector<Point>{{0, 1023}, {1, 1023}}));

  InitGraphics(1);
  // The first row alone runs past the end: from (0, 1023) only 640 bytes are left.
  PutPixels(0, 1023, 65535, 65535, Bytes(2 * 65535, 9));
  EXPECT_EQ(PaintedCount(), 640u);

  InitGraphics(1);
  // The header still promises 16 pixels after the cut, but only 6 follow it.
  Bytes shortImage = BitmapOf(4, 4, Bytes(6, 7));
  shortImage.resize(kBitmapHeaderBytes + 6);
  PutImage(0, 0, shortImage);
  PutPixelsKeyed(0, 10, 4, 4, Bytes(5, 8), 0);
  PutImage(0, 20, Bytes{0xFF, 0xFF});
  std::vector<Point> expected = Block(0, 0, 4, 1);  // the short image: a row and 2 pixels
  for (Point p : {Point{0, 1}, {1, 1}}) expected.push_back(p);
  for (Point p : Block(0, 10, 4, 1)) expected.push_back(p);  // the short block: a row and 1
  expected.push_back({0, 11});
  EXPECT_EQ(Painted(), expected);

  InitGraphics(1);
  PutPixel(639, 1023, 6);
  // Only the first of the 2 x 2 pixels lies inside; the other three must come back as 0, not as
  // the 0xEE filling.
  Bytes image(ImageSize(639, 1023, 640, 1024), 0xEE);
  GetImage(639, 1023, 640, 1024, image);
  EXPECT_EQ(image, (Bytes{2, 0, 2, 0, 6, 0, 0, 0}));

  // Both sides are 65,535 long, hence the 0xFF header bytes; the pixels stop after the three that
  // fit.
  Bytes small(kBitmapHeaderBytes + 3, 0xEE);
  GetImage(0, 0, 65534, 65534, small);
  EXPECT_EQ(small, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0}));
  // With no room for the header, the buffer stays untouched.
  Bytes tiny(3, 0xEE);
  GetImage(0, 0, 1, 1, tiny);
  EXPECT_EQ(tiny, Bytes(3, 0xEE));
}

}  // namespace

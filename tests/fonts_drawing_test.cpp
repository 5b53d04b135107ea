// Text drawing: which font the selectors pick, transparent and opaque
// cells, the advance of DrawText and DrawBigText, the italic lean and the
// opaque columns of the title glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/screen.h"
#include "platform/video.h"
#include "tests/test_platform.h"

namespace {

constexpr uint8_t kInk = 15, kPaper = 1, kUntouched = 200;

class FontsDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    InitGraphics(1);
    ResetDrawingState();
    SetDrawPage(0);
    SelectSmallFont(1);
    SelectLargeFont(1);
    SetDrawColour(kInk);
    SetBackColour(kPaper);
    FillFrame(kUntouched);
  }
  void TearDown() override {
    SelectSmallFont(0);
    SelectLargeFont(0);
    SetMainFont(1);
  }
  static void FillFrame(uint8_t colour) {
    std::fill_n(platform::FrameBuffer(), platform::kFrameBufferBytes, colour);
  }
};

uint8_t Pixel(uint32_t x, uint32_t y) { return platform::FrameBuffer()[y * 640 + x]; }

// The width x height block at (x, y) as text, one character a pixel: '#'
// DrawColor, '.' BackColor, ' ' untouched, '?' anything else.
std::vector<std::string> Cells(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
  std::vector<std::string> rows;
  for (uint32_t row = 0; row < height; ++row) {
    std::string cells;
    for (uint32_t column = 0; column < width; ++column) {
      uint8_t pixel = Pixel(x + column, y + row);
      cells += pixel == kInk ? '#' : pixel == kPaper ? '.' : pixel == kUntouched ? ' ' : '?';
    }
    rows.push_back(cells);
  }
  return rows;
}

// A glyph's bits as Cells shows them: clear bits as `clear`.
std::vector<std::string> SmallGlyph(const uint8_t* font, uint8_t code, char clear) {
  std::vector<std::string> rows;
  for (int row = 0; row < 16; ++row) {
    std::string cells;
    for (int k = 0; k < 8; ++k) cells += font[code * 16 + row] & (0x80 >> k) ? '#' : clear;
    rows.push_back(cells);
  }
  return rows;
}

uint16_t TitleRow(const uint8_t* font, uint32_t height, uint8_t code, uint32_t row) {
  uint32_t at = 2 * height * code + 2 * row + 1;
  return uint16_t(font[at] << 8 | font[at + 1]);
}

// Side by side: the cells of two blocks joined row by row.
std::vector<std::string> Beside(std::vector<std::string> left,
                                const std::vector<std::string>& right) {
  for (size_t row = 0; row < left.size(); ++row) left[row] += right[row];
  return left;
}

TEST_F(FontsDrawingTest, SmallSelectorPicksTheFont) {
  struct Case {
    uint16_t selector, mainFont;
    const uint8_t* font;
  } cases[] = {
      {1, 1, BaseFont1}, {1, 2, BaseFont2}, {2, 1, Font2},    {2, 2, Font2},
      {3, 1, Font3},     {4, 2, Font4},     {0, 1, CapsFont}, {5, 1, CapsFont},
      {6, 2, CapsFont},  {7, 1, CapsFont},  {8, 1, CapsFont}, {0xFFFF, 1, CapsFont},
  };
  const uint8_t* all[] = {BaseFont1, BaseFont2, Font2, Font3, Font4, CapsFont};
  const uint8_t code = 'g';
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selector " << c.selector << ", Main_Font " << c.mainFont);
    SelectSmallFont(c.selector);
    SetMainFont(c.mainFont);
    SetTransparent(false);
    DrawChar(16, 32, code);
    auto drawn = Cells(16, 32, 8, 16);
    EXPECT_EQ(drawn, SmallGlyph(c.font, code, '.'));
    // The glyph tells the fonts apart, so no other font would match.
    for (const uint8_t* other : all) {
      if (other != c.font) {
        EXPECT_NE(drawn, SmallGlyph(other, code, '.'));
      }
    }
  }
}

TEST_F(FontsDrawingTest, LargeSelectorPicksTheFontAndItsHeight) {
  struct Case {
    uint16_t selector;
    const uint8_t* font;
    uint32_t height;
  } cases[] = {{1, TitleFont1, 20},
               {3, TitleFont3, 20},
               {2, TitleFont2, 24},
               {0, TitleFont2, 24},
               {4, TitleFont2, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selector " << c.selector);
    FillFrame(kUntouched);
    SelectLargeFont(c.selector);
    SetTransparent(true);
    DrawBigChar(100, 50, 'A');
    for (uint32_t row = 0; row < 26; ++row) {
      uint16_t bits = row < c.height ? TitleRow(c.font, c.height, 'A', row) : 0;
      for (uint32_t column = 0; column < 16; ++column)
        ASSERT_EQ(Pixel(100 + column, 50 + row), bits & (0x8000 >> column) ? kInk : kUntouched)
            << "row " << row << ", column " << column;
    }
  }
}

TEST_F(FontsDrawingTest, OpaqueCellsPaintBackColorTransparentOnesKeepThePixels) {
  for (uint8_t transparent : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "Transparent " << int(transparent));
    FillFrame(kUntouched);
    SetTransparent(transparent);
    DrawText(0, 0, "Ab");
    char clear = transparent ? ' ' : '.';
    EXPECT_EQ(Cells(0, 0, 16, 16),
              Beside(SmallGlyph(BaseFont1, 'A', clear), SmallGlyph(BaseFont1, 'b', clear)));
    // Nothing beside or below the two cells.
    EXPECT_EQ(Cells(16, 0, 1, 17), std::vector<std::string>(17, " "));
    EXPECT_EQ(Cells(0, 16, 16, 1), std::vector<std::string>{std::string(16, ' ')});
  }
}

TEST_F(FontsDrawingTest, EmptyTextsDrawNothing) {
  SetTransparent(false);
  DrawText(0, 0, "");
  DrawItalicText(0, 0, "");
  DrawBigText(0, 0, 10, "");
  EXPECT_EQ(std::count(platform::FrameBuffer(),
                       platform::FrameBuffer() + platform::kFrameBufferBytes, kUntouched),
            platform::kFrameBufferBytes);
}

TEST_F(FontsDrawingTest, DrawTextAdvancesEightPixelsAndWrapsPastColumn639) {
  SetTransparent(false);
  DrawText(624, 40, "xyz");
  // x and y at 624 and 632; z at 640, which is column 0 of the next line.
  EXPECT_EQ(Cells(624, 40, 16, 16),
            Beside(SmallGlyph(BaseFont1, 'x', '.'), SmallGlyph(BaseFont1, 'y', '.')));
  EXPECT_EQ(Cells(0, 41, 8, 16), SmallGlyph(BaseFont1, 'z', '.'));
}

TEST_F(FontsDrawingTest, WritesBeyondTheFrameBufferAreDropped) {
  // The last FrameBuffer line is 1023: a glyph at line 1016 keeps its top
  // eight rows; one at column 636 of line 1023 only the left half of row 0.
  SetTransparent(false);
  const uint32_t last = platform::kFrameBufferLines - 1;
  DrawChar(0, uint16_t(last - 7), 'W');
  DrawChar(636, uint16_t(last), 'W');
  SelectLargeFont(2);
  DrawBigChar(100, uint16_t(last - 3), 'W');
  DrawItalicText(200, uint16_t(last - 1), "W");
  auto glyph = SmallGlyph(BaseFont1, 'W', '.');
  EXPECT_EQ(Cells(0, last - 7, 8, 8), std::vector<std::string>(glyph.begin(), glyph.begin() + 8));
  EXPECT_EQ(Cells(636, last, 4, 1)[0], glyph[0].substr(0, 4));
}

// What a glyph must leave in the FrameBuffer, worked out pixel by pixel
// from its rows (each `width` bits wide, leftmost first) at linear
// addresses: set bits in DrawColor, clear bits in BackColor where
// paintClear has them, and nothing at or beyond the FrameBuffer's end.
std::vector<uint8_t> ExpectedFrame(uint32_t address, const std::vector<uint32_t>& rows,
                                   uint32_t width, uint32_t paintClear) {
  std::vector<uint8_t> frame(platform::kFrameBufferBytes, kUntouched);
  for (uint32_t row = 0; row < rows.size(); ++row)
    for (uint32_t k = 0; k < width; ++k) {
      const uint32_t at = address + row * 640 + k;
      const uint32_t bit = 1u << (width - 1 - k);
      if (at >= frame.size()) continue;
      if (rows[row] & bit)
        frame[at] = kInk;
      else if (paintClear & bit)
        frame[at] = kPaper;
    }
  return frame;
}

// The first FrameBuffer address that differs from expected, or -1.
int64_t FirstDifference(const std::vector<uint8_t>& expected) {
  const uint8_t* frame = platform::FrameBuffer();
  for (uint32_t at = 0; at < expected.size(); ++at)
    if (frame[at] != expected[at]) return at;
  return -1;
}

TEST_F(FontsDrawingTest, GlyphsAtTheFrameBufferEndKeepEveryPixelInsideIt) {
  // A cell whose rows run over a line end, one that ends on the
  // FrameBuffer's last byte, one a pixel further, one cut off after eight
  // rows and one that starts on the last line.
  struct Case {
    uint16_t x, y;
  } cases[] = {{636, 100}, {632, 1008}, {633, 1008}, {0, 1016}, {620, 1023}};
  SelectLargeFont(2);
  const TitleFont title = TitleFontOf(2);
  for (const Case& c : cases)
    for (uint8_t transparent : {0, 1}) {
      SCOPED_TRACE(testing::Message()
                   << "(" << c.x << ", " << c.y << "), Transparent " << int(transparent));
      SetTransparent(transparent);
      const uint32_t address = uint32_t{c.y} * 640 + c.x;

      FillFrame(kUntouched);
      DrawChar(c.x, c.y, 'W');
      std::vector<uint32_t> small(BaseFont1 + 'W' * 16, BaseFont1 + 'W' * 16 + 16);
      EXPECT_EQ(FirstDifference(ExpectedFrame(address, small, 8, transparent ? 0 : 0xFF)), -1);

      FillFrame(kUntouched);
      DrawBigChar(c.x, c.y, 'W');
      std::vector<uint32_t> big;
      for (uint32_t row = 0; row < title.height; ++row)
        big.push_back(TitleRow(title.table, title.height, 'W', row));
      const uint32_t opaque = 0xFFu >> (8 - title.opaqueLeftColumns) << 8 | 0xFF;
      EXPECT_EQ(FirstDifference(ExpectedFrame(address, big, 16, transparent ? 0 : opaque)), -1);
    }
}

TEST_F(FontsDrawingTest, DrawBigTextPlacesGlyphsAtTheSpacing) {
  for (uint16_t spacing : {10, 11, 16}) {
    SCOPED_TRACE(testing::Message() << "spacing " << spacing);
    FillFrame(kUntouched);
    DrawBigChar(200, 10, 'H');
    DrawBigChar(200 + spacing, 10, 'i');
    DrawBigChar(200 + 2 * spacing, 10, '!');
    auto expected = Cells(200, 10, 64, 20);
    FillFrame(kUntouched);
    DrawBigText(200, 10, spacing, "Hi!");
    EXPECT_EQ(Cells(200, 10, 64, 20), expected);
  }
}

TEST_F(FontsDrawingTest, TitleGlyphsPaintTheirOpaqueColumnsOnly) {
  struct Case {
    uint16_t selector;
    uint32_t height, firstOpaqueColumn;
  } cases[] = {{1, 20, 6}, {3, 20, 6}, {2, 24, 4}};
  SetTransparent(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selector " << c.selector);
    FillFrame(kUntouched);
    SelectLargeFont(c.selector);
    DrawBigChar(300, 100, ' ');
    std::string opaque =
        std::string(c.firstOpaqueColumn, ' ') + std::string(16 - c.firstOpaqueColumn, '.');
    std::vector<std::string> expected(c.height, opaque);
    expected.push_back(std::string(16, ' '));
    EXPECT_EQ(Cells(300, 100, 16, c.height + 1), expected);
  }
}

TEST_F(FontsDrawingTest, ItalicGlyphsLeanRightByPixelPosition) {
  // Pixel position p = 8 * row + column moves right by 4 for p 0-30, 3 for
  // 31-54, 2 for 55-78, 1 for 79-102, 0 for 103-126 and -1 for 127; clear
  // bits are never drawn. The shades and box characters show every column.
  struct Range {
    int last, shift;
  } ranges[] = {{30, 4}, {54, 3}, {78, 2}, {102, 1}, {126, 0}, {127, -1}};
  auto shift = [&](int position) {
    for (const Range& range : ranges)
      if (position <= range.last) return range.shift;
    return 0;
  };
  SetTransparent(true);
  for (int code = 0x21; code < 0xFF; ++code) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    FillFrame(kUntouched);
    DrawItalicText(40, 60, std::string(1, char(code)));
    std::vector<std::string> expected(16, std::string(13, ' '));
    for (int row = 0; row < 16; ++row)
      for (int k = 0; k < 8; ++k)
        if (BaseFont1[code * 16 + row] & (0x80 >> k))
          expected[row][1 + k + shift(row * 8 + k)] = '#';
    ASSERT_EQ(Cells(39, 60, 13, 16), expected);
  }
}

TEST_F(FontsDrawingTest, ItalicTextAdvancesEightPixelsAndNeverPaintsBackColor) {
  SetTransparent(false);
  DrawItalicText(0, 200, "lo");
  auto together = Cells(0, 200, 24, 16);
  FillFrame(kUntouched);
  DrawItalicText(0, 200, "l");
  DrawItalicText(8, 200, "o");
  EXPECT_EQ(together, Cells(0, 200, 24, 16));
  for (const std::string& row : together) EXPECT_EQ(row.find_first_not_of("# "), std::string::npos);
}

}  // namespace

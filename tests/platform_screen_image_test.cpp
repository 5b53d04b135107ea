// The window's picture kept up to date by rows: the rows in which two
// pictures differ, and a change of colours alone drawn anew in exactly the
// rows that use them, the same picture as drawn whole.
#include <gtest/gtest.h>

#include "graphics/screen.h"
#include "platform/host/screen_image.h"
#include "platform/video.h"
#include "tests/test_platform.h"

namespace {

using platform::host::ColourTable;
using platform::host::CurrentColours;
using platform::host::DifferingRows;
using platform::host::RecolourRows;
using platform::host::RenderScreen;
using platform::host::RowSpan;
using platform::host::ScreenImage;

constexpr int kWidth = platform::kScreenWidth;

// Both first and last are included. The frame buffer holds one byte per pixel, row after row, so a
// pixel lies at y * kWidth + x.
void FillRows(int first, int last, uint8_t index) {
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < kWidth; ++x) WriteFrameByte(static_cast<uint32_t>(y * kWidth + x), index);
}

// Draws into a new image each time, so nothing from an earlier picture can hide a difference.
ScreenImage Rendered() {
  ScreenImage image;
  RenderScreen(image, false);
  return image;
}

TEST(ScreenImageTest, DifferingRowsRunFromTheFirstToTheLastChange) {
  testing_support::StartHeadless();
  ASSERT_TRUE(InitGraphics(1));
  SetPaletteEntry(5, 63, 0, 0);
  const ScreenImage before = Rendered();
  EXPECT_EQ(DifferingRows(Rendered(), before).count, 0) << "the same picture";
  // Only rows 7 and 9 change, but the span runs from first to last and takes in the untouched row
  // 8: 9 - 7 + 1 = 3.
  WriteFrameByte(7 * kWidth + 3, 5);
  WriteFrameByte(9 * kWidth + 600, 5);
  const RowSpan rows = DifferingRows(Rendered(), before);
  EXPECT_EQ(rows.first, 7);
  EXPECT_EQ(rows.count, 3);
  // An empty image has no rows to compare with, so the whole screen counts as different.
  const RowSpan all = DifferingRows(before, ScreenImage{});
  EXPECT_EQ(all.first, 0) << "another size";
  EXPECT_EQ(all.count, platform::kScreenHeight);
  RestoreTextMode();
}

TEST(ScreenImageTest, AChangeOfColoursAloneDrawsTheRowsThatUseThem) {
  testing_support::StartHeadless();
  struct Case {
    const char* what;
    uint16_t displayStart;
    uint8_t entry;   // the colour that changes
    int first, count;
  } cases[] = {
      {"a colour of a band of rows", 0, 11, 10, 10},
      {"a colour of the band and of one pixel below", 0, 250, 15, 286},
      {"a colour no pixel uses", 0, 100, 0, 0},
      {"colour 0 past the end of the frame buffer", 1000, 0, 24, 456},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(InitGraphics(1));
    // i % 64 and i / 4 together differ for each i, so no two entries share a colour, and with 20
    // as the third part none equals the 1, 2, 3 set later. A wrong index or a missed change is
    // therefore visible.
    for (int i = 0; i < 256; ++i) SetPaletteEntry(static_cast<uint8_t>(i), i % 64, i / 4, 20);
    FillRows(0, 1023, 12);
    FillRows(10, 19, 11);
    // These two pixels set the span of colour 250: rows 15 to 300 are 286 rows, though only two of
    // them use it.
    WriteFrameByte(15 * kWidth + 1, 250);
    WriteFrameByte(300 * kWidth + 639, 250);
    SetDisplayStart(c.displayStart);
    ScreenImage image = Rendered();
    // Must be taken before the entry changes: RecolourRows needs the table the image was drawn
    // with to find which colours are new.
    const ColourTable shown = CurrentColours();
    SetPaletteEntry(c.entry, 1, 2, 3);
    const RowSpan rows = RecolourRows(image, shown);
    EXPECT_EQ(rows.first, c.first) << c.what;
    EXPECT_EQ(rows.count, c.count) << c.what;
    EXPECT_TRUE(image.pixels == Rendered().pixels) << c.what << ": the picture drawn whole";
  }
  RestoreTextMode();
}

}  // namespace

// Where the screen's picture goes in terminals of many sizes, and which
// screen pixel a pointer report over it stands for.
#include <gtest/gtest.h>

#include "platform/host/terminal_cells.h"
#include "platform/host/terminal_layout.h"

namespace {

using platform::host::AppendChangedCells;
using platform::host::ColourDepth;
using platform::host::FitPicture;
using platform::host::PictureLayout;
using platform::host::PointerToScreen;
using platform::host::SymbolCell;
using platform::host::SymbolFrame;
using platform::host::TerminalSize;

struct FitCase {
  int columns, rows, cellWidth, cellHeight;
  bool pixels;
  PictureLayout expected;   // column, row, columns, rows
};

constexpr FitCase kFits[] = {
    // Symbols keep 4:3 on the terminal: 1:2 cells make 64 x 24 of 80 x 24.
    {80, 24, 8, 16, false, {9, 1, 64, 24, 8, 16}},
    {120, 40, 8, 16, false, {8, 1, 106, 40, 8, 16}},
    {200, 30, 8, 16, false, {61, 1, 80, 30, 8, 16}},
    {60, 50, 8, 16, false, {1, 15, 60, 22, 8, 16}},
    {10, 3, 8, 16, false, {2, 1, 8, 3, 8, 16}},
    // Pixel pictures keep off the last row and within twice the size.
    {80, 24, 10, 20, true, {10, 1, 61, 23, 10, 20}},
    {400, 120, 10, 20, true, {137, 36, 128, 48, 10, 20}},
    {1, 1, 8, 16, true, {1, 1, 1, 1, 8, 16}},
};

TEST(TerminalLayout, ThePictureFitsTheTerminalCentredInItsProportions) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << (c.pixels ? " pixels" : ""));
    PictureLayout got = FitPicture(TerminalSize{c.columns, c.rows, 0, 0}, c.cellWidth,
                                   c.cellHeight, c.pixels);
    EXPECT_EQ(got.column, c.expected.column);
    EXPECT_EQ(got.row, c.expected.row);
    EXPECT_EQ(got.columns, c.expected.columns);
    EXPECT_EQ(got.rows, c.expected.rows);
    EXPECT_LE(got.column - 1 + got.columns, c.columns);
    EXPECT_LE(got.row - 1 + got.rows, c.pixels && c.rows > 1 ? c.rows - 1 : c.rows);
  }
}

TEST(TerminalLayout, CellSizeComesFromTheTerminalThenItsAnswerThenADefault) {
  int w = 0, h = 0;
  platform::host::CellPixels(TerminalSize{100, 50, 1000, 1000}, 7, 9, w, h);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 20);
  platform::host::CellPixels(TerminalSize{100, 50, 0, 0}, 7, 9, w, h);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 9);
  platform::host::CellPixels(TerminalSize{100, 50, 0, 0}, 0, 0, w, h);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 16);
}

struct PointerCase {
  int x, y;
  bool pixels;
  int screenX, screenY;
};

TEST(TerminalLayout, APointerReportBecomesTheScreenPixelUnderIt) {
  // A picture of 40 x 23 cells of 10 x 20 pixels at cell (21, 1).
  const PictureLayout layout{21, 1, 40, 23, 10, 20};
  constexpr PointerCase kCases[] = {
      {21, 1, false, 8, 10},      // the first cell's middle
      {60, 23, false, 632, 469},  // the last cell's middle
      {40, 12, false, 312, 240},
      {1, 1, false, 0, 10},       // left of the picture: its edge
      {80, 24, false, 639, 479},  // below and right: the far corner
      {201, 1, true, 0, 0},       // the picture's first pixel
      {600, 460, true, 638, 478},
      {401, 231, true, 320, 240},
  };
  for (const PointerCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.pixels ? " pixels" : " cell"));
    int sx = -1, sy = -1;
    PointerToScreen(layout, c.x, c.y, c.pixels, sx, sy);
    EXPECT_EQ(sx, c.screenX);
    EXPECT_EQ(sy, c.screenY);
  }
}

SymbolFrame Frame(int columns, int rows, uint32_t colour) {
  SymbolFrame frame{columns, rows, {}};
  frame.cells.assign(static_cast<size_t>(columns) * rows, SymbolCell{0x2580, colour, 0});
  return frame;
}

TEST(TerminalCells, OnlyTheCellsThatChangedAreDrawnAgain) {
  SymbolFrame shown = Frame(20, 3, 0x102030);
  std::string out;
  AppendChangedCells(out, shown, shown, 5, 2, ColourDepth::Direct);
  EXPECT_EQ(out, "") << "nothing changed, nothing sent";

  SymbolFrame next = shown;
  next.cells[1 * 20 + 7].foreground = 0xFFFFFF;
  AppendChangedCells(out, shown, next, 5, 2, ColourDepth::Direct);
  EXPECT_EQ(out, "\x1b[3;12H\x1b[38;2;255;255;255;48;2;0;0;0m\xe2\x96\x80\x1b[0m");

  out.clear();
  AppendChangedCells(out, SymbolFrame{}, next, 1, 1, ColourDepth::Indexed16);
  size_t moves = 0;
  for (size_t at = out.find("H"); at != std::string::npos; at = out.find("H", at + 1)) ++moves;
  EXPECT_EQ(moves, 3u) << "nothing shown yet: every row";
}

}  // namespace

// Layout of the ViewRange on the screen: which lines a page shows, where a
// line's row and cells lie, the four page turns, the character placement
// with the justification stored in each line, and the pop-up box.
#pragma once

#include <cstdint>
#include <span>

#include "article/markup.h"
#include "article/text_view.h"
#include "article/view_range.h"

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kRowTopBase = 62;    // row r's cell tops at 62 + 16 r
constexpr int kLeftFirstCell = 1;  // cell counters before the first character
constexpr int kRightFirstCell = 40;

// The lines of the text one screen shows for page p: one column page, or
// pages p and p + 1 side by side; capped at ViewLast and below LineCount.
// Empty when last < first.
struct PageLines {
  int first = 1;
  int last = 0;
};
PageLines LinesOfPage(uint16_t page);

// Where a displayed line goes: the first cell counter of its column, its
// row in the column, the origin of a pop-up, and whether the justification
// spacing applies (the setting Wraping_Mode 1).
struct LinePlacement {
  int firstCell = kLeftFirstCell;
  int row = 1;  // 1 ... 21
  int16_t originX = 0;
  int16_t originY = 0;
  bool justified = true;
};
// Placement of the i-th line drawn on a screen (i = 1, 2, ...): lines 22
// and later go to the right column (two-column pages only reach there).
LinePlacement PlaceScreenLine(int index, int16_t originX, int16_t originY);

// The character cells of one row: the cell counter c, the extra pixels a
// that the justification has given so far, and the line's spacing: L after
// every non-space, S after every space, one more pixel after each of the
// first K spaces.
struct RowCursor {
  int cell = kLeftFirstCell;
  int extra = 0;
  int letterSpacing = 0;
  int spaceSpacing = 0;
  int stretchedSpaces = 0;
  int16_t originX = 0;

  // Left edge of the next cell.
  int16_t NextCellX() const {
    return static_cast<int16_t>(kCellWidth * (cell + 1) + originX + extra);
  }
  // Takes the next cell for ch and gives its left edge; then adds the
  // spacing after it.
  int16_t PlaceCharacter(uint8_t ch) {
    int16_t x = NextCellX();
    ++cell;
    if (ch == ' ') {
      if (stretchedSpaces > 0) {
        --stretchedSpaces;
        ++extra;
      }
      extra += spaceSpacing;
    } else {
      extra += letterSpacing;
    }
    return x;
  }
  // The spacing after a character of a link caption (no stretched pixel).
  int CaptionSpacing(uint8_t ch) const { return ch == ' ' ? spaceSpacing : letterSpacing; }
};
// The cursor at the start of a line: the JustifyPrefix indents by d1 cells
// and, when justified, gives L = d2, S = d3d4 - 8, K = d5d6; a title line
// of style 1 or 2 gives L = 2 or 4.
RowCursor StartRow(const LinePlacement& placement, const LinePrefix& prefix);

// Page turns on the ViewRange's CurrentPage, with Turn_Over_Pages for two-column
// ranges; true when the page changed (the viewer then redraws).
bool PreviousPage();
bool NextPage();
bool FirstPage();
bool LastPage();
// The page LastPage goes to: PageCount, or max (1, PageCount - 1) with two
// columns (the viewer disables its next-page button from there on).
uint16_t LastPageNumber();
// The number the page indicator shows for page p: p, or min (p + 1,
// PageCount) with two columns.
uint16_t IndicatedPage(uint16_t page);

// The box of a pop-up that shows `lines` of `text`, and the origin they
// are drawn with: the first cell lies at (left + 8, top + 2). The box with
// its dimmed margins stays within the text band (lines 68 to 420) and the
// screen's columns, so that closing it leaves nothing behind.
struct PopupBox {
  int16_t left = 0;
  int16_t top = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t originX = 0;  // left - 8
  int16_t originY = 0;  // top - 76
};
PopupBox MeasurePopup(const TextView& text, std::span<const TextLine> lines);
// The box of the ViewRange's lines of the current text, the tail left out.
PopupBox MeasurePopup();

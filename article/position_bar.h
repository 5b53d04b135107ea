// Where the position bar's thumb goes for a position among a count: the
// page among the pages of an article, the section among the sections of
// the contents screen. The bottom bar (ui/position_bar.h) draws it.
#pragma once

#include <cstdint>

#include "article/view_range.h"

struct ThumbEnds {
  int16_t left = 0;
  int16_t right = 0;
};

// The thumb for value among count, in a one- or two-column range: the
// track 178 ... 470 divided by count, at least 24 pixels, twice as wide in
// two columns (it covers the two pages shown). A count below 1 counts as 1.
ThumbEnds PositionBarEnds(int value, int count, Columns columns);

// Sets the thumb's targets for value among count with the column mode of
// the current ViewRange, whichever screen calls, and lets the bottom bar
// draw it (DrawPositionBar).
void PositionBar(int value, int count);

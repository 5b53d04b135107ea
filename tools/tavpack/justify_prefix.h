// The JustifyPrefix that makes a line flush on both sides when the reader
// justifies it: extra = column width - natural width is spread as
// S = extra div spaces more pixels per space and one pixel more on the
// first extra mod spaces spaces. Character cells are 8 pixels wide.
#pragma once

#include <string>

constexpr int kCellPixels = 8;

// What a stretch of a line takes: its character cells, and the spaces the
// reader stretches, those outside link captions (between words, and
// no-break spaces) and those inside captions, which get no odd pixel.
struct LineMeasure {
  int cells = 0;
  int spaces = 0;
  int captionSpaces = 0;
  LineMeasure& operator+=(const LineMeasure& other);
  LineMeasure& operator-=(const LineMeasure& other);
};
LineMeasure operator+(LineMeasure a, const LineMeasure& b);
LineMeasure operator-(LineMeasure a, const LineMeasure& b);

// How the reader would stretch a line of that measure to columnCells
// cells. A line that cannot be spread exactly (no space, more than 91
// pixels per space, or the odd pixels falling inside captions) is not
// stretched; neither is one that already fills its column.
struct Stretch {
  bool stretched = false;
  int pixelsPerSpace = 0;  // S
  int oddPixels = 0;       // the spaces that get one pixel more
};
Stretch StretchOf(const LineMeasure& line, int columnCells);

// The prefix that applies the stretch; 0x9D "000800" for a line left as it is.
std::string JustifyPrefixFor(const LineMeasure& line, int columnCells);
std::string PlainPrefix();

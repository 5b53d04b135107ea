/*
 * Measures a line and encodes the stretch that fills its column as a seven-byte prefix: 0x9D, two
 * zeros, two digits of space width, two of odd pixels. StretchOf decides whether the line can be
 * spread, and JustifyPrefixFor falls back to PlainPrefix when it cannot.
 */
#include "tools/tavpack/justify_prefix.h"

LineMeasure& LineMeasure::operator+=(const LineMeasure& other) {
  cells += other.cells;
  spaces += other.spaces;
  captionSpaces += other.captionSpaces;
  return *this;
}

LineMeasure& LineMeasure::operator-=(const LineMeasure& other) {
  cells -= other.cells;
  spaces -= other.spaces;
  captionSpaces -= other.captionSpaces;
  return *this;
}

LineMeasure operator+(LineMeasure a, const LineMeasure& b) { return a += b; }
LineMeasure operator-(LineMeasure a, const LineMeasure& b) { return a -= b; }

Stretch StretchOf(const LineMeasure& line, int columnCells) {
  constexpr int kMostPixelsPerSpace = 91;  // d3d4 holds at most 99 = 91 + 8
  const int extra = kCellPixels * (columnCells - line.cells);
  const int spaces = line.spaces + line.captionSpaces;
  if (extra <= 0 || spaces == 0) return {};
  // With 37 cells and 5 spaces in a 40-cell column, extra is 24: 4 pixels per space and 4 odd
  // ones, encoded as "1204".
  Stretch stretch{true, extra / spaces, extra % spaces};
  if (stretch.pixelsPerSpace > kMostPixelsPerSpace || stretch.oddPixels > line.spaces) return {};
  return stretch;
}

std::string PlainPrefix() {
  // The literal is split because a hex escape would otherwise take in the digits after it.
  return "\x9D"
         "000800";
}

std::string JustifyPrefixFor(const LineMeasure& line, int columnCells) {
  const Stretch stretch = StretchOf(line, columnCells);
  if (!stretch.stretched) return PlainPrefix();
  const int spaceWidth = stretch.pixelsPerSpace + kCellPixels;
  std::string prefix =
      "\x9D"
      "00";
  prefix += static_cast<char>('0' + spaceWidth / 10);
  prefix += static_cast<char>('0' + spaceWidth % 10);
  prefix += static_cast<char>('0' + stretch.oddPixels / 10);
  prefix += static_cast<char>('0' + stretch.oddPixels % 10);
  return prefix;
}

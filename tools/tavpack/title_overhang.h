// Where a title line runs into the line below it. Its letters are drawn
// in a title font 20 or 24 pixels high from the top of a 16-pixel row, so
// that their lowest pixels land in the top rows of the line below. They
// overhang it where, pixel by pixel, that line draws too: its characters
// in the font and slant in force there (in the body font the reader's
// setting chooses, either of the two), the captions of its links with the
// shading of a button over the button's whole box, strike-throughs, and a
// cross-out or a picture over their whole width.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "article/line_walker.h"

// What the lines of a page hand on to the next: the small font (1 ... 8),
// italic and strike-through.
struct CarriedDrawing {
  int font = 1;
  bool italic = false;
  bool strikeThrough = false;
};
// The drawing as the walked line leaves it.
void CarryOver(const LineWalk& walk, CarriedDrawing& drawing);

// Width in pixels of picture n; 0 when the issue has none.
using PictureWidth = std::function<int(int picture)>;

// The first letter of `title` whose pixels below its row meet what
// `below`, the next line of its column, draws there; `drawing` is what
// `below` starts with, `links` the page's link pieces. None when they do
// not meet or `title` is no title line.
std::optional<uint8_t> OverhangingLetter(const LineWalk& title, const LineWalk& below,
                                         const CarriedDrawing& drawing,
                                         const std::vector<LinkPiece>& links,
                                         const PictureWidth& pictureWidth);

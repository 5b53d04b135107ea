/*
 * Runs one stored line through the line walk on a fresh page and takes the furthest right edge
 * among its characters.
 */
#include "tools/tavpack/line_reach.h"

#include <algorithm>
#include <cstdint>

#include "article/line_walker.h"

namespace {

constexpr int kTitleGlyphWidth = 16;  // a title glyph's two 8-pixel halves

}  // namespace

int LineReach(std::string_view line) {
  const TextSpan text(line);
  PageWalk page;
  StartPageWalk(page);
  LineWalk walk;
  WalkLine(text, {1, static_cast<uint32_t>(line.size())}, LinePlacement{}, page, walk);
  int reach = 0;
  for (const LineItem& item : walk.items) {
    if (item.type != LineItemType::Character) continue;
    const int glyph = walk.titleStyle != 0 && !item.inCaption ? kTitleGlyphWidth : kCellWidth;
    // Item positions include the column's left edge, so it is subtracted to get a reach within the
    // column.
    reach = std::max(reach, item.x + glyph - walk.columnLeft);
  }
  return reach;
}

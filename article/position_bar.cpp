/*
 * Turns a position among a count into the two ends of the bar's thumb and hands them to the bottom
 * bar through the shared positionBar.
 */
#include "article/position_bar.h"

#include <cmath>

#include "ui/position_bar.h"

namespace {

constexpr double kTrackWidth = kTrackRight - kTrackLeft;  // 292
constexpr int kMinThumb = 24;

}  // namespace

ThumbEnds PositionBarEnds(int value, int count, Columns columns) {
  if (count < 1) count = 1;
  int thumb = static_cast<int>(std::lround(kTrackWidth / count));
  bool two = columns == Columns::Two;
  bool narrow = false;
  if (!two) {
    if (thumb < kMinThumb) thumb = kMinThumb;
  } else if (2 * thumb < kMinThumb) {
    thumb = kMinThumb;
    narrow = true;
  }
  // The last pair of pages starts at count - 1, so value 10 of 10 gives the same thumb as 9.
  if (two && value == count && count > 1) --value;

  double left = kTrackLeft;
  if (narrow) {
    // The divisor is count - 2 because value ends at count - 1 here: 29 of 30 gives 178 + 268 =
    // 446, and the thumb ends at 470.
    if (count > 2) left += (value - 1) * (kTrackWidth - thumb) / (count - 2);
  } else if (count > 1) {
    left += (value - 1) * (kTrackWidth - thumb) / (count - 1);
  }
  int width = two && !narrow && count > 1 ? 2 * thumb : thumb;
  ThumbEnds ends;
  ends.left = static_cast<int16_t>(std::floor(left));
  ends.right = static_cast<int16_t>(ends.left + width);
  return ends;
}

void PositionBar(int value, int count) {
  ThumbEnds ends = PositionBarEnds(value, count, viewRange.ColumnMode);
  positionBar.targetLeft = ends.left;
  positionBar.targetRight = ends.right;
  DrawPositionBar();
}

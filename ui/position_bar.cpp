/*
 * Works out where the thumb belongs for a value among a count, and moves the drawn thumb there at
 * once or in small steps. PositionBar stores the ends from PositionBarEnds as targets and calls
 * DrawPositionBar, which draws only when a jump is pending. Otherwise repeated StepPositionBar
 * calls close the gap between drawn and target ends. MarkPositionBar must therefore come before
 * PositionBar for the thumb to jump within that call.
 */
#include "ui/position_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "ui/head_line_images.h"
#include "ui/ui_state_writers.h"
#include "ui/widget_cursor.h"

namespace {

PositionBarState positionBar;

constexpr double kTrackWidth = kTrackRight - kTrackLeft;  // 292
constexpr int kMinThumb = 24;
constexpr int16_t kStepPixels = 4;
constexpr uint16_t kEndImageWidth = 10;
constexpr uint8_t kTrackColour = 0;
// The thumb's body, one colour per row from the top.
constexpr uint8_t kBodyColours[4] = {136, 140, 143, 141};

// A distance of 4 pixels or less is covered in one go, so an end lands exactly on its target
// instead of swinging around it: from 236 to 243 it goes to 240, then 243.
int16_t StepTowards(int16_t from, int16_t to) {
  int16_t distance = static_cast<int16_t>(to - from);
  if (std::abs(distance) <= kStepPixels) return to;
  return static_cast<int16_t>(from + (distance > 0 ? kStepPixels : -kStepPixels));
}

void DrawThumb(int16_t left, int16_t right) {
  const uint16_t bottom = kTrackTop + 3;
  SetDrawColour(kTrackColour);
  FillRect(kTrackLeft, kTrackTop, static_cast<uint16_t>(left), bottom);
  FillRect(static_cast<uint16_t>(right), kTrackTop, kTrackRight, bottom);
  PutImage(static_cast<uint16_t>(left), kTrackTop, HeadLineImage(kThumbLeftEnd));
  PutImage(static_cast<uint16_t>(right - (kEndImageWidth - 1)), kTrackTop,
           HeadLineImage(kThumbRightEnd));
  // Ends 236 and 265 leave a body of 11 pixels. The clamp matters because a negative length would
  // turn into a huge unsigned one in the cast below.
  const int body = std::max(0, right - left - 2 * (kEndImageWidth - 1));
  for (uint16_t row = 0; row < 4; ++row) {
    SetDrawColour(kBodyColours[row]);
    HLine(static_cast<uint16_t>(left + kEndImageWidth - 1), kTrackTop + row,
          static_cast<uint16_t>(body));
  }
}

// The bar lies on the visible page, where the cursor may be over it.
void DrawThumbOnScreen() {
  const DrawPageScope visiblePage(0);
  const bool shown = HideCursorForDrawing();
  DrawThumb(positionBar.thumbLeft, positionBar.thumbRight);
  ShowCursorAfterDrawing(shown);
}

ColumnModeQuery columnModeQuery = nullptr;
KeyboardLinkQuery keyboardLinkQuery = nullptr;

}  // namespace

const PositionBarState& PositionBarThumb() { return positionBar; }
PositionBarState& WritablePositionBar() { return positionBar; }

ThumbEnds PositionBarEnds(int value, int count, Columns columns) {
  if (count < 1) count = 1;
  int thumb = static_cast<int>(std::lround(kTrackWidth / count));
  bool two = columns == Columns::Two;
  bool narrow = false;
  if (!two) {
    if (thumb < kMinThumb) thumb = kMinThumb;
  } else if (2 * thumb < kMinThumb) {
    // The minimum is tested against the doubled width: for 30 pages 292 / 30 rounds to 10, 20 is
    // below 24, so the thumb becomes 24 wide and is not doubled.
    thumb = kMinThumb;
    narrow = true;
  }
  // The last page shares the pair before it: 10 of 10 is placed as 9, or the doubled thumb would
  // run past the track's right end.
  if (two && value == count && count > 1) --value;

  double left = kTrackLeft;
  if (narrow) {
    if (count > 2) left += (value - 1) * (kTrackWidth - thumb) / (count - 2);
  } else if (count > 1) {
    // Page 3 of 10 in one column has a thumb of 29 and starts at 178 + 2 * 263 / 9 = 236.4, so its
    // ends are 236 and 265. A count of 1 skips this, which would divide by zero.
    left += (value - 1) * (kTrackWidth - thumb) / (count - 1);
  }
  int width = two && !narrow && count > 1 ? 2 * thumb : thumb;
  ThumbEnds ends;
  ends.left = static_cast<int16_t>(std::floor(left));
  ends.right = static_cast<int16_t>(ends.left + width);
  return ends;
}

void InstallColumnModeQuery(ColumnModeQuery query) { columnModeQuery = query; }

void PositionBar(int value, int count) {
  const Columns columns = columnModeQuery ? columnModeQuery() : Columns::One;
  ThumbEnds ends = PositionBarEnds(value, count, columns);
  positionBar.targetLeft = ends.left;
  positionBar.targetRight = ends.right;
  DrawPositionBar();
}

void MarkPositionBar() { positionBar.jumpPending = true; }

void InstallKeyboardLinkQuery(KeyboardLinkQuery query) { keyboardLinkQuery = query; }

void StepPositionBar() {
  PositionBarState& bar = positionBar;
  // At rest this returns before the retrace wait, so idle polling is not slowed.
  if (bar.thumbLeft == bar.targetLeft && bar.thumbRight == bar.targetRight && !bar.jumpPending)
    return;
  WaitRetrace(1);
  if (bar.jumpPending) {
    bar.thumbLeft = bar.targetLeft;
    bar.thumbRight = bar.targetRight;
    bar.jumpPending = false;
  } else {
    bar.thumbLeft = StepTowards(bar.thumbLeft, bar.targetLeft);
    bar.thumbRight = StepTowards(bar.thumbRight, bar.targetRight);
  }
  DrawThumbOnScreen();
  if (keyboardLinkQuery && keyboardLinkQuery()) SetCursorShape(kLinkCursor);
}

void DrawPositionBar() {
  PositionBarState& bar = positionBar;
  if (!bar.jumpPending) return;
  bar.thumbLeft = bar.targetLeft;
  bar.thumbRight = bar.targetRight;
  bar.jumpPending = false;
  DrawThumbOnScreen();
}

#include "ui/position_bar.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "ui/head_line_images.h"
#include "ui/widget_cursor.h"

PositionBarState positionBar;
bool keyboardLinkSelected = false;

namespace {

constexpr int16_t kStepPixels = 4;
constexpr uint16_t kEndImageWidth = 10;
constexpr uint8_t kTrackColour = 0;
// The thumb's body, one colour per row from the top.
constexpr uint8_t kBodyColours[4] = {136, 140, 143, 141};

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

}  // namespace

void MarkPositionBar() { positionBar.jumpPending = true; }

void StepPositionBar() {
  PositionBarState& bar = positionBar;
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
  if (keyboardLinkSelected) SetCursorShape(kLinkCursor);
}

void DrawPositionBar() {
  PositionBarState& bar = positionBar;
  if (!bar.jumpPending) return;
  bar.thumbLeft = bar.targetLeft;
  bar.thumbRight = bar.targetRight;
  bar.jumpPending = false;
  DrawThumbOnScreen();
}

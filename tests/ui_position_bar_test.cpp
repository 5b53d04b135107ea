// The position bar: the thumb slides 4 pixels per end and retrace towards
// its targets, jumps there when marked, and is drawn from the two end images
// with the four body colours on a black track.
#include <gtest/gtest.h>

#include "article/article_state_writers.h"
#include "input/cursor.h"
#include "input/mouse_state.h"
#include "platform/timer.h"
#include "tests/ui_fixture.h"
#include "ui/position_bar.h"
#include "ui/ui_state_writers.h"

namespace {

using namespace ui_testing;

constexpr uint64_t kFrameMicros = 1000000 / 60;

uint64_t Frames() { return platform::NowMicros() / kFrameMicros; }

class PositionBarTest : public UiTest {
 protected:
  void ExpectThumb(int left, int right) {
    for (int y = 428; y <= 431; ++y) {
      for (int x = 178; x < left; ++x) ASSERT_EQ(Pixel(x, y), 0) << x << ", " << y;
      for (int x = right + 1; x <= 470; ++x) ASSERT_EQ(Pixel(x, y), 0) << x << ", " << y;
      // The body covers the left end's last column.
      for (int i = 0; i < 9; ++i)
        ASSERT_EQ(Pixel(left + i, y), SheetPixel(73 + i, 12 + y - 428)) << "left end " << i;
      for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Pixel(right - 9 + i, y), SheetPixel(88 + i, 12 + y - 428)) << "right end " << i;
      const uint8_t body[] = {136, 140, 143, 141};
      for (int x = left + 9; x < right - 9; ++x) ASSERT_EQ(Pixel(x, y), body[y - 428]) << x;
    }
  }
};

TEST_F(PositionBarTest, ThumbSlidesFourPixelsAFrameAndJumpsWhenMarked) {
  ShowContentsScreen();
  WritablePositionBar().thumbLeft = 178;
  WritablePositionBar().thumbRight = 278;
  WritablePositionBar().targetLeft = 278;
  WritablePositionBar().targetRight = 378;

  const uint64_t start = Frames();
  for (int call = 1; call <= 24; ++call) StepPositionBar();
  EXPECT_EQ(PositionBarThumb().thumbLeft, 274);
  StepPositionBar();
  EXPECT_EQ(PositionBarThumb().thumbLeft, 278);
  EXPECT_EQ(PositionBarThumb().thumbRight, 378);
  EXPECT_EQ(Frames() - start, 25u) << "one retrace per step";
  ExpectThumb(278, 378);
  StepPositionBar();
  EXPECT_EQ(Frames() - start, 25u) << "a thumb at its targets waits for nothing";

  WritablePositionBar().targetLeft = 400;
  WritablePositionBar().targetRight = 470;
  DrawPositionBar();
  EXPECT_EQ(PositionBarThumb().thumbLeft, 278) << "drawn at once without the mark";
  MarkPositionBar();
  DrawPositionBar();
  EXPECT_EQ(PositionBarThumb().thumbLeft, 400);
  ExpectThumb(400, 470);
}

// A link chosen with Tab in the article viewer keeps the link cursor while
// the thumb slides; without one the step leaves the pointer alone.
TEST_F(PositionBarTest, AStepShowsTheLinkCursorWhileALinkIsChosenWithTab) {
  ShowContentsScreen();
  for (int selection : {0, 1}) {
    WritableViewer().selection = selection;
    WritablePositionBar().targetLeft = static_cast<int16_t>(PositionBarThumb().thumbLeft + 8);
    SetCursorShape(kNormalCursor);
    StepPositionBar();
    EXPECT_EQ(Mouse().CursorShape, selection ? kLinkCursor : kNormalCursor) << selection;
  }
  WritableViewer() = {};
}

}  // namespace

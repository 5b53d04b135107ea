// The bottom bar: which press hits which button (strictly inside, enabled,
// the right button only on 1, 6 and 7), and the three looks drawn from the
// cut images as the buttons' state changes.
#include <gtest/gtest.h>

#include "input/cursor.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "settings/run_flags.h"
#include "tests/ui_fixture.h"
#include "ui/bottom_bar.h"
#include "ui/ui_state_writers.h"

namespace {

using namespace ui_testing;

class BottomBarTest : public UiTest {
 protected:
  // Whether button b shows look (0 disabled, 1 normal, 2 pressed) all over.
  bool Looks(int b, int look) {
    // Every pixel counts, the edges included, so a button only partly redrawn does not pass for
    // either look.
    const ButtonRect& r = ButtonRects[b];
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x)
        if (Pixel(x, y) != BarPixel(look, x, y)) return false;
    return true;
  }
  void EnableAsOnTheContentsScreen() {
    EnableAllButtons();
    DisableButton(5);
    DisableButton(9);
  }
};

TEST_F(BottomBarTest, APressCountsStrictlyInsideAnEnabledButton) {
  ShowContentsScreen();
  EnableAsOnTheContentsScreen();
  WritableMouse().MouseActive = true;
  // A left press answers the button's number, a right press that number plus 20, and a miss -1.
  // Button 1 is hit at (130, 460), but not at x 107 or 167, nor at y 452 or 475. The right button
  // gives 21, 26 and 27 on buttons 1, 6 and 7 and nothing on button 2; in external mode button 1
  // does not take it either.
  struct Case {
    int16_t x, y;
    bool left, right, external;
    int16_t result;
  } cases[] = {
      {130, 460, true, false, false, 1},  {107, 460, true, false, false, -1},
      {167, 460, true, false, false, -1}, {130, 452, true, false, false, -1},
      {130, 475, true, false, false, -1}, {230, 450, true, false, false, 2},
      {230, 450, false, true, false, -1}, {610, 440, false, true, false, 27},
      {560, 440, false, true, false, 26}, {130, 460, false, true, false, 21},
      {130, 460, false, true, true, -1},  {500, 460, true, false, false, -1},
      {130, 437, true, false, false, 10}, {130, 460, false, false, false, -1},
      {300, 300, true, false, false, -1},
  };
  for (const Case& c : cases) {
    // A hit leaves its button pressed; without this reset a later case on the same button would
    // find the pressed look already there.
    WritableUi().ButtonLook.fill(kLookNormal);
    WritableMouse().DrawX = c.x;
    WritableMouse().DrawY = c.y;
    WritableMouse().LeftDown = c.left;
    WritableMouse().RightDown = c.right;
    SetExternalMode(c.external, "");
    int16_t result = BottomBarHit(false, false);
    EXPECT_EQ(result, c.result) << c.x << ", " << c.y << (c.right ? " right" : " left");
    if (result > 0) {
      // The remainder takes the right button's 20 off again: 21 becomes 1 and 27 becomes 7, while
      // 10 stays 10.
      EXPECT_EQ(Ui().ButtonLook[result % 20], kLookPressed);
    }
  }
  // External mode outlives the loop, so it is switched off for whatever runs next.
  SetExternalMode(false, "");
}

TEST_F(BottomBarTest, LooksFollowTheButtonsState) {
  ShowContentsScreen();
  for (int b = 1; b <= kButtonCount; ++b) ASSERT_TRUE(Looks(b, 1)) << "button " << b;

  EnableAsOnTheContentsScreen();
  DisableButton(6);  // the first page
  RedrawBottomBar();
  for (int b = 1; b <= kButtonCount; ++b) {
    // Button 6 joins 5 and 9 here; the pixels and the recorded look must agree for each button.
    const bool disabled = b == 5 || b == 9 || b == 6;
    EXPECT_TRUE(Looks(b, disabled ? 0 : 1)) << "button " << b;
    EXPECT_EQ(Ui().ButtonLook[b], disabled ? kLookDisabled : kLookNormal) << "button " << b;
  }

  ShowButtonPressed(2);
  EXPECT_TRUE(Looks(2, 2));
  WritableMouse().MouseActive = true;
  WritableMouse().DrawX = 610;
  WritableMouse().DrawY = 440;
  WritableMouse().LeftDown = true;
  // Unlike the calls in the test above, this one must also draw the pressed look and come back
  // with LeftDown cleared, though the test itself never clears it.
  EXPECT_EQ(BottomBarHit(true, true), 7);
  EXPECT_TRUE(Looks(7, 2));
  EXPECT_FALSE(Mouse().LeftDown) << "the release was not awaited";

  EnableButton(6);  // a later page
  RedrawBottomBar();
  // One redraw takes 2 and 7 out of the pressed look and 6 out of the disabled one; 5 was not
  // enabled and keeps its disabled look.
  for (int b : {2, 6, 7}) EXPECT_TRUE(Looks(b, 1)) << "button " << b;
  EXPECT_TRUE(Looks(5, 0));
}

}  // namespace

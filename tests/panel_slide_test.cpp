// Panel slides: the curve's steps, the display start of each frame, where
// the window ends and how the mouse limits and position follow it.
#include "picture/panel_slide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/screen.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "platform/timer.h"
#include "tests/test_platform.h"

namespace {

// The headless clock moves to the next 60 Hz frame at every retrace wait.
uint64_t FrameNumber() { return platform::NowMicros() / (1000000 / 60); }

TEST(PanelSlideTest, EachPanelHasItsStepsAndFrames) {
  struct Case {
    // In every row the step count is one more than the number of frames, as with 37 lines: 21
    // steps, 20 display starts.
    uint16_t lines, steps;
    size_t frames;
  } cases[] = {{37, 21, 20}, {72, 27, 26}, {140, 37, 36}, {262, 47, 46}};
  for (const Case& c : cases) {
    EXPECT_EQ(SlideSteps(c.lines), c.steps) << c.lines;
    std::vector<uint16_t> down = SlideDownLines(c.lines), up = SlideUpLines(c.lines);
    EXPECT_EQ(down.size(), c.frames) << c.lines;
    EXPECT_EQ(up.size(), c.frames) << c.lines;
    EXPECT_TRUE(std::is_sorted(down.begin(), down.end())) << c.lines;
    // Read backwards the list must not fall, so the upward slide never moves back down; repeated
    // lines are allowed.
    EXPECT_TRUE(std::is_sorted(up.rbegin(), up.rend())) << c.lines;
    EXPECT_EQ(down.back(), c.lines);
    EXPECT_EQ(up.back(), 0);
  }
}

// Both directions start slowly: the upward values are 140 minus the downward ones, so 0, 1, 2, 4
// becomes 140, 139, 138, 136.
TEST(PanelSlideTest, DisplayStartFollowsTheSineCurve) {
  std::vector<uint16_t> down = SlideDownLines(140), up = SlideUpLines(140);
  EXPECT_EQ(std::vector<uint16_t>(down.begin(), down.begin() + 6),
            (std::vector<uint16_t>{0, 1, 2, 4, 6, 9}));
  EXPECT_EQ(std::vector<uint16_t>(up.begin(), up.begin() + 4),
            (std::vector<uint16_t>{140, 139, 138, 136}));
}

TEST(PanelSlideTest, WindowAndPointerMoveWithThePanel) {
  testing_support::StartHeadless();
  SetDisplayStart(0);
  struct Case {
    double factor;
    // AccY times the factor gives the screen line: 150 x 2.0 is 300, and 476 x 0.63 is 299.88,
    // which only rounds to 300.
    int16_t accY;  // the pointer at line 300
  } cases[] = {{1.0, 300}, {2.0, 150}, {0.63, 476}};
  for (const Case& c : cases) {
    WritableMouse().SensitivityFactor = c.factor;
    WritableMouse().AccY = c.accY;
    WritableMouse().MouseY = 300;
    uint64_t start = FrameNumber();
    SlideDown(140);
    EXPECT_EQ(FrameNumber() - start, 36u);
    EXPECT_EQ(DisplayStartLine(), 140);
    EXPECT_EQ(Mouse().MouseY, 440) << c.factor;
    EXPECT_EQ(Mouse().MinY, 140);
    // The limits keep spanning 480 lines and move with the display start: 140 + 479 = 619.
    EXPECT_EQ(Mouse().MaxY, 619);

    SlideUp(140);
    EXPECT_EQ(DisplayStartLine(), 0);
    EXPECT_EQ(Mouse().MouseY, 300) << c.factor;
    // AccY must return to its exact start value, so rounding at a factor like 0.63 leaves no drift
    // after a slide down and up.
    EXPECT_EQ(Mouse().AccY, c.accY) << c.factor;
    EXPECT_EQ(Mouse().MinY, 0);
    EXPECT_EQ(Mouse().MaxY, 479);
  }
  // The mouse state is shared beyond this test, so the factor and positions are put back.
  WritableMouse().SensitivityFactor = 1.0;
  WritableMouse().AccY = WritableMouse().MouseY = 0;
}

}  // namespace

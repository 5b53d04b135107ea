// The window on the desktop: the scale that fits the display, the place
// that keeps the title bar on it, the picture inside a window or a full
// screen, and host pointer positions and motion in screen pixels.
#include "platform/sdl/window_layout.h"

#include <gtest/gtest.h>

namespace {

using platform::sdl::Borders;
using platform::sdl::Box;
using platform::sdl::FitPicture;

constexpr Borders kNoFrame{};
constexpr Borders kTitleBar{1, 29, 1, 1};

TEST(WindowLayout, TheScaleIsTheLargestWhoseWindowFitsTheUsableArea) {
  const struct {
    int width, height;
    int bare, framed;   // without and with the window manager's frame
  } displays[] = {
      {640, 480, 1, 1},    {800, 600, 1, 1},    {1024, 768, 1, 1},   {1366, 768, 1, 1},
      {1366, 740, 1, 1},   {1280, 1024, 2, 1},  {1920, 1080, 2, 2},  {1920, 1200, 2, 2},
      {2560, 1440, 3, 2},  {3840, 2160, 4, 4},  {320, 200, 1, 1},
  };
  for (const auto& d : displays) {
    const Box usable{0, 0, d.width, d.height};
    EXPECT_EQ(platform::sdl::FittingScale(usable, kNoFrame), d.bare) << d.width << "x" << d.height;
    EXPECT_EQ(platform::sdl::FittingScale(usable, kTitleBar), d.framed)
        << d.width << "x" << d.height << " framed";
  }
}

TEST(WindowLayout, TheWindowIsCentredWithItsTitleBarOnTheDesktop) {
  const struct {
    Box usable;
    int width, height;
    Borders borders;
    Box inside;
  } cases[] = {
      // 1366 x 768 with a panel of 28 lines at the bottom.
      {{0, 0, 1366, 740}, 640, 480, kTitleBar, {363, 144, 640, 480}},
      {{0, 0, 1920, 1080}, 1280, 960, kNoFrame, {320, 60, 1280, 960}},
      // A second display to the right, its usable area below a top panel.
      {{1920, 24, 1920, 1056}, 1280, 960, kTitleBar, {2240, 86, 1280, 960}},
      // Too high for the area: the title bar starts at the area's top.
      {{0, 24, 1366, 744}, 1280, 960, Borders{0, 30, 0, 0}, {43, 54, 1280, 960}},
      // Too wide as well: the left edge too.
      {{0, 0, 1024, 768}, 1280, 960, kTitleBar, {1, 29, 1280, 960}},
  };
  for (const auto& c : cases) {
    const Box placed = platform::sdl::PlaceWindow(c.usable, c.width, c.height, c.borders);
    EXPECT_EQ(placed, c.inside) << c.usable.width << "x" << c.usable.height << " at "
                                << c.usable.x << "," << c.usable.y << ": " << placed.x << ","
                                << placed.y;
    EXPECT_GE(placed.y - c.borders.top, c.usable.y) << "the title bar stays on the desktop";
  }
}

TEST(WindowLayout, ThePictureTakesTheLargestWholeScaleAndIsCentred) {
  const struct {
    int width, height;
    Box picture;
  } outputs[] = {
      {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
      {1366, 768, {363, 144, 640, 480}},  {1920, 1080, {320, 60, 1280, 960}},
      {2560, 1440, {320, 0, 1920, 1440}}, {3840, 2160, {640, 120, 2560, 1920}},
      {1300, 1000, {10, 20, 1280, 960}},  // a window resized by hand
      {320, 240, {0, 0, 320, 240}},       // smaller than the picture: shrunk
      {400, 240, {40, 0, 320, 240}},
  };
  for (const auto& o : outputs)
    EXPECT_EQ(FitPicture(o.width, o.height), o.picture) << o.width << "x" << o.height;
}

TEST(WindowLayout, HostPositionsFallOnScreenPixelsOneToOne) {
  struct Case {
    const char* where;
    Box picture;
    int hostX, hostY;
    int x, y;
    bool inside;
  };
  std::vector<Case> cases;
  for (int scale = 1; scale <= 4; ++scale) {
    const Box window = FitPicture(640 * scale, 480 * scale);
    cases.push_back({"corner", window, 0, 0, 0, 0, true});
    cases.push_back({"inside", window, 100 * scale + scale - 1, 50 * scale, 100, 50, true});
    cases.push_back({"last", window, 640 * scale - 1, 480 * scale - 1, 639, 479, true});
    cases.push_back({"right of it", window, 640 * scale, 7 * scale, 639, 7, false});
  }
  const Box letterboxed = FitPicture(1366, 768);   // full screen at scale 1
  cases.push_back({"full screen", letterboxed, 363 + 100, 144 + 50, 100, 50, true});
  cases.push_back({"left bar", letterboxed, 362, 143, 0, 0, false});
  cases.push_back({"last", letterboxed, 1002, 623, 639, 479, true});
  cases.push_back({"bottom bar", letterboxed, 1100, 700, 639, 479, false});
  const Box wide = FitPicture(1920, 1080);   // full screen at scale 2
  cases.push_back({"full screen 2", wide, 320 + 201, 60 + 101, 100, 50, true});
  cases.push_back({"top bar", wide, 700, 10, 190, 0, false});

  for (const Case& c : cases) {
    int x = -1, y = -1;
    const bool inside = platform::sdl::HostToScreen(c.picture, c.hostX, c.hostY, x, y);
    EXPECT_EQ(inside, c.inside) << c.where << " " << c.picture.width;
    EXPECT_EQ(x, c.x) << c.where << " " << c.picture.width;
    EXPECT_EQ(y, c.y) << c.where << " " << c.picture.width;
  }
}

TEST(WindowLayout, AScreenPixelMapsBackToAHostPositionOnIt) {
  for (const Box& picture : {FitPicture(640, 480), FitPicture(1920, 1440), FitPicture(1366, 768)})
    for (int x : {0, 1, 319, 638, 639})
      for (int y : {0, 1, 240, 479}) {
        int hostX = 0, hostY = 0, backX = -1, backY = -1;
        platform::sdl::ScreenToHost(picture, x, y, hostX, hostY);
        EXPECT_TRUE(platform::sdl::HostToScreen(picture, hostX, hostY, backX, backY));
        EXPECT_EQ(backX, x) << picture.width;
        EXPECT_EQ(backY, y) << picture.width;
      }
}

// Captured motion is scaled once, from host pixels to screen pixels:
// 200 host pixels at scale 2 are 100 counts, however they are split.
TEST(WindowLayout, CapturedMotionCountsScreenPixels) {
  const struct {
    Box picture;
    int hostMotion, steps, counts;
  } cases[] = {
      {FitPicture(1280, 960), 200, 1, 100},  {FitPicture(1280, 960), 200, 200, 100},
      {FitPicture(1920, 1440), 600, 1, 200}, {FitPicture(1920, 1440), 600, 600, 200},
      {FitPicture(1366, 768), 400, 1, 400},  {FitPicture(2560, 1920), -400, 400, -100},
  };
  for (const auto& c : cases) {
    platform::sdl::RelativeMotion motion;
    int totalX = 0, totalY = 0;
    for (int i = 0; i < c.steps; ++i) {
      int dx = 0, dy = 0;
      const int step = c.hostMotion / c.steps;
      motion.Add(c.picture, step, step, dx, dy);
      totalX += dx;
      totalY += dy;
    }
    EXPECT_EQ(totalX, c.counts) << c.picture.width << " in " << c.steps;
    EXPECT_EQ(totalY, c.counts) << c.picture.width << " in " << c.steps;
  }
}

}  // namespace

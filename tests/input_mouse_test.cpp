// The mouse pointer: the position from the motion counts with its clamps,
// the buttons, the tick and the poll, and the cursor drawn over the screen
// with the background under it put back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/cursors.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "input/timer_ticks.h"
#include "platform/files.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/cursor_sheet_fixture.h"
#include "tests/test_platform.h"

namespace {

using platform::host::HostMouseButtons;
using platform::host::HostMouseMotion;

constexpr int kSide = 18;
constexpr uint8_t kTransparent = 32;

// Cursor shape n: colour 100 + n, its first row transparent except the hot
// spot, so that the image shows where it was drawn and which shape it was.
std::vector<uint8_t> CursorImages() {
  std::vector<uint8_t> bytes;
  for (int n = 1; n <= 12; ++n)
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        bytes.push_back(y == 0 && x > 0 ? kTransparent : static_cast<uint8_t>(100 + n));
  return bytes;
}

uint8_t* Frame() { return platform::FrameBuffer(); }
uint8_t Pixel(int x, int y) { return Frame()[y * 640 + x]; }

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    InitGraphics(1);
    SetDrawPage(0);
    savedIssue_ = testing_support::LoadCursorSheet(CursorImages());
    savedSettings_ = CurrentSettings();
    WritableMouse().SensitivityFactor = 1.0;
    InitMouse();
    SetCursorShape(1);
  }

  void TearDown() override {
    HideCursor();
    RemoveTickHandler();
    FreeCursors();
    platform::SetIssueFilePath(savedIssue_);
    HostMouseButtons(0);
    WritableMouse().MouseActive = false;
    WritableMouse().PollActive = true;
    WritableMouse().SensitivityFactor = 1.0;
    WritableMouse().MinY = 0;
    WritableMouse().MaxY = 479;
    WritableSettings() = savedSettings_;
    SetDrawPage(0);
  }

  // Moves the mouse by counts and lets PollMouse take it in.
  static void Poll(int dx, int dy) {
    HostMouseMotion(dx, dy);
    PollMouse();
  }

  // Lets one timer tick pass.
  static void NextTick() {
    const uint32_t start = TickCount();
    while (TickCount() == start) {
    }
  }

 private:
  std::string savedIssue_;
  Settings savedSettings_;
};

TEST_F(MouseTest, PositionStaysWithinTheScreenForEveryFactor) {
  struct Case {
    double factor;
    int16_t minY, maxY;
    int16_t startX, startY;
    int16_t dx, dy;
    int16_t accX, mouseX, accY, mouseY;
  } cases[] = {
      {2.0, 0, 479, 10, 10, 1, 0, 11, 22, 10, 20},                 // 1 count, 2 pixels
      {2.0, 0, 479, 0, 0, 2000, 2000, 311, 622, 240, 480},         // corner column 622, line 480
      {2.0, 0, 479, 100, 100, -2000, -2000, 0, 0, 0, 0},
      {0.63, 0, 479, 0, 0, 2000, 0, 987, 622, 0, 0},               // AccX limit 987
      {0.63, 0, 479, 900, 0, 32767, 0, 987, 622, 0, 0},            // a huge motion clamps too
      {1.25, 0, 479, 0, 0, 2000, 0, 498, 623, 0, 0},               // rounding: column 623
      {1.75, 0, 479, 0, 0, 2000, 2000, 355, 621, 274, 480},        // 621, MaxY + 1
      {1.0, 140, 619, 0, 300, 0, -1000, 0, 0, 140, 140},           // after a slide of 140
      {1.0, 140, 619, 0, 300, 0, 1000, 0, 0, 619, 619},
  };
  for (const Case& c : cases) {
    WritableMouse().SensitivityFactor = c.factor;
    WritableMouse().MinY = c.minY;
    WritableMouse().MaxY = c.maxY;
    WritableMouse().AccX = c.startX;
    WritableMouse().AccY = c.startY;
    UpdatePosition(c.dx, c.dy);
    EXPECT_EQ(Mouse().AccX, c.accX) << "factor " << c.factor << " dx " << c.dx;
    EXPECT_EQ(Mouse().MouseX, c.mouseX) << "factor " << c.factor << " dx " << c.dx;
    EXPECT_EQ(Mouse().AccY, c.accY) << "factor " << c.factor << " dy " << c.dy;
    EXPECT_EQ(Mouse().MouseY, c.mouseY) << "factor " << c.factor << " dy " << c.dy;
  }
}

TEST_F(MouseTest, SensitivityChangeKeepsThePointerWhereItIs) {
  struct Case {
    int16_t level;
    double factor;
  } cases[] = {{9, 2.0}, {2, 0.63}, {1, 0.5}, {5, 1.0}};
  Poll(300, 200);
  for (const Case& c : cases) {
    WritableSettings().Mouse_Sensivity = c.level;
    ApplySensitivity();
    EXPECT_EQ(Mouse().SensitivityFactor, c.factor);
    UpdatePosition(0, 0);
    EXPECT_EQ(Mouse().MouseX, 300) << "level " << c.level;
    EXPECT_EQ(Mouse().MouseY, 200) << "level " << c.level;
  }
}

// A scripted "moveto" reaches the very pixel (where the factor's steps
// allow it).
TEST_F(MouseTest, ScriptedMoveLandsOnThePosition) {
  for (double factor : {1.0, 2.0, 0.63}) {
    WritableMouse().SensitivityFactor = factor;
    platform::host::HostMouseMoveTo(300, 200);
    PollMouse();
    EXPECT_EQ(Mouse().MouseX, 300) << factor;
    EXPECT_EQ(Mouse().MouseY, 200) << factor;
  }
}

TEST_F(MouseTest, ButtonsAndTheMiddleButtonAlone) {
  struct Case {
    uint16_t before, state;
    bool left, right;
  } cases[] = {
      {0, 1, true, false}, {0, 2, false, true}, {0, 3, true, true}, {3, 0, false, false},
      {0, 4, false, false}, {1, 4, true, false}, {2, 4, false, true}, {1, 5, true, false},
  };
  for (const Case& c : cases) {
    HostMouseButtons(c.before);
    PollMouse();
    HostMouseButtons(c.state);
    PollMouse();
    EXPECT_EQ(Mouse().LeftDown, c.left) << c.before << " then " << c.state;
    EXPECT_EQ(Mouse().RightDown, c.right) << c.before << " then " << c.state;
  }
}

// Presses and releases that all come between two polls are each seen, one
// poll after the other, at the place where they happened; a timer tick in
// between shows a coming press but takes nothing away from the polls.
TEST_F(MouseTest, EveryClickBetweenTwoPollsIsSeenInOrder) {
  struct Step {
    bool left;
    int16_t x;
  };
  const struct {
    const char* what;
    bool tickFirst;
    std::vector<Step> polls;
  } cases[] = {
      {"a click", false, {{true, 100}, {false, 300}, {false, 300}}},
      {"a double click", false, {{true, 100}, {false, 300}, {true, 300}, {false, 300}}},
      {"a tick in between", true, {{true, 100}, {false, 300}, {true, 300}, {false, 300}}},
  };
  for (const auto& c : cases) {
    platform::host::HostMouseMoveTo(100, 50);
    HostMouseButtons(1);
    platform::host::HostMouseMoveTo(300, 50);
    HostMouseButtons(0);
    if (c.polls.size() > 3) {
      HostMouseButtons(1);
      HostMouseButtons(0);
    }
    if (c.tickFirst) {
      InstallTickHandler();
      NextTick();
      RemoveTickHandler();
      EXPECT_TRUE(Mouse().LeftDown) << c.what << ": the tick shows the press";
    }
    for (size_t i = 0; i < c.polls.size(); ++i) {
      PollMouse();
      EXPECT_EQ(Mouse().LeftDown, c.polls[i].left) << c.what << ", poll " << i + 1;
      EXPECT_EQ(Mouse().MouseX, c.polls[i].x) << c.what << ", poll " << i + 1;
    }
  }
}

// Purely vertical motion moves the cursor through the tick as well as
// through the poll; a pointer suspended by a screen comes back with it.
TEST_F(MouseTest, TickAndPollBothMoveTheCursor) {
  InstallTickHandler();
  ReleaseCursor();
  ShowCursor();
  WritableMouse().MouseActive = false;
  HostMouseMotion(0, 10);
  NextTick();
  EXPECT_TRUE(Mouse().MouseActive);
  EXPECT_EQ(Mouse().DrawY, 10);
  EXPECT_EQ(Pixel(0, 10), 101);
  Poll(0, 5);
  EXPECT_EQ(Mouse().DrawY, 15);
  EXPECT_EQ(Pixel(0, 15), 101);

  // Without a mouse the tick only counts.
  WritableMouse().PollActive = true;
  WritableMouse().MouseActive = false;
  HostMouseMotion(0, 10);
  NextTick();
  EXPECT_EQ(Mouse().MouseY, 15);
  EXPECT_FALSE(Mouse().MouseActive);
}

TEST_F(MouseTest, CursorBackgroundIsRestoredExactlyAfterMoving) {
  for (int y = 0; y < 520; ++y)
    for (int x = 0; x < 640; ++x) Frame()[y * 640 + x] = static_cast<uint8_t>((x * 7 + y * 13) % 97);
  const std::vector<uint8_t> before(Frame(), Frame() + 640 * 520);

  ReleaseCursor();
  ShowCursor();
  // Small overlapping steps, far jumps, the corners, a change of shape and
  // a refresh on the spot.
  const int moves[][2] = {{3, 2}, {5, 0}, {0, 7}, {-4, -4}, {300, 200}, {1000, 1000},
                          {-1, -1}, {-2000, 0}, {17, -18}, {0, -2000}};
  for (const auto& move : moves) {
    SetCursorShape(Mouse().CursorShape % 12 + 1);
    Poll(move[0], move[1]);
    EXPECT_EQ(Pixel(Mouse().DrawX, Mouse().DrawY), 100 + Mouse().CursorShape)
        << Mouse().DrawX << "," << Mouse().DrawY;
    EXPECT_EQ(Mouse().DrawnShape, Mouse().CursorShape);
  }
  RefreshCursor();
  HideCursor();
  EXPECT_EQ(std::memcmp(before.data(), Frame(), before.size()), 0);
}

// HideCursor then ShowCursor without ReleaseCursor draws the cursor once,
// and it no longer follows the mouse.
TEST_F(MouseTest, ShowAfterHideWithoutReleaseDoesNotFollow) {
  ReleaseCursor();
  Poll(100, 100);
  ShowCursor();
  HideCursor();
  EXPECT_EQ(Pixel(100, 100), 0);
  ShowCursor();
  EXPECT_EQ(Pixel(100, 100), 101);
  EXPECT_FALSE(CursorVisible());
  Poll(50, 50);
  EXPECT_EQ(Mouse().DrawX, 100);
  EXPECT_EQ(Pixel(150, 150), 0);
  EXPECT_EQ(Pixel(100, 100), 101);
}

TEST_F(MouseTest, NoCursorOperationDrawsWhileDrawingIntoTheHiddenPage) {
  ReleaseCursor();
  SetDrawPage(5);
  Poll(40, 40);
  ShowCursor();
  RefreshCursor();
  MoveCursor();
  SetDrawPage(0);
  EXPECT_EQ(std::count(Frame(), Frame() + platform::kFrameBufferBytes, 0),
            static_cast<long>(platform::kFrameBufferBytes));
}

}  // namespace

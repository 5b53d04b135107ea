// The window presents only what changed: a colour of the table, the display
// start and a pointer move each bring a present, an idle wait on an article
// page none, and the contents screen's colour cycle presents of changed
// colours alone. A frame held back by the present gap comes at its end.
#include "platform/sdl/window_presents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/drawing_state.h"
#include "graphics/palette.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/cursors.h"
#include "input/input_state_writers.h"
#include "input/input_wait.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/timer_ticks.h"
#include "platform/files.h"
#include "platform/host/host_input.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/cursor_sheet_fixture.h"
#include "tests/test_platform.h"

namespace {

using platform::sdl::WindowPresents;

constexpr size_t kCursorSheetBytes = 12 * 18 * 18;
constexpr uint32_t kIdleTicks = 30;

// The window as the backend runs it: it looks at every tick and after each
// step, and presents when a present is due.
struct CountingWindow {
  WindowPresents presents;
  int count = 0;
  int colourOnly = 0;

  void Look() {
    const uint64_t now = platform::NowMicros();
    if (!presents.Due(now)) return;
    ++count;
    if (presents.OnlyColoursChanged(now)) ++colourOnly;
    presents.Presented(now);
  }
};

CountingWindow window;
uint32_t ticksWaited = 0;

void LookAtEveryTick() {
  window.Look();
  if (++ticksWaited >= kIdleTicks) RequestImmediateReturn();
}

// The input wait with no input at all, for kIdleTicks ticks.
void IdleWait() {
  RequestImmediateReturn();
  WaitInput(false);  // notes where the pointer is
  ticksWaited = 0;
  SetTickWork(&LookAtEveryTick);
  WaitInput(false);
  SetTickWork(nullptr);
}

class WindowPresentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    InitGraphics(1);
    SetDrawPage(0);
    savedIssue_ = testing_support::LoadCursorSheet(std::vector<uint8_t>(kCursorSheetBytes, 100));
    savedSettings_ = CurrentSettings();
    savedScreenMode_ = ScreenMode();
    WritableSettings().Auto_Refresh = false;
    InstallKeyboardHandler();
    StartMouse();
    SetCursorShape(kNormalCursor);
    ReleaseCursor();
    ShowCursor();
    window = CountingWindow{};
    window.Look();
  }

  void TearDown() override {
    SetTickWork(nullptr);
    HideCursor();
    RemoveKeyboardHandler();
    RemoveTickHandler();
    FreeCursors();
    platform::SetIssueFilePath(savedIssue_);
    WritableMouse().MouseActive = false;
    WritableMouse().PollActive = true;
    WritableSettings() = savedSettings_;
    SetScreenMode(savedScreenMode_);
    SetDisplayStart(0);
  }

  // Lets a frame's time pass, then looks.
  static void LookAfterAFrame() {
    platform::Delay(20);
    window.Look();
  }

 private:
  std::string savedIssue_;
  Settings savedSettings_;
  uint16_t savedScreenMode_ = kContentsScreen;
};

TEST_F(WindowPresentsTest, EveryVisibleChangeIsPresentedOnceAndAnIdleWaitNotAtAll) {
  SetScreenMode(kArticleScreen);
  struct Step {
    const char* what;
    std::function<void()> act;
    int presents;
  } steps[] = {
      {"a colour of the table", [] { SetPaletteEntry(200, 10, 20, 30); }, 1},
      {"the same colour written again", [] { SetPaletteEntry(200, 10, 20, 30); }, 0},
      {"the display start", [] { SetDisplayStart(480); }, 1},
      {"the display start set where it is", [] { SetDisplayStart(480); }, 0},
      {"the pointer moved", [] {
         platform::host::HostMouseMotion(7, 5);
         PollMouse();
       }, 1},
      {"an idle wait on an article page", &IdleWait, 0},
  };
  for (const Step& step : steps) {
    const int before = window.count;
    step.act();
    LookAfterAFrame();
    EXPECT_EQ(window.count - before, step.presents) << step.what;
  }
}

TEST_F(WindowPresentsTest, TheContentsScreensColourCyclePresentsChangedColoursAlone) {
  SetScreenMode(kContentsScreen);
  BackgroundColourSet colours;
  colours.fill(PaletteColour{40, 30, 20});
  SetBackgroundColours(colours);
  LookAfterAFrame();
  const int before = window.count;
  IdleWait();
  const int presents = window.count - before;
  EXPECT_GT(presents, static_cast<int>(kIdleTicks) / 2) << "the shadow colours pulse";
  EXPECT_LE(presents, static_cast<int>(kIdleTicks)) << "one present a cycle step at most";
  EXPECT_EQ(window.colourOnly, presents) << "nothing else changed";
}

TEST_F(WindowPresentsTest, AChangeWithinTheGapComesAtItsEnd) {
  SetPaletteEntry(201, 1, 2, 3);
  const uint64_t now = platform::NowMicros();
  window.presents.Presented(now);
  EXPECT_EQ(window.presents.NextDue(now), UINT64_MAX) << "nothing to come";
  SetPaletteEntry(201, 4, 5, 6);
  EXPECT_FALSE(window.presents.Due(now + 1000));
  const uint64_t due = window.presents.NextDue(now + 1000);
  EXPECT_GT(due, now + 1000);
  EXPECT_TRUE(window.presents.Due(due));
}

}  // namespace

// The message box: where the box lies for a text of n characters, that it
// waits for a whole key press and then leaves the screen as it was, and the
// pointer it leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "platform/host/host_input.h"
#include "tests/ui_fixture.h"
#include "ui/message_box.h"
#include "ui/ui_state.h"

namespace {

using namespace ui_testing;

class MessageBoxTest : public UiTest {
 protected:
  static inline int ticks = 0;
  static inline int seenAtTick = 0;
  static inline uint16_t boxLeft = 0;
  static inline std::vector<uint8_t> shown;  // lines 234-265 while the box waits

  // Takes a picture of the box once it is there, then presses and releases
  // a key (and gives up after a while, so that a missing box cannot hang).
  static void PressAKeyOnceTheBoxIsShown() {
    ++ticks;
    if (seenAtTick == 0 && Pixel(boxLeft, 234) == 131) {
      seenAtTick = ticks;
      shown = Area(0, 234, 640, 32);
    }
    const int pressAt = seenAtTick != 0 ? seenAtTick + 1 : 300;
    if (ticks == pressAt) platform::host::HostKey(0x1C, false, true);
    if (ticks == pressAt + 2) platform::host::HostKey(0x1C, false, false);
  }

  void SetUp() override {
    UiTest::SetUp();
    InstallKeyboardHandler();
    ResetTickCount();
    InstallTickHandler();
    SetTickWork(PressAKeyOnceTheBoxIsShown);
  }
  void TearDown() override {
    SetTickWork(nullptr);
    RemoveTickHandler();
    RemoveKeyboardHandler();
    UiTest::TearDown();
  }
};

TEST_F(MessageBoxTest, BoxIsCentredWaitsAndPutsTheScreenBack) {
  ShowContentsScreen();
  struct Case {
    std::string text;
    bool saveMode;
    int left, right;
  } cases[] = {
      {"0123456789", false, 272, 368},
      {std::string(80, 'x'), true, 4, 636},  // cut to 77 characters
  };
  for (const Case& c : cases) {
    ticks = seenAtTick = 0;
    boxLeft = static_cast<uint16_t>(c.left);
    SetSaveMode(c.saveMode);
    const std::vector<uint8_t> before = Area(0, 0, 640, 480);
    MessageBox(c.text, 68);

    ASSERT_NE(seenAtTick, 0) << c.left << ": no box";
    EXPECT_GE(ticks, seenAtTick + 3) << c.left << ": returned before the key was released";
    auto at = [](int x, int y) { return shown[(y - 234) * 640 + x]; };
    for (int y : {234, 265}) {
      EXPECT_EQ(at(c.left, y), 131) << c.left;
      EXPECT_EQ(at(c.right, y), 131) << c.left;
      EXPECT_EQ(at(c.left - 1, y), before[y * 640 + c.left - 1]) << c.left << ": box too wide";
      EXPECT_EQ(at(c.right + 1, y), before[y * 640 + c.right + 1]) << c.left << ": box too wide";
    }
    int textPixels = 0;
    for (int x = c.left + 8; x < c.left + 8 + 8 * 77 && x < c.right - 8; ++x)
      for (int y = 242; y < 258; ++y) textPixels += at(x, y) == 68;
    EXPECT_GT(textPixels, 0) << c.left << ": no text";
    for (int x = c.right - 8; x < c.right; ++x)
      for (int y = 242; y < 258; ++y)
        ASSERT_NE(at(x, y), 68) << c.left << ": text beyond " << c.right - 9;

    EXPECT_EQ(Area(0, 0, 640, 480), before) << c.left << ": the screen was not put back";
    EXPECT_EQ(Mouse().CursorShape, c.saveMode ? 5 : 1) << c.left;
  }
}

}  // namespace

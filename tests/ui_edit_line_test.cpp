// The panels' text field and buttons: what typing does to the text, the
// ways out and what each leaves as the result, the buttons of each panel's
// set, the immediate find, and the screen left under the field; and the
// button hit test with its pressed look and its wait for the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "input/cursor.h"
#include "input/input_state_writers.h"
#include "input/input_wait.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/timer_ticks.h"
#include "picture/panel_slide.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "tests/tick_script.h"
#include "tests/ui_fixture.h"
#include "ui/bottom_bar.h"
#include "ui/button_set.h"
#include "ui/edit_line.h"
#include "ui/icons.h"
#include "ui/ui_state_writers.h"

namespace {

using namespace ui_testing;

// Where each panel puts its field, and how far it slides in.
struct Panel {
  int mode;
  uint16_t lines;
  uint16_t x, y;
  int maxLength;
  uint8_t colour;
};
constexpr Panel kOptionsPanel{kEditOptions, 262, 30, 661, 36, 223};
constexpr Panel kSearchPanel{kEditSearch, 72, 24, 502, 45, 3};
constexpr Panel kFindPanel{kEditFind, 37, 28, 495, 45, 3};

// The panel's own pixels: colours no text or icon uses.
uint8_t PanelPixel(int x, int y) { return static_cast<uint8_t>(200 + (x * 3 + y * 5) % 20); }
constexpr int kPanelTop = 480, kPanelBottom = 767;

void DrawPanelPattern() {
  uint8_t* frame = platform::FrameBuffer();
  for (int y = kPanelTop; y <= kPanelBottom; ++y)
    for (int x = 0; x < 640; ++x) frame[y * 640 + x] = PanelPixel(x, y);
}

// The centre of button b of a set.
int CentreX(int set, int b) {
  const PanelButton& button = ButtonSets[set].buttons[b - 1];
  return button.x + button.width / 2;
}
int CentreY(int set, int b) {
  const PanelButton& button = ButtonSets[set].buttons[b - 1];
  return button.y + button.height / 2;
}
std::string ClickOn(int set, int b) {
  return "click left " + std::to_string(CentreX(set, b)) + " " + std::to_string(CentreY(set, b)) +
         " 3\n";
}

// Whether the button shows the icon all over (the test sheet has no
// transparent pixels).
bool ShowsIcon(const PanelButton& button, int icon) {
  const IconRect& r = IconRects[icon + kButtonSetIconBase];
  for (int y = 0; y <= r.y2 - r.y1; ++y)
    for (int x = 0; x <= r.x2 - r.x1; ++x)
      if (Pixel(button.x + x, button.y + y) != SheetPixel(r.x1 + x, r.y1 + y)) return false;
  return true;
}

class EditLineTest : public PanelTest {
 protected:
  // Opens the panel with the field's starting text, runs the field while
  // the script plays and answers its result. Whatever the way out, the
  // mouse buttons are up, the key text is empty and the field shows the
  // text it ended with, without the cursor mark, over the panel's pixels.
  std::string Run(const Panel& panel, const std::string& initial, const std::string& script,
                  const std::string& shownAfter) {
    DrawPanelPattern();
    DrawButtonSet(panel.mode);
    SlideDown(panel.lines);
    ReleaseCursor();
    ShowCursor();
    testing_support::PlayOnTicks(script);
    const std::string result =
        EditLine(panel.x, panel.y, panel.maxLength, panel.colour, initial, panel.mode);
    testing_support::FinishPlaying();
    HideCursor();

    EXPECT_FALSE(Mouse().LeftDown || Mouse().RightDown) << "returned with a button down";
    EXPECT_TRUE(Keys().LastKeyText.empty()) << "the keyboard was not emptied";
    const int cells = std::max<int>(panel.maxLength, static_cast<int>(initial.size())) + 1;
    ExpectField(panel, cells, shownAfter);
    SlideUp(panel.lines);
    return result;
  }

  // The field's rectangle shows text and the panel's pixels, and its first
  // pixel right of it the panel's own.
  static void ExpectField(const Panel& panel, int cells, const std::string& text) {
    SelectSmallFont(1);
    const uint8_t* font = SelectedSmallFont();
    int wrong = 0;
    for (int row = 0; row < 16; ++row)
      for (int column = 0; column < 8 * cells + 1; ++column) {
        const size_t cell = static_cast<size_t>(column / 8);
        const bool set = column < 8 * cells && cell < text.size() &&
                         (font[16 * static_cast<uint8_t>(text[cell]) + row] & (0x80 >> column % 8));
        const int x = panel.x + column, y = panel.y + row;
        wrong += Pixel(x, y) != (set ? panel.colour : PanelPixel(x, y));
      }
    EXPECT_EQ(wrong, 0) << "the field does not show just '" << text << "'";
  }
};

TEST_F(EditLineTest, TypingEditsTheTextWithinItsLimit) {
  const std::string fortyFive(45, 'x');
  const std::string fifty(50, 'y');
  struct Case {
    const char* what;
    std::string initial, script, result;
  } cases[] = {
      {"letters", "", "type abc\nkey Enter\n", "abc"},
      {"after the starting text", "ab", "type cd\nkey Enter\n", "abcd"},
      {"45 accepted, the 46th ignored", "", "type " + fortyFive + "z\nkey Enter\n", fortyFive},
      {"Backspace on an empty field", "", "key Backspace\ntype ab\nkey Enter\n", "ab"},
      {"Backspace drops the last", "abcdef", "key Backspace\nkey Backspace\nkey Enter\n", "abcd"},
      {"keys without a character", "",
       "type a\nkey Up\nkey F5\nkey Home\nkey Delete\nkey Tab\ntype b\nkey Enter\n", "ab"},
      {"the Hungarian letters", "", "type [{;\"\nkey Enter\n", "\x93\xA7\x82\x8F"},
      {"a long starting text kept whole", fifty, "key Backspace\ntype z\nkey Enter\n",
       std::string(49, 'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(kSearchPanel, c.initial, c.script, c.result), c.result);
    EXPECT_EQ(LastButton(), 0);
    EXPECT_TRUE(Mouse().MouseActive) << "typing hid the pointer";
  }
}

TEST_F(EditLineTest, EachWayOutLeavesItsResultAndButton) {
  const int icon3X = (ButtonRects[kSearchButton].x1 + ButtonRects[kSearchButton].x2) / 2;
  const int icon3Y = (ButtonRects[kSearchButton].y1 + ButtonRects[kSearchButton].y2) / 2;
  const std::string icon3 =
      "click left " + std::to_string(icon3X) + " " + std::to_string(icon3Y) + " 3\n";
  struct Case {
    const char* what;
    Panel panel;
    std::string script;
    bool entered;
    uint16_t button;
  } cases[] = {
      {"Enter", kSearchPanel, "key Enter\n", true, 0},
      {"Esc", kSearchPanel, "key Esc\n", false, 0},
      {"F7", kFindPanel, "key F7\n", false, 0},
      {"the right button", kSearchPanel, "click right 300 300 5\n", false, 0},
      {"toolbar icon 3", kFindPanel, icon3, false, 0},
      {"options, button 1", kOptionsPanel, ClickOn(1, 1), true, 1},
      {"options, button 2", kOptionsPanel, ClickOn(1, 2), true, 2},
      {"search, button 1", kSearchPanel, ClickOn(2, 1), false, 1},
      {"find, button 1", kFindPanel, ClickOn(3, 1), true, 1},
      {"find, button 2", kFindPanel, ClickOn(3, 2), false, 2},
      {"a click beside the buttons", kFindPanel, "click left 300 500 3\nkey Enter\n", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(c.panel, "", "type abc\n" + c.script, "abc"), c.entered ? "abc" : "");
    EXPECT_EQ(LastButton(), c.button);
  }
  // Enter on an empty field answers the same as a cancel.
  EXPECT_EQ(Run(kSearchPanel, "", "key Enter\n", ""), "");
}

// A key that opened the panel hid the pointer: the click on a button
// brings the mouse back, and the button answers once it is let go.
TEST_F(EditLineTest, AButtonAnswersAlsoWhenAKeyHidThePointerBeforeTheField) {
  struct Case {
    const char* what;
    Panel panel;
    int button;
    bool entered;
  } cases[] = {
      {"options, button 1", kOptionsPanel, 1, true},
      {"search, button 1", kSearchPanel, 1, false},
      {"find, button 2", kFindPanel, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritableMouse().MouseActive = false;
    EXPECT_EQ(Run(c.panel, "", "type abc\n" + ClickOn(c.panel.mode, c.button), "abc"),
              c.entered ? "abc" : "");
    EXPECT_EQ(LastButton(), c.button);
    EXPECT_TRUE(Mouse().MouseActive);
  }
}

TEST_F(EditLineTest, ThePendingSearchIsTakenAsEnterAtOnce) {
  QueueCommand(kCommandSearch);
  RequestImmediateReturn();
  EXPECT_EQ(Run(kFindPanel, "sz\x94veg", "", "sz\x94veg"), "sz\x94veg");
  EXPECT_EQ(Ui().PendingCommand, 0);
}

class ButtonHitTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ShowContentsScreen();
    WritableMouse().MouseActive = true;
  }
  void TearDown() override {
    SetTickWork(nullptr);
    platform::host::HostMouseButtons(0);
    PollMouse();
    RemoveTickHandler();
    UiTest::TearDown();
  }
};

TEST_F(ButtonHitTest, APressCountsStrictlyInsideAndShowsThePressedIcon) {
  struct Case {
    int set;
    int16_t x, y;
    bool left;
    uint16_t result;
  } cases[] = {
      {3, 476, 486, true, 1}, {3, 475, 499, true, 0}, {3, 538, 499, true, 1},
      {3, 539, 499, true, 0}, {3, 507, 485, true, 0}, {3, 507, 513, true, 1},
      {3, 507, 514, true, 0}, {3, 584, 499, true, 2}, {3, 584, 499, false, 0},
      {2, 581, 515, true, 1}, {2, 550, 515, true, 0}, {1, 509, 684, true, 1},
      {1, 584, 684, true, 2}, {1, 584, 600, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set << " at " << c.x << ", " << c.y);
    DrawPanelPattern();
    DrawButtonSet(c.set);
    WritableMouse().DrawX = c.x;
    WritableMouse().DrawY = c.y;
    WritableMouse().LeftDown = c.left;
    EXPECT_EQ(ButtonHit(c.set), c.result);
    const ButtonSet& set = ButtonSets[c.set];
    for (int b = 1; b <= set.count; ++b) {
      const PanelButton& button = set.buttons[b - 1];
      EXPECT_TRUE(ShowsIcon(button, b == c.result ? button.pressedIcon : button.normalIcon))
          << "button " << b;
    }
  }
}

// The pointer moves on while the button is held; the hit is answered once
// the button is let go.
TEST_F(ButtonHitTest, WaitsForTheReleaseWithThePointerFollowing) {
  InitMouse();
  InstallTickHandler();
  DrawPanelPattern();
  DrawButtonSet(3);
  SlideDown(kFindPanel.lines);
  ReleaseCursor();
  ShowCursor();
  const int x = CentreX(3, 2), y = CentreY(3, 2);
  platform::host::HostMouseMoveTo(x, y);
  platform::host::HostMouseButtons(1);
  PollMouse();
  ASSERT_TRUE(Mouse().LeftDown);
  ASSERT_EQ(Mouse().DrawX, x);
  static int ticks;
  ticks = 0;
  SetTickWork([] {
    ++ticks;
    if (ticks == 4) platform::host::HostMouseMoveTo(100, 400);
    if (ticks == 8) platform::host::HostMouseButtons(0);
  });

  EXPECT_EQ(ButtonHit(3), 2);
  EXPECT_GE(ticks, 8) << "answered before the release";
  EXPECT_FALSE(Mouse().LeftDown);
  EXPECT_EQ(Mouse().DrawX, 100) << "the pointer stood still while the button was held";
  EXPECT_EQ(Mouse().DrawY, 400);
  HideCursor();
  SlideUp(kFindPanel.lines);
}

}  // namespace

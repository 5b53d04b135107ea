// The input wait: keys from the keyboard handler turned into key text with
// the modifiers, auto-repeat timing, mouse events, the idle refresh, the
// exit key and the music and CD keys.
#include "input/input_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/screen_mode.h"
#include "input/input_state_writers.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/timer_ticks.h"
#include "platform/host/host_input.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "sound/hotkeys.h"
#include "tests/test_platform.h"
#include "ui/ui_state_writers.h"

namespace {

using platform::host::HostKey;

struct KeyEvent {
  uint8_t make;
  bool extended;
  bool pressed;
};
KeyEvent Down(uint8_t make, bool extended = false) { return {make, extended, true}; }
KeyEvent Up(uint8_t make, bool extended = false) { return {make, extended, false}; }

constexpr uint8_t kLeftShift = 0x2A, kRightShift = 0x36, kAlt = 0x38, kCtrl = 0x1D;

// Work done by the tick handler at given ticks, counted from the start of
// the test. After the deadline every wait returns at once, so that a
// missing key fails the test instead of hanging it.
uint32_t ticks = 0;
uint32_t deadline = 0;
std::vector<std::pair<uint32_t, std::function<void()>>> schedule;

void RunSchedule() {
  ++ticks;
  for (const auto& [tick, work] : schedule)
    if (tick == ticks) work();
  if (ticks >= deadline) RequestImmediateReturn();
}

void At(uint32_t tick, KeyEvent key) {
  schedule.emplace_back(tick, [key] { HostKey(key.make, key.extended, key.pressed); });
}

// Reads until the keyboard has delivered everything, through ReadScan so
// that it sees every release of a modifier.
void Drain() {
  do ReadScan();
  while (Keys().keyChanged);
}

class InputWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    savedSettings_ = CurrentSettings();
    savedScreenMode_ = ScreenMode();
    SetScreenMode(kArticleScreen);
    InstallKeyboardHandler();
    InstallTickHandler();
    Drain();
    WritableMouse().MouseActive = false;  // keyboard only, unless a test starts the mouse
    WritableMouse().PollActive = true;
    RequestImmediateReturn();
    WaitInput(false);  // notes the pointer position
    WritableKeys().repeatState = 0;
    ClearAutoOpenRequest();
    ticks = 0;
    deadline = 60;
    schedule.clear();
    SetTickWork(&RunSchedule);
  }

  void TearDown() override {
    SetTickWork(nullptr);
    for (uint8_t modifier : {kLeftShift, kRightShift, kAlt, kCtrl}) {
      HostKey(modifier, false, false);
      HostKey(modifier, true, false);
    }
    Drain();
    RemoveKeyboardHandler();
    RemoveTickHandler();
    WritableMouse().MouseActive = false;
    WritableMouse().PollActive = true;
    WritableSettings() = savedSettings_;
    SetScreenMode(savedScreenMode_);
    WritableUi() = {};
  }

  // Presses and releases as listed, waits for the input and answers the
  // key text; then lets go of every key still held.
  static std::string TypeAndWait(const std::vector<KeyEvent>& keys) {
    for (const KeyEvent& key : keys) HostKey(key.make, key.extended, key.pressed);
    WaitInput(false);
    std::string text = Keys().LastKeyText;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
      if (key->pressed) HostKey(key->make, key->extended, false);
    Drain();
    WritableKeys().repeatState = 0;
    return text;
  }

  // Waits count times for held keys; answers the tick of each key text and
  // the texts.
  static std::vector<std::pair<uint32_t, std::string>> Collect(int count) {
    std::vector<std::pair<uint32_t, std::string>> seen;
    while (static_cast<int>(seen.size()) < count && ticks < deadline) {
      WaitInput(false);
      if (!Keys().LastKeyText.empty()) seen.emplace_back(ticks, Keys().LastKeyText);
    }
    return seen;
  }

 private:
  Settings savedSettings_;
  uint16_t savedScreenMode_ = 1;
};

TEST_F(InputWaitTest, KeysWithBothShiftKeysAltGrAndTheCursorBlock) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> keys;
    std::string text;
  } cases[] = {
      {"0", {Down(0x0B)}, "\x94"},
      {"left Shift 0", {Down(kLeftShift), Down(0x0B)}, "\x99"},
      {"right Shift, key right of 0", {Down(kRightShift), Down(0x0C)}, "\x9A"},
      {"one Shift let go while the other is held",
       {Down(kLeftShift), Down(kRightShift), Up(kLeftShift), Down(0x0B)}, "\x99"},
      {"Shift let go before the key", {Down(kLeftShift), Up(kLeftShift), Down(0x0B)}, "\x94"},
      {"Shift A", {Down(kRightShift), Down(0x1E)}, "A"},
      {"AltGr acts as Alt: the plain character", {Down(kAlt, true), Down(0x1A)}, "["},
      {"AltGr let go", {Down(kAlt, true), Up(kAlt, true), Down(0x0B)}, "\x94"},
      {"Up of the cursor block reads as the keypad's", {Down(0x48, true)}, std::string{'\0', 'H'}},
      {"Up of the keypad", {Down(0x48)}, std::string{'\0', 'H'}},
      {"Alt 1 is a CD key and leaves no text", {Down(kAlt), Down(0x02)}, ""},
      {"right Ctrl 0 is a CD key too", {Down(kCtrl, true), Down(0x0B)}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypeAndWait(c.keys), c.text) << c.name;
    EXPECT_FALSE(Keys().shiftDown || Keys().altDown || Keys().ctrlDown)
        << c.name << ": a modifier stuck";
  }
}

// A held key: one key text at once, the next after more than 5 ticks, then
// one at every tick; the cursor block's keys (behind their E0h prefix) alike.
TEST_F(InputWaitTest, HeldKeyRepeatsAfterTheDelayThenEveryTick) {
  struct Case {
    KeyEvent key;
    std::string text;
  } cases[] = {{Down(0x1E), "a"}, {Down(0x48, true), std::string{'\0', 'H'}}};
  for (const Case& c : cases) {
    ticks = 0;
    schedule.clear();
    At(2, c.key);
    At(50, Up(c.key.make, c.key.extended));
    auto seen = Collect(5);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].first, 2u) << "the first at once";
    EXPECT_GT(seen[1].first - seen[0].first, 5u);
    EXPECT_LE(seen[1].first - seen[0].first, 7u);
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i].first - seen[i - 1].first, 1u);
    for (const auto& [tick, text] : seen) EXPECT_EQ(text, c.text);
    while (ticks < 52) WaitInput(false);  // past the release
    Drain();
    WritableKeys().repeatState = 0;
  }
}

TEST_F(InputWaitTest, SecondKeyDuringTheRepeatDelayIsReportedAtOnce) {
  At(2, Down(0x1E));
  At(4, Down(0x30));
  At(30, Up(0x30));
  At(30, Up(0x1E));
  auto seen = Collect(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(2u, std::string("a")));
  EXPECT_EQ(seen[1].second, "b");
  EXPECT_LE(seen[1].first, 5u);
}

// A key pressed while another is held or at the instant it is let go is a
// new key: reported once at once, and repeated only after the full delay.
TEST_F(InputWaitTest, NextKeyStartsItsOwnRepeatDelay) {
  struct Case {
    const char* name;
    uint32_t firstReleased;
  } cases[] = {{"pressed as the first is let go", 3}, {"pressed while the first is held", 30}};
  for (const Case& c : cases) {
    ticks = 0;
    schedule.clear();
    At(2, Down(0x1E));
    At(c.firstReleased, Up(0x1E));
    At(3, Down(0x30));
    At(30, Up(0x30));
    auto seen = Collect(3);
    ASSERT_EQ(seen.size(), 3u) << c.name;
    EXPECT_EQ(seen[0], std::make_pair(2u, std::string("a"))) << c.name;
    EXPECT_EQ(seen[1], std::make_pair(3u, std::string("b"))) << c.name;
    EXPECT_EQ(seen[2].second, "b") << c.name;
    EXPECT_GT(seen[2].first - seen[1].first, 5u) << c.name << ": repeated before the delay";
    while (ticks < 32) WaitInput(false);
    Drain();
    WritableKeys().repeatState = 0;
  }
}

TEST_F(InputWaitTest, KeyPressedAndReleasedBetweenTwoPollsIsNotLost) {
  At(2, Down(0x1E));
  At(2, Up(0x1E));
  At(2, Down(0x30));
  At(2, Up(0x30));
  auto seen = Collect(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].second, "a");
  EXPECT_EQ(seen[1].second, "b");
}

// After a key the pointer rests; moving the mouse brings it back and ends
// the wait with no key text.
TEST_F(InputWaitTest, MouseMotionEndsTheWaitWithEmptyKeyText) {
  InitMouse();
  RequestImmediateReturn();
  WaitInput(false);  // notes the pointer where InitMouse put it
  At(2, Down(0x1E));
  At(3, Up(0x1E));
  schedule.emplace_back(6, [] { platform::host::HostMouseMotion(7, 3); });
  WaitInput(false);
  ASSERT_EQ(Keys().LastKeyText, "a");
  EXPECT_FALSE(Mouse().MouseActive);
  WaitInput(false);
  EXPECT_EQ(Keys().LastKeyText, "");
  EXPECT_EQ(Keys().keyScanCode, kNoKey);
  EXPECT_LT(ticks, deadline);
  EXPECT_TRUE(Mouse().MouseActive);
  EXPECT_EQ(Mouse().MouseX, 7);
  EXPECT_EQ(Mouse().MouseY, 3);
}

TEST_F(InputWaitTest, IdleRefreshOnlyOnTheContentsScreensSectionListWithAutoRefresh) {
  struct Case {
    const char* name;
    bool allowed;
    bool autoRefresh;
    ListFocus focus;
    bool raised;
  } cases[] = {
      {"allowed", true, true, ListFocus::SectionList, true},
      {"not allowed by the caller", false, true, ListFocus::SectionList, false},
      {"Auto_Refresh off", true, false, ListFocus::SectionList, false},
      {"article list focused", true, true, ListFocus::ArticleList, false},
  };
  SetScreenMode(kContentsScreen);
  for (const Case& c : cases) {
    WritableSettings().Auto_Refresh = c.autoRefresh;
    MoveFocusTo(c.focus);
    ClearAutoOpenRequest();
    ticks = 0;
    deadline = 20;
    WaitInput(c.allowed);
    EXPECT_EQ(Keys().autoOpenRequested, c.raised) << c.name;
    EXPECT_EQ(Keys().LastKeyText, "") << c.name;
    if (c.raised) {
      EXPECT_EQ(ticks, 7u) << c.name << ": after more than 6 ticks";
    }
  }
}

TEST_F(InputWaitTest, AltXAndCtrlAltDelEndTheProgram) {
  // Without the closing show, as when a saved state failed to load.
  BeginRestoringState();
  WritableSettings().activeSoundDevice = 4;
  const std::vector<KeyEvent> exits[] = {
      {Down(kAlt), Down(0x2D)},
      {Down(kCtrl), Down(kAlt), Down(0x53, true)},
      {Down(kCtrl, true), Down(kAlt, true), Down(0x53)},
  };
  for (const std::vector<KeyEvent>& keys : exits) {
    InstallKeyboardHandler();  // the exit gave both handlers back
    InstallTickHandler();
    Drain();
    for (const KeyEvent& key : keys) HostKey(key.make, key.extended, key.pressed);
    EXPECT_EQ(testing_support::RunUntilExit([] { WaitInput(false); }), 0);
    for (const KeyEvent& key : keys) HostKey(key.make, key.extended, false);
    Drain();
    WritableKeys().repeatState = 0;
  }
  EndRestoringState();
}

// F9 ... F12 and the music panel's commands 10 ... 13: carried out (the
// command cleared) unless music is off for the run.
TEST_F(InputWaitTest, MusicKeysDoNothingWithSoundDevice4) {
  constexpr uint16_t kUnrelated = 99;
  struct Case {
    uint8_t scan;
    uint16_t pending;
  } cases[] = {{0x43, kUnrelated}, {0x44, kUnrelated}, {0x57, kUnrelated}, {0x58, kUnrelated},
               {kNoKey, 10},       {kNoKey, 11},       {kNoKey, 12},       {kNoKey, 13}};
  for (int16_t device : {0, 4}) {
    WritableSettings().activeSoundDevice = device;
    for (const Case& c : cases) {
      QueueCommand(c.pending);
      RunHotkeys(c.scan);
      EXPECT_EQ(Ui().PendingCommand, device == 4 ? c.pending : 0)
          << "device " << device << " scan " << int(c.scan) << " command " << c.pending;
    }
  }
  // A command left by the panel is carried out by the next wait.
  WritableSettings().activeSoundDevice = 0;
  QueueCommand(12);
  RequestImmediateReturn();
  WaitInput(false);
  EXPECT_EQ(Ui().PendingCommand, 0);
}

TEST_F(InputWaitTest, CdKeysLeaveNoKeyText) {
  struct Case {
    uint8_t scan;
    bool alt, ctrl;
    bool used;
  } cases[] = {
      {0x02, true, false, true},  {0x0B, true, false, true},   // Alt 1, Alt 0
      {0x0A, false, true, true},  {0x0B, false, true, true},   // Ctrl 9, Ctrl 0
      {0x1F, true, false, true},                               // Alt S
      {0x1F, false, true, false}, {0x02, false, false, false},
      {0x0C, true, false, false},
  };
  for (const Case& c : cases) {
    WritableKeys().altDown = c.alt;
    WritableKeys().ctrlDown = c.ctrl;
    WritableKeys().LastKeyText = "k";
    RunHotkeys(c.scan);
    EXPECT_EQ(Keys().LastKeyText.empty(), c.used) << "scan " << int(c.scan);
  }
  WritableKeys().altDown = WritableKeys().ctrlDown = false;
}

}  // namespace

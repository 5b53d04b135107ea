// The setup program and its sound configuration screen, driven by BIOS
// keys injected into the headless platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "input/keyboard_handler.h"
#include "platform/console.h"
#include "platform/host/host_input.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "settings/console_window.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "settings/setup_program.h"
#include "settings/sound_config_screen.h"
#include "tests/settings_fixture.h"
#include "tests/test_platform.h"

namespace {

using namespace settings_testing;
using testing_support::ReadFile;
using testing_support::RunUntilExit;

// Keyboard make codes, sent as raw key events. The four arrows share theirs with numeric keypad
// keys, so the code alone does not tell them apart.
constexpr uint8_t kEsc = 0x01, kEnter = 0x1C, kBackspace = 0x0E;
constexpr uint8_t kUp = 0x48, kDown = 0x50, kLeft = 0x4B, kRight = 0x4D;

// The make code of a digit key.
uint8_t Digit(int d) { return static_cast<uint8_t>(d == 0 ? 0x0B : 0x01 + d); }

// Sends the press and then the release. The extended flag marks the arrows as the separate cursor
// keys rather than the keypad ones.
void Press(uint8_t make) {
  bool extended = make == kUp || make == kDown || make == kLeft || make == kRight;
  platform::host::HostKey(make, extended, true);
  platform::host::HostKey(make, extended, false);
}

// The whole sequence is queued before the screen under test starts, so a test must list each key
// that screen will need, up to the one that ends it.
void Press(const std::vector<uint8_t>& makes) {
  for (uint8_t make : makes) Press(make);
}

class SetupTest : public SettingsTest {
 protected:
  // With no keyboard handler installed the keys stay available to the BIOS-style reads. The flush
  // drops what an earlier test left unread, which would otherwise be taken as this test's first
  // keys.
  void SetUp() override {
    SettingsTest::SetUp();
    platform::SetKeyboardHandler(nullptr);
    FlushKeyboard();
  }
  // A test may end with keys unread, such as the Esc that a valid settings file makes unnecessary.
  void TearDown() override {
    FlushKeyboard();
    SettingsTest::TearDown();
  }
  // Runs the setup for an IssueFile in the test's directory.
  std::optional<int> RunSetupHere() {
    // The issue path lies in the temporary directory because the setup takes its program directory
    // from it. The result is nullopt when the setup returns and the exit code when it ends the
    // run, as cancelling does with 0.
    std::string issue = dir + "taviron4";
    return RunUntilExit([&] { RunSetupFor(issue); });
  }
};

TEST_F(SetupTest, ConfirmingWritesTheChosenSoundValuesAndDefaultsForTheRest) {
  Press(kEnter);
  // Taken before the run, so the difference covers the wipe: 1.3 s is 1300000 microseconds.
  uint64_t start = platform::NowMicros();
  ASSERT_EQ(RunSetupHere(), std::nullopt);
  EXPECT_TRUE(Flags().setupRanThisStart);
  EXPECT_EQ(ProgramDirectory(), dir);
  EXPECT_GE(platform::NowMicros() - start, 1300000u) << "the wipe's steps wait 1.3 s in all";
  for (int row = 1; row <= platform::kConsoleRows; ++row) {
    EXPECT_EQ(RowBytes(row), "") << "row " << row;
    for (int column = 1; column <= platform::kConsoleColumns; ++column)
      ASSERT_EQ(AttributeAt(column, row), 0x07) << column << "," << row;
  }
  EXPECT_TRUE(platform::ConsoleCursorVisible());
  EXPECT_EQ(platform::ConsoleAttribute(), 0x07);
  EXPECT_EQ(CurrentSettings().activeSoundDevice, kHostAudioDevice);
  EXPECT_EQ(CurrentSettings().outputMode, 10);
  EXPECT_TRUE(CurrentSettings().Sound_Device_Stereo_Mode);

  ASSERT_TRUE(std::filesystem::exists(FilePath()));
  // The expected file is made by SaveSettings itself from default settings plus the sound values.
  // Both saves go to the same path, so the setup's bytes must be read into actual before the
  // second one overwrites them.
  Settings written;
  written.Sound_Device_Number = kHostAudioDevice;
  written.Sound_Device_Port = 544;
  written.Sound_Device_Irq = 7;
  written.Sound_Device_Dma = 1;
  written.Sound_Device_Mixing_Rate = 44100;
  written.outputMode = 10;
  std::string actual = ReadFile(FilePath());
  WritableSettings() = written;
  SaveSettings();
  EXPECT_EQ(actual, ReadFile(FilePath()));
}

// The file holds volume 20, and reading back the default 32 shows that the old values were not
// carried over.
TEST_F(SetupTest, ASetupArgumentRewritesAValidFileWithTheDefaults) {
  WriteSettings(With(ValidLines(), "Music_Volume=", "Music_Volume=20"));
  platform::SetProgramArguments({"taviron4", "/setup"});
  Press({kRight, kEnter});  // no sound card
  ASSERT_EQ(RunSetupHere(), std::nullopt);
  platform::SetProgramArguments({"taviron4"});
  ASSERT_TRUE(LoadSettings());
  EXPECT_EQ(CurrentSettings().Music_Volume, 32);
  EXPECT_EQ(CurrentSettings().Sound_Device_Number, kNoSoundCard);
  EXPECT_EQ(CurrentSettings().activeSoundDevice, kNoSoundCard);
}

TEST_F(SetupTest, AValidFileIsLoadedWithoutTheChooser) {
  WriteSettings(With(ValidLines(), "Music_Volume=", "Music_Volume=20"));
  Press(kEsc);  // would cancel if the chooser came up
  // Set beforehand so that the false expected below proves the run cleared the flag, not that it
  // was never set.
  WritableRunFlags().setupRanThisStart = true;
  ASSERT_EQ(RunSetupHere(), std::nullopt);
  EXPECT_FALSE(Flags().setupRanThisStart);
  EXPECT_EQ(CurrentSettings().Music_Volume, 20);
}

TEST_F(SetupTest, CancellingWritesNothingAndSaysSo) {
  Press(kEsc);
  ASSERT_EQ(RunSetupHere(), 0);
  EXPECT_FALSE(std::filesystem::exists(FilePath()));
  EXPECT_EQ(RowBytes(1), "A TAVIRON SETUP megszak\xA1tva...");
  EXPECT_EQ(AttributeAt(1, 1), 0x07);
  for (int row = 2; row <= platform::kConsoleRows; ++row) EXPECT_EQ(RowBytes(row), "");
  EXPECT_EQ(platform::ConsoleCursorRow(), 2);
}

// The cursor starts on the device line and each Down moves one line. From the DMA line two Ups
// reach the port, where Right adds 16: 536 becomes 552.
TEST_F(SetupTest, TheChooserEditsEveryValue) {
  Press({kDown, kLeft,                           // 22050 Hz
         kDown, kRight,                          // mono
         kDown, kLeft,                           // 8-bit
         kDown, Digit(5), Digit(3), Digit(6),    // port 536
         kDown, Digit(1), Digit(9),              // IRQ 19 is too high: 9
         kDown, Digit(9), Digit(3), kBackspace,  // DMA 9 is too high, 3, erased: 0
         kUp,   kUp,      kRight,                // port 552
         kEnter});
  std::optional<SoundConfiguration> chosen = RunSoundConfigScreen();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->device, kHostAudioDevice);
  EXPECT_EQ(chosen->mixingRate, 22050);
  EXPECT_EQ(chosen->outputMode, 5);
  EXPECT_EQ(chosen->port, 552);
  EXPECT_EQ(chosen->irq, 9);
  EXPECT_EQ(chosen->dma, 0);
}

TEST_F(SetupTest, WithoutASoundCardOnlyTheDeviceLineCanBeChosen) {
  // Right selects no sound card. Both Downs then leave the cursor on the device line, and the 5
  // changes nothing.
  Press({kRight, kDown, kDown, Digit(5), kEsc});
  EXPECT_EQ(RunSoundConfigScreen(), std::nullopt);
  // The screen as left: the framed window with its title and the lines.
  EXPECT_EQ(AttributeAt(14, 6), 0x1F);
  // Offset 13 is column 14, the frame's left edge. The 54 bytes are two corners, 14 and 15 line
  // characters and the 23-byte title, so the frame ends at column 67.
  EXPECT_EQ(RowBytes(6).substr(13, 54), "\xDA" + std::string(14, '\xC4') +
                                            " Hangk\xA0rtya be\xA0ll\xA1t\xA0sa " +
                                            std::string(15, '\xC4') + "\xBF");
  std::string device = RowBytes(8);
  EXPECT_NE(device.find("Hangk\xA0rtya"), std::string::npos);
  EXPECT_NE(device.find("\x11 Nincs hangk\xA0rtya \x10"), std::string::npos);
  EXPECT_EQ(AttributeAt(17, 8), 0x1F) << "the chosen line";
  for (int row = 9; row <= 14; ++row) EXPECT_EQ(AttributeAt(17, row), 0x18) << "dimmed " << row;
  EXPECT_NE(RowBytes(12).find("544 (220h)"), std::string::npos) << "the port stays";

  // The screen opens with the card selected again, so the first Right removes it, the Down is
  // ignored and the second Right restores it. Only then does Down reach the mixing rate.
  Press({kRight, kDown, kRight, kDown, kLeft, kEnter});  // the card back, then 22050 Hz
  std::optional<SoundConfiguration> chosen = RunSoundConfigScreen();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->device, kHostAudioDevice);
  EXPECT_EQ(chosen->mixingRate, 22050);
}

TEST_F(SetupTest, ATextWindowHasAFrameAndAShadowThatKeepsTheCharacters) {
  // A filled background shows whether the shadow changes only the attribute: shaded cells must
  // keep 0xB1 while 0x07 turns to 0x08.
  for (int row = 1; row <= platform::kConsoleRows; ++row)
    for (int column = 1; column <= platform::kConsoleColumns; ++column)
      platform::ConsolePutCell(column, row, platform::Cell{0xB1, 0x07});
  // The frame spans columns 3 to 77 and rows 2 to 4. Writing then starts inside it, so "Hi" lands
  // at column 4, row 3. The shadow lies two columns right and one row down, which leaves 78,2 and
  // 4,5 untouched.
  DrawTextWindow(3, 2, 77, 4);
  platform::ConsoleWrite("Hi");
  struct Case {
    int column, row;
    uint8_t character, attribute;
  } cases[] = {
      {3, 2, 0xDA, 0x1F},  {77, 2, 0xBF, 0x1F}, {3, 4, 0xC0, 0x1F},  {77, 4, 0xD9, 0x1F},
      {4, 2, 0xC4, 0x1F},  {76, 4, 0xC4, 0x1F}, {3, 3, 0xB3, 0x1F},  {77, 3, 0xB3, 0x1F},
      {4, 3, 'H', 0x17},   {5, 3, 'i', 0x17},   {6, 3, ' ', 0x10},   {76, 3, ' ', 0x10},
      {78, 2, 0xB1, 0x07}, {78, 3, 0xB1, 0x08}, {79, 5, 0xB1, 0x08}, {80, 3, 0xB1, 0x07},
      {5, 5, 0xB1, 0x08},  {4, 5, 0xB1, 0x07},  {2, 3, 0xB1, 0x07},
  };
  for (const Case& c : cases) {
    platform::Cell cell = platform::ConsoleGetCell(c.column, c.row);
    EXPECT_EQ(cell.character, c.character) << c.column << "," << c.row;
    EXPECT_EQ(cell.attribute, c.attribute) << c.column << "," << c.row;
  }
  // Gives the whole screen back as the writing area, since the console outlives this test.
  platform::ConsoleWindow(1, 1, platform::kConsoleColumns, platform::kConsoleRows);
}

}  // namespace

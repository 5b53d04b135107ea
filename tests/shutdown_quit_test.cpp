// The exits in-process: the normal quit's banner, closing animation and
// prompt on the text screen, the boss key's directory, and the sound-error
// exit, each giving the machine back.
#include "input/quit_handler.h"
#include "kernel/quit.h"

#include <gtest/gtest.h>

#include <string>

#include "content/extended_store.h"
#include "input/keyboard_handler.h"
#include "kernel/startup.h"
#include "picture/text_animation.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "sound/sound_error.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"

namespace {

using content_testing::RowBytes;

// Each test on this fixture starts from a loaded issue with the keyboard handler installed, so
// that a quit has something real to give back.
class ShutdownTest : public content_testing::ContentLoadTest {
 protected:
  void SetUp() override {
    ContentLoadTest::SetUp();
    platform::CurrentDirectory(startDirectory);
    IssueContents contents = testing_support::SmallIssue();
    // File numbers count from 1 and the vector from 0, so after this resize the closing animation
    // sits in the last slot.
    contents.files.resize(kClosingAnimation);
    // The bytes 7F and Y set a colour and take no cell on the screen: the normal quit is expected
    // to show yellow text starting at the V.
    const std::string closing = "\x7FYViszl\xA0t\xA0sra!\r\n";
    contents.files[kClosingAnimation - 1].assign(closing.begin(), closing.end());
    ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
    InstallKeyboardHandler();
  }
  void TearDown() override {
    // The working directory belongs to the whole process and the boss-key tests move it, so it
    // goes back before the next test.
    platform::ChangeDirectory(startDirectory);
    ClearSoundError();
    RemoveKeyboardHandler();
    ContentLoadTest::TearDown();
  }

  // Expects the machine given back: the store, the buffers, the keyboard.
  static void ExpectGivenBack() {
    EXPECT_EQ(BlockHandle(1), 0) << "the ExtendedStore is released";
    EXPECT_FALSE(platform::KeyboardHandlerInstalled());
  }

  // The directory the boss-key quit ends in with this Boss_Key_Dir.
  static std::string BossKeyEndsIn(const std::string& setting) {
    WritableSettings().Boss_Key_Dir = setting;
    // Quit ends the run; RunUntilExit turns that into an exit code, so the directory can still be
    // read here afterwards.
    EXPECT_EQ(testing_support::RunUntilExit([] { Quit(true); }), 0);
    std::string directory;
    platform::CurrentDirectory(directory);
    return directory;
  }

  std::string startDirectory;
};

TEST_F(ShutdownTest, TheNormalQuitEndsWithTheBannerTheAnimationAndAPrompt) {
  EXPECT_EQ(testing_support::RunUntilExit([] { Quit(false); }), 0);
  // RowBytes gives a row without its trailing blanks, so the expected banner is cut after its last
  // non-space character.
  EXPECT_EQ(RowBytes(1), BannerText().substr(0, BannerText().find_last_not_of(' ') + 1));
  EXPECT_EQ(platform::ConsoleGetCell(1, 1).attribute, 0x20) << "black on green";
  EXPECT_EQ(RowBytes(3), "Viszl\xA0t\xA0sra!");
  // The low four bits hold the text colour; the mask keeps the background out of the comparison.
  EXPECT_EQ(platform::ConsoleGetCell(1, 3).attribute & 0x0F, platform::kYellow);
  EXPECT_EQ(RowBytes(24), PromptLine(startDirectory)) << "after an empty line below the animation";
  EXPECT_EQ(platform::ConsoleCursorRow(), 25) << "the shell's own prompt follows below";
  EXPECT_EQ(platform::ConsoleCursorColumn(), 1);
  ExpectGivenBack();
}

TEST(ShutdownPrompt, ThePromptShowsTheDirectoryWithAnAngleBracket) {
  // The closing slash gives way to the bracket, but the root keeps its slash, having nothing else
  // to show.
  EXPECT_EQ(PromptLine("/home/olvaso/magazin/"), "/home/olvaso/magazin>");
  EXPECT_EQ(PromptLine("/"), "/>");
}

TEST_F(ShutdownTest, TheBossKeyEndsInItsDirectoryAtOnce) {
  const std::string boss = testing_support::MakeTempDir();
  EXPECT_EQ(BossKeyEndsIn(boss), boss);
  EXPECT_EQ(RowBytes(1), "") << "no banner";
  EXPECT_EQ(RowBytes(3), "") << "no animation";
  ExpectGivenBack();
}

TEST_F(ShutdownTest, TheBossKeyEndsInTheRootWhenItsDirectoryIsMissing) {
  // The name is added to a freshly made directory, so it cannot exist there.
  EXPECT_EQ(BossKeyEndsIn(testing_support::MakeTempDir() + "nincs-ilyen"), "/");
}

TEST_F(ShutdownTest, ASoundErrorEndsTheRunOnlyWhenRaised) {
  // Without an error this call must return to the test; after RaiseSoundError the same call ends
  // the run, with exit code 0.
  CheckSoundError();
  EXPECT_NE(BlockHandle(1), 0) << "nothing happens without an error";
  RaiseSoundError();
  EXPECT_EQ(testing_support::RunUntilExit([] { CheckSoundError(); }), 0);
  ExpectGivenBack();
  EXPECT_TRUE(platform::ConsoleCursorVisible());
}

}  // namespace

// The options panel in-process, where the test sets what a run cannot
// reach: the page-turn box of a small video card with the effect on, and
// what the settings and the CD player hold once the panel has closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/screen.h"
#include "picture/page_turn.h"
#include "picture/page_turn_options.h"
#include "platform/host/video_state.h"
#include "settings/options/options_screen.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "sound/cd_player.h"
#include "tests/lbm_fixture.h"
#include "tests/test_platform.h"
#include "tests/tick_script.h"
#include "tests/ui_fixture.h"

namespace {

class OptionsPanelTest : public ui_testing::PanelTest {
 protected:
  IssueContents Issue() const override {
    // Picture 10, the panel, as one flat colour.
    IssueContents issue = PanelTest::Issue();
    issue.files[9] = lbm_testing::Encoded(640, 262, std::vector<uint8_t>(640 * 262, 44),
                                          std::vector<uint8_t>(768, 20));
    return issue;
  }
  void SetUp() override {
    PanelTest::SetUp();
    SetProgramDirectory(testing_support::MakeTempDir());
  }
  void TearDown() override {
    platform::host::video.bigMemory = true;
    PanelTest::TearDown();
  }

  // Opens the panel and runs it while the script plays.
  static void RunPanel(const std::string& script) {
    testing_support::PlayOnTicks(script);
    OptionsScreen();
    testing_support::FinishPlaying();
  }
  // A video card without the 1 MB mode, the screen built on it again.
  void UseSmallVideoCard() {
    platform::host::video.bigMemory = false;
    InitGraphics(1);
    StartPanelInput();
    ASSERT_FALSE(BigVideoMemory());
  }
};

// The effect can be on without 1 MB only where the start-up did not switch
// it off; its key leaves the box either way (the demo's run shows the
// message and the click, tests/options_screen_test.cpp).
TEST_F(OptionsPanelTest, WithoutBigVideoMemoryThePageTurnBoxKeepsEitherState) {
  UseSmallVideoCard();
  for (uint16_t turn : {1, 0}) {
    SCOPED_TRACE(turn);
    SetTurnThePage(turn);
    RunPanel("key l\nwait 3\nkey LShift\nwait 3\nkey Esc\n");
    EXPECT_EQ(CurrentSettings().Turn_The_Page, turn);
  }
}

TEST_F(OptionsPanelTest, ClosingTakesTheSwitchesIntoTheRunWithoutWritingTheFile) {
  TakeAutoPlaySetting();
  ASSERT_TRUE(CdPlayer().autoPlay);
  SetRevealMode(kRevealNothing);
  RunPanel("key a\nkey e\nkey d\nkey 2\nwait 2\nkey Esc\n");
  const Settings& s = CurrentSettings();
  EXPECT_FALSE(s.CD_ROM_AutoPlay);
  EXPECT_FALSE(CdPlayer().autoPlay) << "the CD player follows box 6";
  EXPECT_FALSE(s.Description_Save);
  EXPECT_FALSE(s.Turn_Over_Pages);
  EXPECT_EQ(s.Article_Save_Format, 2);
  EXPECT_EQ(PageTurn().RevealMode, kRevealWipe);
  EXPECT_FALSE(PageTurn().OptionsOpen);
  EXPECT_FALSE(std::filesystem::exists(SettingsFilePath()));
}

}  // namespace

// The music and CD panel: what it draws below the page (the music titles
// placed by their number, the track buttons of the disc, the drive's
// status line), and, on the demo issue, the music it leaves playing when
// it closes and the screen it gives back.
#include "sound/music_cd_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/issue_contents.h"
#include "graphics/screen.h"
#include "sound/cd_player.h"
#include "platform/audio.h"
#include "platform/host/cd_drive.h"
#include "sound/music_cd_panel_drawing.h"
#include "tests/cd_fixture.h"
#include "tests/lbm_fixture.h"
#include "tests/main_loop_fixture.h"
#include "tests/music_fixture.h"
#include "tests/ui_fixture.h"

namespace {

using main_loop_testing::ButtonRegion;
using main_loop_testing::CaptionRegion;
using main_loop_testing::DemoReader;
using main_loop_testing::SameRegion;
using main_loop_testing::Shot;
using ui_testing::CountColour;
using ui_testing::ExpectText;

constexpr uint8_t kPanelColour = 44;
constexpr uint16_t kTextFont = 1;

// The panel's background, picture 9: one flat colour.
std::vector<uint8_t> FlatPanel() {
  std::vector<uint8_t> pixels(640 * 140, kPanelColour);
  std::vector<uint8_t> palette(768, 20);
  return lbm_testing::Encoded(640, 140, pixels, palette);
}

class MusicCdPanelDrawing : public ui_testing::UiTest {
 protected:
  IssueContents Issue() const override {
    IssueContents issue = UiTest::Issue();
    issue.files[8] = FlatPanel();
    issue.header.MusicTitles = titles;
    return issue;
  }
  void TearDown() override {
    platform::host::CloseCdDrive();
    platform::CloseAudioOutput();
    UiTest::TearDown();
  }
  std::vector<std::string> titles{"Egy", "Kett\x93", "H\xA0rom", "Csend"};
};

// The drive as the start-up finds it, then the action.
void StartDrive(const std::string& disc, void (*action)()) {
  platform::host::ChooseCdDrive(disc == "none" ? disc : cd_testing::DiscPath(disc));
  DetectCD();
  InitCD();
  if (CdPlayer().cdDrivePresent) PollCD();
  if (action) action();
}

// Track buttons drawn: places of the three rows that show more than the
// background.
int TrackButtonsShown() {
  int shown = 0;
  for (int row = 0; row < 3; ++row)
    for (int k = 1; k <= 7; ++k)
      shown += CountColour(32 * k + 332, 490 + 32 * row, 24, 24, kPanelColour) != 24 * 24;
  return shown;
}

TEST_F(MusicCdPanelDrawing, WithoutADriveTheRightHalfShowsOnlyTheStatus) {
  ShowContentsScreen();
  StartDrive("none", nullptr);
  DrawPanel();
  ASSERT_FALSE(CdPlayer().cdDrivePresent);
  ExpectText(364, 594, "CD-ROM Status: ", kTextFont, 15);
  ExpectText(484, 594, "Drive not Ready.", kTextFont, 67);
  // The buttons' three rows and the stop button show the background only.
  EXPECT_EQ(CountColour(360, 486, 275, 100, kPanelColour), 275 * 100);
}

TEST_F(MusicCdPanelDrawing, TheStatusLineAndTheTrackButtonsFollowTheDrive) {
  struct Case {
    const char* disc;
    void (*action)();
    const char* status;
    uint8_t colour;
    int buttons;
  } cases[] = {
      {"none", nullptr, "Drive not Ready.", 67, 0},
      {"disc3", nullptr, "Ready.    ", 2, 3},
      {"disc25", nullptr, "Ready.    ", 2, 21},
      {"disc10", [] { PlayTrack(2); }, "Playing...", 2, 10},
      {"disc10", [] { PlayTrack(12); }, "Ready.    ", 2, 10},
      {"bad-cue", nullptr, "Not Ready.", 67, 0},
      {"short-bin", nullptr, "Not Ready.", 67, 0},
  };
  ShowContentsScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.disc);
    StartDrive(c.disc, c.action);
    DrawPanel();
    ExpectText(484, 594, c.status, kTextFont, c.colour);
    EXPECT_EQ(TrackButtonsShown(), c.buttons);
    StopCD();
  }
}

// Each row places its numbers on the button a little differently.
TEST_F(MusicCdPanelDrawing, TrackNumbersSitOnTheirButtons) {
  ShowContentsScreen();
  StartDrive("disc25", nullptr);
  DrawPanel();
  struct Case {
    int track, x, y;
  } cases[] = {{1, 372, 496}, {7, 564, 496}, {8, 372, 528}, {9, 404, 528},
               {10, 432, 528}, {14, 560, 528}, {15, 368, 558}, {21, 560, 558}};
  for (const Case& c : cases) ExpectText(c.x, c.y, std::to_string(c.track), kTextFont, 33);
}

// No module plays in these tests: the last entry (music off) is selected.
TEST_F(MusicCdPanelDrawing, TitlesStandTwentyLinesApartCentredOnTheirNumber) {
  ShowContentsScreen();
  DrawPanel();
  const int m = static_cast<int>(titles.size());
  for (int n = 1; n <= m; ++n)
    ExpectText(20, 20 * n + 515 - 10 * m, titles[n - 1], kTextFont, n == m ? 71 : 8);
}

// The demo's reader with sound: keys in the panel, and the module that plays
// a second after it closed.
TEST(MusicCdPanel, EnterPlaysTheChosenEntryAndTheOtherWaysOutChangeNothing) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  struct Case {
    const char* name;
    const char* input;  // with the panel open on entry 1 (module 1 plays)
    int heard;
  };
  const Case cases[] = {
      {"Enter on the last entry", "key End\nkey Enter\n", 0},
      {"Enter on entry 2", "key Down\nkey Enter\n", 2},
      {"a click on the selected entry 3", "key End\nkey Up\nclick left 100 542\n", 3},
      {"Esc", "key Down\nkey Esc\n", 1},
      {"Z", "key Down\nkey z\n", 1},
      {"the right button", "key Down\nclick right 100 400\n", 1},
      {"button 2", "key Down\nclick left 232 456\nmoveto 100 600\n", 1},
  };
  for (const Case& c : cases) {
    DemoReader reader = music_testing::ToneReader(music_testing::WithDefault(1));
    const auto run = reader.Run(std::string("wait 60\nkey z\nwait 20\n") + c.input +
                                "wait 60\naudio after\nshot closed\n");
    ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
    EXPECT_EQ(music_testing::TonePlaying(music_testing::Recorded(reader, "after")), c.heard)
        << c.name;
  }
}

TEST(MusicCdPanel, EnterOnThePlayingModuleStartsItAgainAfterItsFade) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  // Half a second of tone, then seven seconds of nothing.
  for (const char* close : {"key Enter\n", "key Esc\n"}) {
    DemoReader reader = music_testing::ToneReader(music_testing::WithDefault(1),
                                                  {music_testing::ToneModule(100, 16000, 4)});
    const auto run = reader.Run(std::string("wait 60\nkey z\nwait 20\naudio before\n") + close +
                                "wait 60\naudio after\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing_support::WavAudio before = music_testing::Recorded(reader, "before");
    const testing_support::WavAudio after = music_testing::Recorded(reader, "after");
    ASSERT_GT(after.Frames(), before.Frames());
    const bool sounds =
        after.Loudness(before.Frames(), after.Frames() - before.Frames()) > 0.01;
    EXPECT_EQ(sounds, std::string(close) == "key Enter\n") << close;
  }
}

// The rows a highlight moved over: screen rows where column 345 (right of
// every title) differs between two shots.
std::vector<int> ChangedRows(const Shot& a, const Shot& b) {
  std::vector<int> rows;
  for (int y = 0; y < a.height; ++y)
    if (a.At(345, y) != b.At(345, y)) rows.push_back(y);
  return rows;
}

// The list of M entries has its top at frame-buffer line 512 - 10 M: row r
// begins 20 r below it and is 15 lines high. With the panel open the screen shows frame-buffer
// line y at y - 140.
TEST(MusicCdPanel, TheMusicListIsPlacedByItsNumberOfEntries) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  for (int modules : {3, 1}) {
    const int m = modules + 1;
    std::vector<std::vector<uint8_t>> tones;
    for (int n = 1; n <= modules; ++n) tones.push_back(music_testing::ToneModule(100 * n));
    DemoReader reader = music_testing::ToneReader(music_testing::WithDefault(1), tones);
    const auto run = reader.Run(
        "wait 60\nkey z\nwait 20\nshot first\nkey End\nwait 3\nshot last\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<int> rows = ChangedRows(reader.ShotNamed("first"), reader.ShotNamed("last"));
    ASSERT_FALSE(rows.empty()) << m << " entries";
    const int top = 512 - 10 * m;
    EXPECT_EQ(rows.front() + 140, top + 20) << m << " entries: row 1";
    EXPECT_EQ(rows.back() + 140, top + 20 * m + 14) << m << " entries: row M";
  }
}

// Opened from the contents screen and from an article, the panel gives the
// screen back as it was, with no button left pressed.
TEST(MusicCdPanel, ClosingGivesThePageBackWithNoButtonPressed) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  const char* openings[] = {"key z\n", "click left 232 456\nmoveto 320 300\n"};
  for (const char* where : {"contents", "article"}) {
    for (const char* open : openings) {
      SCOPED_TRACE(std::string(where) + ", " + open);
      DemoReader reader;
      std::string script = "wait 40\nmoveto 320 300\n";
      if (std::string(where) == "article") script += "key Right\nwait 1\nkey Enter\nwait 20\n";
      script += std::string("shot before\n") + open + "wait 20\nshot open\nkey Esc\nwait 20\nshot after\n";
      auto run = reader.Run(script);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const Shot before = reader.ShotNamed("before"), open = reader.ShotNamed("open");
      const Shot after = reader.ShotNamed("after");
      EXPECT_FALSE(SameRegion(open, before, {0, 340, 639, 479})) << "the panel";
      EXPECT_TRUE(SameRegion(after, before, CaptionRegion()));
      for (int button = 1; button <= 10; ++button)
        EXPECT_TRUE(SameRegion(after, before, ButtonRegion(button))) << "button " << button;
    }
  }
}

}  // namespace

// The contents screen's commands on the demo issue: sections opened by
// themselves after a rest, the save mode of the article list, the pressed
// look of a button chosen from the keyboard, and the options' ways in.
#include <gtest/gtest.h>

#include <string>

#include "tests/main_loop_fixture.h"

namespace {

using main_loop_testing::ButtonRegion;
using main_loop_testing::CaptionRegion;
using main_loop_testing::DemoReader;
using main_loop_testing::ListCaptionRegion;
using main_loop_testing::MessageBoxRegion;
using main_loop_testing::Rect;
using main_loop_testing::SameRegion;
using main_loop_testing::Shot;

class MainLoopCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
};

TEST_F(MainLoopCommands, ARestingHighlightOpensItsSectionOnlyWithAutoRefresh) {
  for (bool autoRefresh : {true, false}) {
    Settings settings = main_loop_testing::QuietSettings();
    settings.Auto_Refresh = autoRefresh;
    DemoReader reader(settings);
    // The key goes down at tick 40; the rest is counted from there.
    auto run = reader.Run(
        "wait 40\nshot start\nkey Down\nwait 3\nshot early\nwait 9\nshot late\n"
        "key Enter\nwait 3\nshot entered\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Shot start = reader.ShotNamed("start"), early = reader.ShotNamed("early");
    Shot late = reader.ShotNamed("late"), entered = reader.ShotNamed("entered");
    EXPECT_TRUE(SameRegion(early, start, ListCaptionRegion())) << "4 ticks: not yet";
    EXPECT_EQ(SameRegion(late, start, ListCaptionRegion()), !autoRefresh)
        << "13 ticks, Auto_Refresh " << autoRefresh;
    EXPECT_FALSE(SameRegion(entered, start, ListCaptionRegion())) << "Enter opens it";
  }
}

TEST_F(MainLoopCommands, InSaveModeAClickOnATitleSavesAndEnterStillOpens) {
  DemoReader reader;
  // Button 8 turns the save mode on; the pointer then rests on the second
  // title (the list takes the focus), and a click on it saves.
  auto run = reader.Run(
      "wait 40\nshot start\nclick left 45 446\nmoveto 400 153\nwait 3\n"
      "click left 400 153\nwait 3\nshot saving\nkey Space\nwait 3\nshot saved\n"
      "key Enter\nwait 20\nshot opened\nkey Esc\nwait 20\nshot back\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot start = reader.ShotNamed("start"), saving = reader.ShotNamed("saving");
  Shot saved = reader.ShotNamed("saved"), opened = reader.ShotNamed("opened");
  Shot back = reader.ShotNamed("back");
  EXPECT_FALSE(SameRegion(saving, start, MessageBoxRegion())) << "the save's message";
  EXPECT_TRUE(SameRegion(saving, start, CaptionRegion())) << "the article is not opened";
  EXPECT_TRUE(SameRegion(saved, start, MessageBoxRegion()));
  EXPECT_FALSE(SameRegion(opened, start, CaptionRegion())) << "Enter opens the article";
  EXPECT_TRUE(SameRegion(back, start, CaptionRegion())) << "Esc returns to the contents";
}

TEST_F(MainLoopCommands, TheMusicKeyShowsButtonTwoPressedAsAClickDoes) {
  DemoReader reader;
  auto run = reader.Run(
      "wait 40\nshot start\nkey z\nwait 20\nshot keyed\nkey Esc\nwait 20\n"
      "click left 232 456\nwait 20\nshot clicked\nkey Esc\nwait 20\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot start = reader.ShotNamed("start"), keyed = reader.ShotNamed("keyed");
  Shot clicked = reader.ShotNamed("clicked");
  // The part of button 2 left of the pointer that the click leaves there;
  // with the music panel open the screen shows it 140 lines higher.
  const Rect button = ButtonRegion(2);
  const Rect leftPart{button.x1, button.y1, 229, button.y2};
  const Rect raised{leftPart.x1, leftPart.y1 - 140, leftPart.x2, leftPart.y2 - 140};
  EXPECT_FALSE(SameRegion(keyed, start, raised)) << "pressed";
  EXPECT_TRUE(SameRegion(keyed, clicked, raised)) << "the same pressed look";
  EXPECT_FALSE(SameRegion(keyed, start, {0, 340, 639, 479})) << "the music panel";
}

// "O" and button 4 open the options panel on the contents screen and in
// an article; closed again, it leaves no button pressed.
TEST_F(MainLoopCommands, TheOptionsOpenByKeyOrButtonAndLeaveNoButtonPressed) {
  const struct {
    const char* name;
    std::string input;
  } openings[] = {
      {"options-key", "key o\n"},
      {"options-click", "click left 420 456\nmoveto 320 300\n"},
  };
  // On the contents screen, then in the first article of the first section
  // (with Right and Enter).
  for (const char* where : {"contents", "article"}) {
    SCOPED_TRACE(where);
    DemoReader reader;
    std::string script = "wait 40\nmoveto 320 300\n";
    if (std::string(where) == "article") script += "key Right\nwait 1\nkey Enter\nwait 20\n";
    script += "shot before\n";
    for (const auto& opening : openings)
      script += opening.input + "wait 30\nshot " + opening.name + "-open\nkey Esc\nwait 20\n" +
                "moveto 320 300\nwait 2\nshot " + opening.name + "\n";
    auto run = reader.Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Shot before = reader.ShotNamed("before");
    // With the panel open the screen shows the bottom bar 262 lines higher.
    const Rect button4 = ButtonRegion(4);
    const Rect raised{button4.x1, button4.y1 - 262, button4.x2, button4.y2 - 262};
    for (const auto& opening : openings) {
      const Shot open = reader.ShotNamed(opening.name + std::string("-open"));
      const Shot after = reader.ShotNamed(opening.name);
      EXPECT_FALSE(SameRegion(open, before, {0, 340, 639, 479})) << opening.name << ": the panel";
      EXPECT_FALSE(SameRegion(open, before, raised)) << opening.name << ": not shown pressed";
      for (int button = 1; button <= 10; ++button)
        EXPECT_TRUE(SameRegion(after, before, ButtonRegion(button)))
            << opening.name << ": button " << button << " left as it was not";
    }
  }
}

}  // namespace

// The contents screen's article list turned page by page on the demo issue:
// the keys at the ends of a page, the buttons that turn pages and the rule
// that disables them, and a section chosen again.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/main_loop_fixture.h"

namespace {

using main_loop_testing::ArticleRowRegion;
using main_loop_testing::ButtonRegion;
using main_loop_testing::CounterRegion;
using main_loop_testing::DemoReader;
using main_loop_testing::SameRegion;
using main_loop_testing::Shot;

// Key presses a tick apart, as a reader types them (a key pressed in the
// same instant as the previous one is released counts as held on).
std::string Keys(std::initializer_list<const char*> names) {
  std::string script;
  for (const char* name : names) script += std::string("key ") + name + "\nwait 1\n";
  return script;
}

// The news section (HÍREK, the second) holds 18 titles: a heading row, 8
// news, a heading row and 7 news; 15 on page 1, 3 on page 2.
const std::string kOpenNews = "wait 40\n" + Keys({"Down", "Enter"});

// The one row of the page (1 ... rows) whose pixels differ from the page
// drawn without a highlight; 0 when none or more than one does.
int HighlightedRow(const Shot& shot, const Shot& plain, int rows) {
  int found = 0;
  for (int r = 1; r <= rows; ++r) {
    if (SameRegion(shot, plain, ArticleRowRegion(r))) continue;
    if (found) return 0;
    found = r;
  }
  return found;
}

class MainLoopPaging : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
};

TEST_F(MainLoopPaging, KeysAtTheEndsOfAPageTurnToTheNeighbouringPage) {
  DemoReader reader;
  auto run = reader.Run(kOpenNews + "shot plain1\n" +
                        Keys({"Right"}) + "shot first\n" +   // past the heading row
                        Keys({"PageUp", "End"}) + "shot last\n" +  // Page Up on page 1: nothing
                        Keys({"Down"}) + "shot next\n" +
                        Keys({"Left"}) + "shot plain2\n" +  // page 2 without a highlight
                        Keys({"Right", "Up"}) + "shot back\n" +
                        Keys({"PageDown", "PageUp"}) + "shot pageup\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot plain1 = reader.ShotNamed("plain1"), plain2 = reader.ShotNamed("plain2");
  Shot first = reader.ShotNamed("first"), last = reader.ShotNamed("last");
  Shot next = reader.ShotNamed("next"), back = reader.ShotNamed("back");
  Shot pageUp = reader.ShotNamed("pageup");

  EXPECT_EQ(HighlightedRow(first, plain1, 15), 2) << "row 1 is a heading";
  EXPECT_EQ(HighlightedRow(last, plain1, 15), 15);
  EXPECT_EQ(HighlightedRow(next, plain2, 3), 1) << "Down on the last title: the next page's first";
  EXPECT_EQ(HighlightedRow(back, plain1, 15), 15)
      << "Up on the first title: the previous page's 15th, also after a Page Up that turned nothing";
  EXPECT_EQ(HighlightedRow(pageUp, plain1, 15), 2) << "Page Up: the previous page's first title";

  EXPECT_TRUE(SameRegion(first, back, CounterRegion()));
  EXPECT_FALSE(SameRegion(first, next, CounterRegion())) << "01/02 against 02/02";
  EXPECT_TRUE(SameRegion(next, plain2, CounterRegion()));
}

TEST_F(MainLoopPaging, ButtonsSixAndSevenFollowThePageAndRightClicksReachTheEnds) {
  DemoReader reader;
  // Each click is followed by the pointer moved off the bottom bar.
  auto click = [](const char* button, int x, int y, const char* shot) {
    return std::string("click ") + button + " " + std::to_string(x) + " " + std::to_string(y) +
           "\nmoveto 320 300\nwait 3\nshot " + shot + "\n";
  };
  auto run = reader.Run("wait 40\nshot single\n" + kOpenNews + "wait 2\nshot page1\n" +
                        click("left", 565, 446, "left6") +     // disabled on page 1
                        click("right", 613, 446, "right7") +   // the last page
                        click("left", 613, 446, "left7") +     // disabled there
                        click("right", 232, 456, "right2") +   // no music menu
                        click("right", 565, 446, "right6"));   // the first page
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot single = reader.ShotNamed("single"), page1 = reader.ShotNamed("page1");
  Shot left6 = reader.ShotNamed("left6"), right7 = reader.ShotNamed("right7");
  Shot left7 = reader.ShotNamed("left7"), right2 = reader.ShotNamed("right2");
  Shot right6 = reader.ShotNamed("right6");

  // One page: both disabled. Page 1 of 2: 6 disabled, 7 enabled.
  EXPECT_TRUE(SameRegion(page1, single, ButtonRegion(6)));
  EXPECT_FALSE(SameRegion(page1, single, ButtonRegion(7)));
  EXPECT_TRUE(SameRegion(left6, page1, CounterRegion())) << "a disabled button does not react";

  EXPECT_FALSE(SameRegion(right7, page1, CounterRegion())) << "a right click on 7: the last page";
  EXPECT_FALSE(SameRegion(right7, single, ButtonRegion(6)));
  EXPECT_TRUE(SameRegion(right7, single, ButtonRegion(7))) << "7 disabled on the last page";
  EXPECT_TRUE(SameRegion(left7, right7, CounterRegion()));

  EXPECT_TRUE(SameRegion(right2, left7, main_loop_testing::MessageBoxRegion()))
      << "a right click on button 2 opens nothing";
  EXPECT_TRUE(SameRegion(right6, page1, CounterRegion())) << "a right click on 6: the first page";
}

TEST_F(MainLoopPaging, TheHeadLineArrowsTurnPagesAsButtonsSixAndSevenDo) {
  DemoReader reader;
  // The next-page arrow's click area lies right of x = 488, the previous
  // one's left of x = 416, both between y = 85 and 115.
  auto run = reader.Run(kOpenNews + "wait 2\nshot page1\n"
                        "click left 560 100\nmoveto 320 300\nwait 3\nshot next\n"
                        "click right 300 100\nmoveto 320 300\nwait 3\nshot first\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot page1 = reader.ShotNamed("page1"), next = reader.ShotNamed("next");
  Shot first = reader.ShotNamed("first");
  EXPECT_FALSE(SameRegion(next, page1, CounterRegion())) << "a click on the arrow: page 2";
  EXPECT_FALSE(SameRegion(next, page1, ButtonRegion(6)));
  EXPECT_TRUE(SameRegion(first, page1, CounterRegion())) << "a right click: the first page";
}

// Ctrl with a key, as the reader holds it down.
std::string CtrlKey(const char* name) {
  return std::string("down LCtrl\nkey ") + name + "\nup LCtrl\nwait 1\n";
}

TEST_F(MainLoopPaging, APageUpInTheSectionListDoesNotChangeWhereALaterUpLands) {
  DemoReader reader;
  auto run = reader.Run(kOpenNews + "shot plain1\n" + Keys({"PageUp", "Right"}) +
                        CtrlKey("End") + Keys({"Up"}) + "shot back\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(HighlightedRow(reader.ShotNamed("back"), reader.ShotNamed("plain1"), 15), 15)
      << "Up on page 2's first title: page 1's 15th";
}

TEST_F(MainLoopPaging, ChoosingTheShownSectionAgainKeepsItsPage) {
  DemoReader reader;
  auto run = reader.Run(kOpenNews + Keys({"Right", "End", "Down"}) + "shot page2\n" +
                        Keys({"Left", "Enter"}) + "shot again\n" + Keys({"Up", "Enter"}) +
                        "shot other\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot page2 = reader.ShotNamed("page2"), again = reader.ShotNamed("again");
  Shot other = reader.ShotNamed("other");
  EXPECT_TRUE(SameRegion(again, page2, CounterRegion())) << "not redrawn: still on page 2";
  EXPECT_FALSE(SameRegion(other, page2, CounterRegion())) << "another section opens at page 1";
}

}  // namespace

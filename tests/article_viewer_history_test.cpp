// Back in the article viewer: out of a pop-up to the page under it by a
// plain copy, from the opening view to the contents screen, back over
// jumps into other articles to the pages left; and the history's limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/article_state_writers.h"
#include "article/location_history.h"
#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;
using main_loop_testing::ButtonRegion;

class ViewerHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

// Lines "<name> 1" ... "<name> n" as they stand, one a row; line k gets
// extra after it.
std::string Rows(const std::string& name, int n, int k = 0, const std::string& extra = "") {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "{@pre}" + name + " " + std::to_string(i) + (i == k ? " " + extra : "") + "\n";
  return text;
}

TEST_F(ViewerHistory, BackFromAPopUpOnPageThreeShowsPageThreeByAPlainCopy) {
  DemoReader reader;
  // Four pages of 21 rows; row 1 of page 3 holds the pop-up link.
  BuildFixtureIssue(reader, {{"Hosszu", Rows("Sor", 84, 43, "{_ablak\\!!felugro}}")},
                             {"Ablakok", "#felugro\n{@pre}Felugro ablak.\n{@pre}Masodik sora.\n"}});
  // "Sor 43 " puts the caption at cells 8 to 12.
  auto run =
      reader.Run(OpenArticle(1) + Park() + Keys({"Right"}) + "wait 12\n" + Keys({"Right"}) +
                 "wait 12\nshot page3\n" + Click("left", CellLeft(10), RowTop(1) + 8) +
                 "wait 10\nshot popup\n" + Keys({"Esc"}) + "shot early\nwait 12\nshot late\n" +
                 Keys({"Right"}) + "shot turning\nwait 12\nshot page4\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot page3 = reader.ShotNamed("page3"), popup = reader.ShotNamed("popup");
  Shot early = reader.ShotNamed("early"), late = reader.ShotNamed("late");
  Shot turning = reader.ShotNamed("turning"), page4 = reader.ShotNamed("page4");

  ASSERT_TRUE(ShowsText(page3, CellLeft(1), RowTop(2), "Sor 44"));
  ASSERT_FALSE(SameRegion(popup, page3, TextBand())) << "the pop-up is open";
  EXPECT_TRUE(SameRegion(late, page3, AboveBottomBar())) << "page 3 again, head line and all";
  // Button 10 (the background alone) is off while the pop-up is open.
  EXPECT_FALSE(SameRegion(popup, page3, ButtonRegion(10)));
  for (int button : {6, 7, 10})
    EXPECT_TRUE(SameRegion(late, page3, ButtonRegion(button))) << "button " << button;
  EXPECT_TRUE(SameRegion(early, page3, TextBand())) << "at once, without a wipe";
  // The same moment after a page turn catches the wipe.
  EXPECT_TRUE(MidWipe(turning, late, page4));
}

TEST_F(ViewerHistory, BackFromTheOpeningViewLeavesTheViewer) {
  const struct {
    std::string input;
    const char* what;
  } cases[] = {
      {Keys({"Esc"}), "Esc"},
      {Keys({"Delete"}), "Del"},
      {Click("right", 320, 300), "a right click in the text area"},
      {Click("left", 320, 40), "a left click on the top bar"},
      {Keys({"Space"}), "Space"},
  };
  // The chosen title's bar pulses, so it is left out.
  const Rect aboveTitle{0, 0, 639, 125}, belowTitle{0, 144, 639, 421};
  for (const auto& c : cases) {
    DemoReader reader;
    BuildFixtureIssue(reader, {{"Egy", Rows("Sor", 30)}});
    // The contents screen as the viewer leaves it (Space) is the reference.
    auto run = reader.Run("wait 40\n" + Park() + Keys({"Right", "Enter"}) + "wait 30\n" +
                          Keys({"Space"}) + "wait 40\nshot contents\n" + Keys({"Enter"}) +
                          "wait 30\nshot article\n" + c.input + "wait 40\nshot back\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Shot contents = reader.ShotNamed("contents"), article = reader.ShotNamed("article");
    Shot back = reader.ShotNamed("back");
    ASSERT_FALSE(SameRegion(article, contents, TextBand()));
    EXPECT_TRUE(SameRegion(back, contents, aboveTitle) && SameRegion(back, contents, belowTitle))
        << c.what;
  }
}

TEST_F(ViewerHistory, BackAfterJumpsIntoOtherArticlesReturnsToThePagesLeft) {
  DemoReader reader;
  // Article 1 links from row 1 of its page 2 to label "masik" of article
  // 2, whose part runs over two pages; row 1 of its page 2 links to
  // article 3.
  BuildFixtureIssue(reader, {{"Elso", Rows("Elso", 63, 22, "{_ugras\\masik}}")},
                             {"Masodik", "Bevezeto sor.\n#masik\n" +
                                             Rows("Masik", 42, 22, "{_tovabb\\harmadik}}")},
                             {"Harmadik", "#harmadik\nA harmadik cikk.\n"}});
  // "Elso 22 " and "Masik 22 " put the captions at cells 9 and 10 on.
  auto run =
      reader.Run(OpenArticle(1) + Park() + Keys({"Right"}) + "wait 12\nshot elso2\n" +
                 Click("left", CellLeft(11), RowTop(1) + 8) + "wait 12\nshot masik1\n" +
                 Keys({"Right"}) + "wait 12\nshot masik2\n" +
                 Click("left", CellLeft(12), RowTop(1) + 8) + "wait 12\nshot harmadik\n" +
                 Keys({"Esc"}) + "wait 12\nshot back1\n" + Keys({"Esc"}) + "wait 12\nshot back2\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot elso2 = reader.ShotNamed("elso2"), masik1 = reader.ShotNamed("masik1");
  Shot masik2 = reader.ShotNamed("masik2"), harmadik = reader.ShotNamed("harmadik");
  ASSERT_TRUE(ShowsText(elso2, CellLeft(1), RowTop(2), "Elso 23"));
  ASSERT_TRUE(ShowsText(masik1, CellLeft(1), RowTop(1), "Masik 1"));
  ASSERT_TRUE(ShowsText(masik2, CellLeft(1), RowTop(2), "Masik 23"));
  ASSERT_TRUE(ShowsText(harmadik, CellLeft(1), RowTop(1), "A harmadik cikk."));
  EXPECT_TRUE(SameRegion(reader.ShotNamed("back1"), masik2, AboveBottomBar()))
      << "the label's part at the page left";
  Shot back2 = reader.ShotNamed("back2");
  EXPECT_TRUE(SameRegion(back2, elso2, AboveBottomBar())) << "the first article at the page left";
  for (int button : {6, 7})
    EXPECT_TRUE(SameRegion(back2, elso2, ButtonRegion(button))) << "button " << button;
}

// The history in-process: 100 locations are kept; a further jump reuses
// the newest entry, and Back still returns to the page just left.
TEST(LocationHistory, AFullHistoryReusesItsNewestEntry) {
  const LocationHistory kept = History();
  StartHistory(7);
  EXPECT_EQ(History().current, "@7");
  for (int jump = 1; jump <= 101; ++jump) {
    PushLocation(static_cast<uint16_t>(jump));
    SetCurrentLocation("cimke" + std::to_string(jump));
  }
  struct Step {
    const char* name;
    uint16_t page;
  };
  for (const Step& step : {Step{"cimke100", 101}, Step{"cimke98", 99}, Step{"cimke97", 98}}) {
    const Location* back = PopLocation();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name, step.name);
    EXPECT_EQ(back->page, step.page);
  }
  int left = 0;
  const Location* last = nullptr;
  for (const Location* back; (back = PopLocation()) != nullptr; last = back) ++left;
  EXPECT_EQ(left, 97) << "the locations below";
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->name, "@7") << "the opening view comes last";
  EXPECT_EQ(last->page, 1);
  EXPECT_EQ(PopLocation(), nullptr) << "beyond the opening view: the viewer is left";
  WritableHistory() = kept;
}

TEST(LocationHistory, NamesKeepSixteenCharacters) {
  const LocationHistory kept = History();
  StartHistory(1);
  SetCurrentLocation("egy_nagyon_hosszu_cimke");
  PushLocation(3);
  const Location* back = PopLocation();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name, "egy_nagyon_hossz");
  WritableHistory() = kept;
}

}  // namespace

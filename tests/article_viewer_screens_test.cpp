// How the article viewer brings screens into view: a picture-only article
// each time it is opened, the wipe between pages with the page-turn effect
// on, and the fade when an article has a new background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;

class ViewerScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

// Row i ends in i % 50 x's, so the rows differ in length as well as in number. With 21 rows to a
// page, Rows(42) fills two pages that differ row by row, which lets a half-finished wipe be told
// from either page.
std::string Rows(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "{@pre}Sor " + std::to_string(i) + " " + std::string(i % 50, 'x') + "\n";
  return text;
}

// Shots name1 ... name<n>, one a tick.
std::string ShotEachTick(const std::string& name, int n) {
  // Each shot comes before its wait, so name1 shows the screen before a single tick has been
  // waited for.
  std::string script;
  for (int i = 1; i <= n; ++i) script += "shot " + name + std::to_string(i) + "\nwait 1\n";
  return script;
}

TEST_F(ViewerScreens, APictureOnlyArticleShowsItsPictureEachTimeItIsOpened) {
  DemoReader reader;
  // The file number 92 has to match the 092 in the article's text, which holds nothing but the
  // picture.
  BuildFixtureIssue(reader, {{"Kep", "{@xA8}092\n", "lines"}}, {{92, "art/092.lbm", ""}});
  // Right ends the picture; on the article list it does nothing.
  auto run = reader.Run("wait 40\n" + Park() + Keys({"Right"}) + "wait 5\nshot contents\n" +
                        Keys({"Enter"}) + "wait 30\nshot picture1\n" + Keys({"Right"}) +
                        "wait 40\nshot back1\n" + Keys({"Enter"}) + "wait 30\nshot picture2\n" +
                        Keys({"Right"}) + "wait 40\nshot back2\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot contents = reader.ShotNamed("contents"), picture1 = reader.ShotNamed("picture1");
  Shot picture2 = reader.ShotNamed("picture2"), back1 = reader.ShotNamed("back1");
  Shot back2 = reader.ShotNamed("back2");
  const Rect screen{0, 0, 639, 479};
  // Without this check the next one would also pass if Enter had opened nothing either time.
  ASSERT_FALSE(SameRegion(picture1, contents, TextBand())) << "the picture is shown";
  EXPECT_TRUE(SameRegion(picture2, picture1, screen)) << "and shown again the second time";
  // The chosen title's bar pulses.
  EXPECT_TRUE(SameRegion(back2, back1, {0, 0, 639, 125}) &&
              SameRegion(back2, back1, {0, 144, 639, 421}))
      << "each time the contents screen comes back";
}

TEST_F(ViewerScreens, PagesTurnByAWipeOnlyWithThePageTurnEffectOn) {
  for (uint16_t turn : {1, 0}) {
    Settings settings = main_loop_testing::QuietSettings();
    settings.Turn_The_Page = turn;
    DemoReader reader(settings);
    BuildFixtureIssue(reader, {{"Hosszu", Rows(42)}});
    // The shots start right after the key with no wait between, so they fall inside the turn;
    // page2 is taken only once the turn is over, as the end state to compare with.
    auto run = reader.Run(OpenArticle(1) + Park() + "shot page1\nkey Right\n" +
                          ShotEachTick("turn", 10) + "wait 10\nshot page2\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Shot page1 = reader.ShotNamed("page1"), page2 = reader.ShotNamed("page2");
    ASSERT_TRUE(ShowsText(page2, CellLeft(1), RowTop(1), "Sor 22"));
    // Counts the shots that show part of page1 and part of page2.
    int wiping = 0;
    for (int i = 1; i <= 10; ++i)
      wiping += MidWipe(reader.ShotNamed("turn" + std::to_string(i)), page1, page2);
    if (turn) {
      EXPECT_GE(wiping, 2) << "the band comes in line by line";
    } else {
      EXPECT_EQ(wiping, 0);
      // The very first shot must already hold the whole new page.
      EXPECT_TRUE(SameRegion(reader.ShotNamed("turn1"), page2, TextBand()))
          << "the page is drawn straight onto the screen";
    }
  }
}

TEST_F(ViewerScreens, AnArticleOnANewBackgroundFadesInAndOneOnTheSameIsWipedIn) {
  // The contents screen has background 13; 0 gives the article that one.
  for (int background : {60, 0}) {
    const bool fades = background != 0;
    DemoReader reader;
    BuildFixtureIssue(reader, {{"Cikk", Rows(10), "text", background}});
    auto run =
        reader.Run("wait 40\n" + Park() + Keys({"Right"}) + "wait 5\nshot contents\nkey Enter\n" +
                   ShotEachTick("open", 20) + "wait 10\nshot article\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Shot contents = reader.ShotNamed("contents"), article = reader.ShotNamed("article");
    // The smaller of the two end screens' brightness, so that a plain change from one screen to
    // the other is not taken for a fade.
    const uint64_t lighter = std::min(contents.Brightness(), article.Brightness());
    // Starting from that value, darkest can only record a dip below it.
    uint64_t darkest = lighter;
    int wiping = 0;
    for (int i = 1; i <= 20; ++i) {
      Shot open = reader.ShotNamed("open" + std::to_string(i));
      darkest = std::min(darkest, open.Brightness());
      wiping += MidWipe(open, contents, article);
    }
    if (fades) {
      // With lighter at 1000, some shot must fall below 250; the end screens themselves cannot
      // meet this.
      EXPECT_LT(darkest, lighter / 4) << "faded out and in again";
      EXPECT_EQ(wiping, 0) << "the fade brings the page, not a wipe";
    } else {
      // With lighter at 1000, every shot must stay above 900. The tenth allowed covers a
      // half-wiped screen, which can be a little darker than both of its sources.
      EXPECT_GT(darkest, lighter / 10 * 9) << "no fade";
      EXPECT_GE(wiping, 2) << "the page is wiped in over the contents screen";
    }
  }
}

}  // namespace

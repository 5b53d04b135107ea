// What the article screen draws stays where it belongs: a picture low on
// the page and a tall pop-up keep off the bottom bar (which a page redraw
// does not repaint), and the page counter of an article of a hundred pages
// or more keeps to its room on the head line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;

class ViewerBounds : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

// n lines "Sor 1" ... "Sor n"; line `pictureRow` starts with picture 70
// (300 x 124, decoded in bands of 120 lines) instead.
std::string Rows(int n, int pictureRow = 0) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += i == pictureRow ? "{@pre}{@P070}Kep\n" : "{@pre}Sor " + std::to_string(i) + "\n";
  return text;
}

// The bottom bar of two shots is the same, apart from the parked pointer
// and the rectangle `except`.
bool SameBottomBar(const Shot& a, const Shot& b, const Rect& except = {0, 0, -1, -1}) {
  const Rect pointer{185, 455, 202, 472};
  for (int y = 421; y <= 479; ++y)
    for (int x = 0; x <= 639; ++x) {
      auto inside = [x, y](const Rect& r) {
        return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2;
      };
      if (!inside(pointer) && !inside(except) && a.At(x, y) != b.At(x, y)) return false;
    }
  return true;
}

// The first page is drawn straight onto the screen while it fades in; its
// picture on row 18 reaches below the text band in its first band. The
// next page's redraw would not take it away.
TEST_F(ViewerBounds, APictureLowOnThePageLeavesTheBottomBarAlone) {
  DemoReader reader;
  BuildFixtureIssue(reader, {{"Kepes", Rows(30, 18)}, {"Sima", Rows(30)}},
                    {{70, "art/070.lbm", ""}});
  const std::string script = Park() + "shot first\n" + Keys({"Right"}) + "wait 20\nshot second\n";
  auto pictured = reader.Run(OpenArticle(1) + script);
  ASSERT_EQ(pictured.exitCode, 0) << pictured.err;
  Shot withPicture = reader.ShotNamed("first"), afterPicture = reader.ShotNamed("second");
  auto plain = reader.Run(OpenArticle(2) + script);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  Shot without = reader.ShotNamed("first"), afterPlain = reader.ShotNamed("second");

  ASSERT_FALSE(SameRegion(withPicture, without, {16, RowTop(18), 315, 420})) << "the picture shows";
  EXPECT_TRUE(SameBottomBar(withPicture, without)) << "the first page";
  EXPECT_TRUE(SameBottomBar(afterPicture, afterPlain)) << "the page after it";
}

// The section has 20 rows and a title on the 21st, which asks for more
// height than the text band has. Opening the pop-up disables button 10.
TEST_F(ViewerBounds, ATallPopUpKeepsOffTheBottomBarAndClosesWithoutATrace) {
  std::string section = "#magas\n";
  for (int i = 1; i <= 20; ++i) section += "{@pre}Magas sor " + std::to_string(i) + "\n";
  section += "{@title1}Vege\n";
  const std::vector<FixtureArticle> articles = {{"Ablakos", "{@pre}Egy {_magas\\!!magas}}.\n"},
                                                {"Ablakok", section}};
  const Rect pictureButton{107, 425, 167, 449};
  for (const char* xmsKb : {"4096", "2000"}) {  // full and low-memory mode
    DemoReader reader;
    BuildFixtureIssue(reader, articles);
    auto run = reader.Run(OpenArticle(1) + Park() + "shot page\n" +
                              Click("left", CellLeft(6), RowTop(1) + 8) + "wait 5\nshot open\n" +
                              Keys({"Esc"}) + "wait 12\nshot closed\n",
                          {"--xms-kb", xmsKb, "/nologo"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Shot page = reader.ShotNamed("page"), open = reader.ShotNamed("open");
    Shot closed = reader.ShotNamed("closed");
    ASSERT_FALSE(SameRegion(open, page, TextBand())) << xmsKb << ": the pop-up is open";
    EXPECT_TRUE(SameBottomBar(open, page, pictureButton)) << xmsKb << ": while it is open";
    EXPECT_TRUE(SameRegion(closed, page, AboveBottomBar())) << xmsKb;
    EXPECT_TRUE(SameBottomBar(closed, page)) << xmsKb << ": once it is closed";
  }
}

// 2,100 lines make 100 pages. The count ends where "01/02" does, the
// head line's text right of it stays, and a shorter count after a longer
// one leaves no digit behind.
TEST_F(ViewerBounds, ThePageCounterHasRoomForThreeDigits) {
  std::string lines;
  for (int i = 1; i <= 2100; ++i) lines += "{@pre}" + std::to_string(i) + "\n";
  DemoReader reader;
  BuildFixtureIssue(reader, {{"Hosszu", lines}, {"Rovid", Rows(30)}});
  auto run = reader.Run(OpenArticle(1) + Park() + "shot first\n" + Keys({"End"}) +
                        "wait 20\nshot last\n" + Keys({"Home"}) + "wait 20\nshot home\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot first = reader.ShotNamed("first"), last = reader.ShotNamed("last");
  Shot home = reader.ShotNamed("home");
  auto shortRun = reader.Run(OpenArticle(2) + Park() + "shot short\n");
  ASSERT_EQ(shortRun.exitCode, 0) << shortRun.err;
  Shot two = reader.ShotNamed("short");

  ASSERT_TRUE(ShowsText(two, 480, 51, "01/02"));
  EXPECT_TRUE(ShowsText(first, 472, 51, "01/100"));
  EXPECT_TRUE(ShowsText(last, 464, 51, "100/100"));
  EXPECT_TRUE(ShowsText(home, 472, 51, "01/100"));
  const Rect rightOfCounter{520, 51, 639, 67}, leftOfCounter{440, 51, 471, 67};
  for (const Shot* shot : {&first, &last, &home})
    EXPECT_TRUE(SameRegion(*shot, two, rightOfCounter)) << "the head line right of the count";
  EXPECT_TRUE(SameRegion(home, two, leftOfCounter)) << "nothing left of \"01/100\"";
}

}  // namespace

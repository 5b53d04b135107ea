// Pop-ups in the article viewer: a pop-up opened from a pop-up, drawn over
// it when the extended memory keeps the screen below and in its place in
// low-memory mode; and a message link inside a pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;

class ViewerPopups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

// The page links to both pop-ups; the first holds a link to the second
// and a message link.
const std::vector<FixtureArticle> kPopupArticles = {
    {"Ablakos",
     "{@pre}Egy {_elso ablak\\!!elso}} es egy {_masodik\\!!masodik}}.\n"
     "{@pre}Sor ketto.\n"
     "{@pre}Sor harom.\n"},
    {"Ablakok",
     "#elso\n"
     "{@pre}{@G}Elso ablak{@N}\n"
     "{@pre}\n"
     "{@pre}Benne {_masik ablak\\!!masodik}}\n"
     "{@pre}es {_uzenet\\!Itt vagyok!}}.\n"
     "{@pre}{_mentes\\{@xFB}097proba.txt}} {_kep\\{@xA8}090}}\n"
     "\n"
     "#masodik\n"
     "{@pre}{@G}Masodik{@N}\n"
     "{@pre}Kicsi.\n"},
};

// Where the page's links lie, and the first pop-up's where ShowPopup puts
// its box: cells of 8 pixels from x = 252, rows of 16 from y = 199 (the
// tests check the text there first).
const std::string kOpenFirst = Click("left", CellLeft(8), RowTop(1) + 8);
const std::string kOpenSecondFromPage = Click("left", CellLeft(26), RowTop(1) + 8);
const std::string kOpenSecondFromFirst = Click("left", 252 + 8 * 10, 199 + 2 * 16 + 8);
const std::string kMessageInFirst = Click("left", 252 + 8 * 5, 199 + 3 * 16 + 8);
const std::string kSaveInFirst = Click("left", 252 + 8 * 2, 199 + 4 * 16 + 8);
const std::string kPictureInFirst = Click("left", 252 + 8 * 8, 199 + 4 * 16 + 8);
const std::vector<FixtureFile> kPopupFiles = {{97, "files/tippek.dat", ""},
                                              {90, "art/090.lbm", ""}};
bool FirstIsOpen(const Shot& shot) { return ShowsText(shot, 252, 199 + 2 * 16, "Benne "); }

// The band below the page's first row, where the pop-ups lie.
const Rect kBelowFirstRow{8, 100, 631, 420};

TEST_F(ViewerPopups, APopUpFromAPopUpIsDrawnOverItOnlyWhenTheScreenBelowIsKept) {
  const struct {
    const char* xmsKb;
    bool kept;
  } cases[] = {{"4096", true}, {"2000", false}};  // full mode needs 2,752 KB
  for (const auto& c : cases) {
    DemoReader reader;
    BuildFixtureIssue(reader, kPopupArticles, kPopupFiles);
    const std::vector<std::string> args = {"--xms-kb", c.xmsKb, "/nologo"};
    auto direct =
        reader.Run(OpenArticle(1) + Park() + kOpenSecondFromPage + "wait 5\nshot second\n", args);
    ASSERT_EQ(direct.exitCode, 0) << direct.err;
    Shot alone = reader.ShotNamed("second");

    auto run =
        reader.Run(OpenArticle(1) + Park() + "shot page\n" + kOpenFirst + "wait 5\nshot first\n" +
                       kOpenSecondFromFirst + "wait 5\nshot second\n" + Keys({"Esc"}) +
                       "wait 12\nshot closed\n" + Keys({"Esc"}) + "wait 12\nshot closed2\n",
                   args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Shot page = reader.ShotNamed("page"), first = reader.ShotNamed("first");
    Shot second = reader.ShotNamed("second"), closed = reader.ShotNamed("closed");
    ASSERT_TRUE(FirstIsOpen(first)) << c.xmsKb;
    ASSERT_FALSE(SameRegion(second, first, kBelowFirstRow)) << c.xmsKb << ": the second is open";
    if (c.kept) {
      EXPECT_FALSE(SameRegion(second, alone, kBelowFirstRow)) << "drawn over the first";
      EXPECT_TRUE(SameRegion(closed, first, AboveBottomBar())) << "closing shows the first again";
      EXPECT_TRUE(SameRegion(reader.ShotNamed("closed2"), page, AboveBottomBar()))
          << "closing that shows the page";
    } else {
      EXPECT_TRUE(SameRegion(second, alone, kBelowFirstRow))
          << "in low-memory mode the second replaces the first";
      EXPECT_TRUE(SameRegion(closed, page, AboveBottomBar())) << "closing it shows the page";
    }
  }
}

// A message and a saved file leave the pop-up open; neither is a label to
// jump to.
TEST_F(ViewerPopups, MessageAndSaveLinksInsideAPopUpKeepThePopUpOpen) {
  const struct {
    const char* name;
    const std::string& click;
    std::string message;
  } cases[] = {
      {"message", kMessageInFirst, "Itt vagyok!"},
      {"save", kSaveInFirst, "A file a lemezre kimentve \x80proba.txt\" n\x82ven."},
  };
  for (const auto& c : cases) {
    DemoReader reader;
    BuildFixtureIssue(reader, kPopupArticles, kPopupFiles);
    auto run = reader.Run(OpenArticle(1) + Park() + kOpenFirst + "wait 5\nshot first\n" + c.click +
                          "shot box\n" + Click("left", 185, 455) + "wait 10\nshot after\n");
    ASSERT_EQ(run.exitCode, 0) << c.name << run.err;
    Shot first = reader.ShotNamed("first");
    ASSERT_TRUE(FirstIsOpen(first)) << c.name;
    EXPECT_TRUE(ShowsMessage(reader.ShotNamed("box"), c.message)) << c.name;
    EXPECT_TRUE(SameRegion(reader.ShotNamed("after"), first, AboveBottomBar())) << c.name;
  }
}

// A full-screen picture link inside a pop-up closes it: after the picture
// the page is shown as it was before the pop-up opened.
TEST_F(ViewerPopups, APictureLinkInsideAPopUpShowsThePageAfterThePicture) {
  DemoReader reader;
  BuildFixtureIssue(reader, kPopupArticles, kPopupFiles);
  auto run = reader.Run(OpenArticle(1) + Park() + "shot page\n" + kOpenFirst + "wait 5\n" +
                        kPictureInFirst + "wait 20\nshot picture\n" + Keys({"Space"}) +
                        "wait 60\nshot after\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot page = reader.ShotNamed("page"), after = reader.ShotNamed("after");
  ASSERT_FALSE(after.Empty()) << "the program ended: " << run.err;
  EXPECT_FALSE(SameRegion(reader.ShotNamed("picture"), page, TextBand())) << "the picture shows";
  EXPECT_TRUE(SameRegion(after, page, TextBand())) << "the page without the pop-up";
}

}  // namespace

// Following links in the article viewer: the keyboard selection over the
// pieces of a link that runs over three lines, a message link, the right
// margin where no link is taken, a described picture that jumps to a label,
// and a link to a label that does not exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/article_state_writers.h"
#include "article/page_tables.h"
#include "article/view_range.h"
#include "article/viewer_pointer.h"
#include "input/cursor.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;

// The first row of the page on screen shows text.
bool FirstRowShows(const Shot& shot, const std::string& text) {
  return ShowsText(shot, CellLeft(1), RowTop(1), text);
}

class ViewerLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

// Entry 1 is a one-line link to "cel_a"; entries 2, 3 and 4 are the three
// pieces of one link to "cel_b".
const std::vector<FixtureArticle> kTabArticles = {
    {"Linkek",
     "{@pre}Elso {_alfa cel\\cel_a}} link.\n"
     "{@pre}Masodik {_harom soros\n"
     "{@pre}hosszu link, amely\n"
     "{@pre}itt er veget\\cel_b}} es kesz.\n"},
    {"Alfa", "#cel_a\nAz alfa cikk.\n"},
    {"Beta", "#cel_b\nA beta cikk.\n"},
    {"Ures", "Ezen a lapon nincs hivatkozas.\n"},
};
const char* const kAlfa = "Az alfa cikk.";
const char* const kBeta = "A beta cikk.";

TEST_F(ViewerLinks, TabAndShiftTabCountTheThreePiecesOfALinkOnceAndWrap) {
  const std::string tab = Keys({"Tab"});
  const struct {
    std::string keys;
    const char* reached;
    const char* why;
  } cases[] = {
      {tab, kAlfa, "the first entry"},
      {Park() + tab, kAlfa, "after the mouse moved: the key makes it inactive"},
      {tab + tab, kBeta, "the next link"},
      {tab + tab + tab, kAlfa, "from the first of three pieces past the last: entry 1"},
      {ShiftTab(), kBeta, "below entry 1: the last entry"},
      {ShiftTab() + tab, kAlfa, "from the last piece of the three-line link: entry 1"},
      {ShiftTab() + ShiftTab(), kAlfa, "from the last piece back over all three"},
      {ShiftTab() + ShiftTab() + ShiftTab(), kBeta, "below entry 1 again: the last entry"},
  };
  for (const auto& c : cases) {
    DemoReader reader;
    BuildFixtureIssue(reader, kTabArticles);
    auto run = reader.Run(OpenArticle(1) + c.keys + Keys({"Enter"}) + "wait 20\nshot reached\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(FirstRowShows(reader.ShotNamed("reached"), c.reached)) << c.why;
  }
}

TEST_F(ViewerLinks, TabOnAPageWithoutLinksChoosesNothing) {
  DemoReader reader;
  BuildFixtureIssue(reader, kTabArticles);
  auto run = reader.Run(OpenArticle(4) + Park() + "shot before\n" + Keys({"Tab", "Enter"}) +
                        ShiftTab() + Keys({"Enter"}) + "wait 20\nshot after\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot before = reader.ShotNamed("before"), after = reader.ShotNamed("after");
  EXPECT_TRUE(FirstRowShows(before, "Ezen a lapon nincs hivatkozas."));
  EXPECT_TRUE(SameRegion(after, before, AboveBottomBar()))
      << "the page, the head line and the pointer stay as they were";
}

TEST_F(ViewerLinks, AMessageLinkShowsItsTextAndStaysOnThePage) {
  DemoReader reader;
  BuildFixtureIssue(reader, {{"Uzenet",
                              "{@pre}Ez {.itt\\!Ez egy üzenet.}} van.\n"
                              "{@pre}Masodik sor.\n"}});
  // The caption "itt" takes cells 4 to 6 of row 1.
  auto run = reader.Run(OpenArticle(1) + Park() + "shot before\n" +
                        Click("left", CellLeft(5), RowTop(1) + 8) + "shot box\n" +
                        Click("left", 185, 455) + "wait 10\nshot after\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Shot before = reader.ShotNamed("before"), box = reader.ShotNamed("box");
  Shot after = reader.ShotNamed("after");
  EXPECT_TRUE(ShowsMessage(box, "Ez egy \x81zenet."));
  EXPECT_TRUE(SameRegion(after, before, AboveBottomBar()))
      << "no jump, and the link is drawn as before";
}

TEST_F(ViewerLinks, AClickRightOfX616NeverTakesALink) {
  // A line laid out by hand whose link caption reaches x = 631.
  const std::string line = std::string(67, 'x') + "{_linkszoveg\\cel_a}}\n";
  const struct {
    int x;
    bool taken;
  } cases[] = {{600, true}, {616, true}, {617, false}, {628, false}};
  for (const auto& c : cases) {
    DemoReader reader;
    BuildFixtureIssue(reader, {{"Szeles", line, "lines"}, {"Alfa", "#cel_a\nAz alfa cikk.\n"}});
    auto run =
        reader.Run(OpenArticle(1) + Click("left", c.x, RowTop(1) + 8) + "wait 20\nshot after\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Shot after = reader.ShotNamed("after");
    EXPECT_EQ(FirstRowShows(after, kAlfa), c.taken) << "x = " << c.x;
    EXPECT_EQ(FirstRowShows(after, std::string(67, 'x')), !c.taken) << "x = " << c.x;
  }
}

// The pointer's hit test and shape on the page's tables, in-process.
TEST(ViewerPointer, NoLinkLiesRightOfX616) {
  const PageLinkTable keptLinks = PageLinks();
  const ViewRange keptRange = View();
  const int16_t keptX = Mouse().MouseX, keptY = Mouse().MouseY;
  const bool keptActive = Mouse().MouseActive;
  WritableMouse().MouseActive = false;  // nothing is drawn
  WritablePageLinks() = {};
  PageLink& link = WritablePageLinks().entries[0];
  link.left = 551;
  link.top = 78;
  link.width = 80;
  WritablePageLinks().count = 1;
  WritableViewRange().CurrentPage = 1;
  WritableViewRange().PageCount = 2;
  const struct {
    int16_t x;
    int link;
    uint16_t shape;
  } cases[] = {{551, 1, 6}, {616, 1, 6}, {617, 0, 3}, {631, 0, 3}};
  for (const auto& c : cases) {
    WritableMouse().MouseX = c.x;
    WritableMouse().MouseY = 86;
    EXPECT_EQ(LinkUnderPointer(), c.link) << "x = " << c.x;
    UpdateViewerPointer();
    EXPECT_EQ(Mouse().CursorShape, c.shape) << "x = " << c.x << ": link 6, next page 3";
  }
  WritablePageLinks() = keptLinks;
  WritableViewRange() = keptRange;
  WritableMouse().MouseX = keptX;
  WritableMouse().MouseY = keptY;
  WritableMouse().MouseActive = keptActive;
}

// A "#" description jumps to a label; tavpack refuses one that names no
// label (a description longer than a label name among them).
TEST_F(ViewerLinks, AHashDescriptionJumpsToItsLabel) {
  DemoReader reader;
  BuildFixtureIssue(reader,
                    {{"Kepes", "{@pre}Kep: {@P070}\n"}, {"Cel", "#tizenhat_betus_c\nA cel.\n"}},
                    {{70, "art/070.lbm", "#tizenhat_betus_c"}});
  auto run = reader.Run(OpenArticle(1) + Park() + Keys({"1"}) + "wait 20\nshot after\n" +
                        "wait 400\nshot later\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(FirstRowShows(reader.ShotNamed("after"), "A cel."));
  EXPECT_FALSE(reader.ShotNamed("later").Empty()) << "the reader goes on";
}

TEST_F(ViewerLinks, AJumpToAMissingLabelShowsItsNameAndEndsTheProgram) {
  DemoReader reader;
  BuildFixtureIssue(reader, {{"Hibas", "Egy {_hibas link\\nincs_ilyen}} itt.\n", "lines"}});
  // The caption takes cells 5 to 14 of row 1.
  auto run = reader.Run(OpenArticle(1) + Click("left", CellLeft(8), RowTop(1) + 8) +
                        "wait 10\nshot box\n" + Click("left", 185, 455) + "wait 400\nshot later\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ShowsMessage(reader.ShotNamed("box"),
                           "Nem l\x82tez\x93 cimk\x82re val\xA2 hivatkoz\xA0s: \"nincs_ilyen\""));
  EXPECT_TRUE(reader.ShotNamed("later").Empty()) << "the program ends after the message";
}

}  // namespace

// The search as a reader meets it, headless: on the demo issue a word
// searched from the contents screen, its results section, and the first
// hit opened with the find panel on its match, highlighted; and the find's
// stops over an article of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;
using main_loop_testing::ListCaptionRegion;

constexpr int kFindPanelLines = 37;

class SearchScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

// The demo's first article names the Pascal course in a link on its first
// page; the search lists it first among its hits.
TEST_F(SearchScenario, AHitOpensWithItsMatchHighlighted) {
  DemoReader reader;
  const std::string start = "wait 40\nmoveto 320 300\nwait 2\nshot contents\n";
  auto plain = reader.Run(start + Keys({"Right", "Enter"}) + "wait 60\n" + Park() + "shot plain\n");
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  const Shot unmarked = reader.ShotNamed("plain");

  // The results outlast the idle refresh (the demo's Auto_Refresh is on).
  auto run = reader.Run(start + "key F7\nwait 30\ntype pascal\nkey Enter\nwait 40\nshot results\n" +
                        Keys({"Enter"}) + "wait 60\n" + Park() + "shot hit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot contents = reader.ShotNamed("contents"), results = reader.ShotNamed("results");
  const Shot hit = reader.ShotNamed("hit");
  EXPECT_FALSE(SameRegion(results, contents, ListCaptionRegion())) << "the results' title";
  EXPECT_TRUE(SameRegion(hit, unmarked, {0, 0, 639, 67})) << "the same article";
  EXPECT_FALSE(SameRegion(hit, unmarked, TextBand())) << "its match highlighted";
}

std::string Rows(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "{@pre}Sor " + std::to_string(i) + (i == 2 || i == 5 || i == 47 ? " alma" : "") + "\n";
  return text;
}

// Two matches on the first page are one stop; the third, on page 3, is
// the last, and the panel closes by itself with that page shown.
TEST_F(SearchScenario, TheFindStopsOncePerPageAndClosesAfterTheLast) {
  DemoReader reader;
  BuildFixtureIssue(reader, {{"Hosszu", Rows(70)}});
  auto run = reader.Run(OpenArticle(1) + Park() + "key F7\nwait 20\ntype alma\nkey Enter\n" +
                        "wait 20\nshot first\nkey Enter\nwait 40\nshot last\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot first = reader.ShotNamed("first"), last = reader.ShotNamed("last");
  EXPECT_TRUE(ShowsText(first, CellLeft(1), RowTop(1) - kFindPanelLines, "Sor 1"))
      << "page 1, under the open panel";
  EXPECT_TRUE(ShowsText(last, CellLeft(1), RowTop(1), "Sor 43")) << "page 3, the panel closed";
}

}  // namespace

// Quick clicks in the running reader: a press released in the same instant
// still follows a link, and a second such click right after it follows the
// link on the page the first one opened.
#include <gtest/gtest.h>

#include <string>

#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;

class ClickScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

TEST_F(ClickScenario, ClicksWithoutHoldFollowLinksOneEach) {
  const std::vector<FixtureArticle> chain = {
      {"Elso", "{_elore\\cel_b}} az elso cikkbol.\n"},
      {"Masodik", "#cel_b\n{_tovabb\\cel_c}} a masodikbol.\n"},
      {"Harmadik", "#cel_c\nA harmadik cikk.\n"},
  };
  // Both captions cover cell 3 of row 1.
  const std::string tap = "click left " + std::to_string(CellLeft(3)) + " " +
                          std::to_string(RowTop(1) + 8) + " 0\n";
  // What row 1 shows after the clicks, past the link caption.
  const struct {
    int clicks;
    int cell;
    std::string text;
  } cases[] = {{0, 7, "az elso cikkbol."}, {1, 8, "a masodikbol."}, {2, 1, "A harmadik cikk."}};
  for (const auto& c : cases) {
    DemoReader reader;
    BuildFixtureIssue(reader, chain);
    std::string script = OpenArticle(1);
    for (int i = 0; i < c.clicks; ++i) script += tap;
    auto run = reader.Run(script + Park() + "wait 20\nshot after\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ShowsText(reader.ShotNamed("after"), CellLeft(c.cell), RowTop(1), c.text))
        << c.clicks << " clicks";
  }
}

}  // namespace

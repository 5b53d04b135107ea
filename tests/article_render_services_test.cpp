// The two small services of the page renderer that other screens share:
// the position bar's thumb for a position among a count, and the lookup of
// a file's description in the FileCatalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/article_state_writers.h"
#include "article/view_range.h"
#include "content/file_catalogue.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "ui/position_bar.h"
#include "ui/ui_state_writers.h"

namespace {

TEST(ThumbPlacementTest, ThumbEndsFollowTheCountAndTheColumns) {
  struct Case {
    int value, count;
    Columns columns;
    int left, right;
  } cases[] = {
      // One column: T = 292 / count, at least 24.
      {1, 1, Columns::One, 178, 470},
      {3, 3, Columns::One, 373, 470},
      {1, 3, Columns::One, 178, 275},
      {1, 20, Columns::One, 178, 202},
      {20, 20, Columns::One, 446, 470},
      // Two columns: two pages wide; the last page shows with the one before.
      {5, 6, Columns::Two, 372, 470},
      {6, 6, Columns::Two, 372, 470},
      {1, 6, Columns::Two, 178, 276},
      {1, 1, Columns::Two, 178, 470},
      {1, 2, Columns::Two, 178, 470},
      // Two columns with 2T below 24: the narrow rule, one page wide.
      {1, 30, Columns::Two, 178, 202},
      {30, 30, Columns::Two, 446, 470},
      // No count counts as one.
      {1, 0, Columns::One, 178, 470},
  };
  for (const Case& c : cases) {
    ThumbEnds ends = PositionBarEnds(c.value, c.count, c.columns);
    EXPECT_EQ(ends.left, c.left) << c.value << " of " << c.count;
    EXPECT_EQ(ends.right, c.right) << c.value << " of " << c.count;
  }
}

TEST(ThumbPlacementTest, TheTargetsTakeTheColumnsOfTheViewRange) {
  WritableViewRange().ColumnMode = Columns::Two;
  PositionBar(5, 6);
  EXPECT_EQ(PositionBarThumb().targetLeft, 372);
  EXPECT_EQ(PositionBarThumb().targetRight, 470);
  WritableViewRange() = {};
  PositionBar(5, 6);
  EXPECT_EQ(PositionBarThumb().targetLeft, 178 + 4 * (292 - 49) / 5);
  EXPECT_EQ(PositionBarThumb().targetRight, 178 + 4 * (292 - 49) / 5 + 49);
  WritablePositionBar() = {};
}

TEST(FileDescriptionTest, CatalogueNamesHaveAtLeastThreeDigits) {
  EXPECT_EQ(CatalogueName(7), "B007.DAT");
  EXPECT_EQ(CatalogueName(13), "B013.DAT");
  EXPECT_EQ(CatalogueName(0), "B000.DAT");
  EXPECT_EQ(CatalogueName(1234), "B1234.DAT");
}

class DescriptionLookupTest : public content_testing::ContentLoadTest {
 protected:
  void LoadCatalogue(const std::string& catalogue) {
    IssueContents contents = testing_support::SmallIssue();
    contents.files[20].assign(catalogue.begin(), catalogue.end());
    ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
  }
};

TEST_F(DescriptionLookupTest, TheFirstLineNamingTheFileGivesItsDescription) {
  ASSERT_NO_FATAL_FAILURE(
      LoadCatalogue("B007.DAT   \t H\x82t Kis K\x82p\r\n"
                    "b070.dat kisbet\x96s n\x82v\r\n"
                    "B007.DAT a m\xA0sodik\r\n"
                    "B012.DAT\r\n"
                    "xxB013.DAT2\r\n"
                    "B099.DAT nincs sorv\x82g"));
  struct Case {
    int file;
    std::string description;
  } cases[] = {
      {7, "H\x82t Kis K\x82p"},    // spaces and tabs skipped, own case kept
      {70, "kisbet\x96s n\x82v"},  // the name found in the upper-case copy
      {12, ""},                    // named, nothing after it
      {13, "AT2"},                 // from the 9th character, wherever the name stood
      {99, ""},                    // a line without CR LF does not count
      {5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindFileDescription(c.file), c.description) << c.file;
}

TEST_F(DescriptionLookupTest, ADescriptionKeeps255Characters) {
  ASSERT_NO_FATAL_FAILURE(LoadCatalogue("B001.DAT " + std::string(300, 'x') + "\r\n"));
  EXPECT_EQ(FindFileDescription(1), std::string(255, 'x'));
}

}  // namespace

// Article-list pages with little or nothing to select: a centred heading
// row stays a heading, a page of headings only shows no highlight and
// turns like any other, and an empty section is one empty page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_block.h"
#include "picture/picture_display.h"
#include "tests/ui_fixture.h"
#include "ui/bottom_bar.h"
#include "ui/contents_commands.h"
#include "ui/contents_screen.h"
#include "ui/list_selector.h"
#include "ui/ui_state.h"

namespace {

using namespace ui_testing;

const std::string kUp("\0H", 2), kDown("\0P", 2), kHome("\0G", 2), kEnd("\0O", 2);

constexpr int kListLeft = 360;  // 600 - 8 x ArticleListWidth (30)

class ArticleListPagesTest : public UiTest {
 protected:
  // Centred titles. Section 1: 16 articles, the first the heading
  // "@Itthon *012", the 16th, alone on page 2, a heading too. Section 2:
  // empty. The secret section 3: one article.
  IssueContents Issue() const override {
    IssueContents c = UiTest::Issue();
    c.header.CentreTitles = 1;
    c.header.Sections = {{"Lapok", 1}, {"\x9Ares", 17}, {"Titkos", 17}};
    c.header.Articles.resize(17);
    c.texts.resize(17);
    c.header.Articles[0].title = "@Itthon *012";
    c.header.Articles[15].title =
        "@Csak fejl\x82"
        "c";
    c.header.Articles[16].title = "Titok";
    return c;
  }

  void FocusArticles(int16_t row) {
    MoveFocusTo(ListFocus::ArticleList);
    SelectRow(kArticleList, row);
    DrawHighlightOnNewLists();
  }
  void Run(std::string key) { ListSelector(ArticleListGeometry(), kArticleList, key); }
  // Highlight pixels (colour 71) in the article list's rows.
  int HighlightPixels() { return CountColour(kListLeft, 126, 254, 18 * 15, 71); }
  // Row 1 of the article list with the margins a highlight would recolour.
  std::vector<uint8_t> HeadingRowArea() { return Area(kListLeft - 14, 126, 254 + 29, 19); }
};

TEST_F(ArticleListPagesTest, ACentredHeadingStaysAHeadingWithItsTextCentred) {
  ShowContentsScreen();
  // "Itthon " is shown: 15 - 4 spaces behind the "@".
  EXPECT_EQ(ArticleTitle(1), "@" + std::string(11, ' ') + "Itthon *012");
  EXPECT_TRUE(HeadingRow(1));
  ExpectText(kListLeft + 8 * 12, 128, "Itthon", 3, 172);
  EXPECT_EQ(CountColour(kListLeft, 128, 240, 16, 199), 0) << "drawn as a title";
  // Ordinary titles are centred as before: "Cikk 2" behind 15 - 3 spaces.
  ExpectText(kListLeft + 8 * 13, 146, "Cikk 2", 1, 199);

  FocusArticles(1);
  SkipHeadingRows(1);
  EXPECT_EQ(Ui().SelectedRow[kArticleList], 2);
}

TEST_F(ArticleListPagesTest, APageOfHeadingsOnlyShowsNoHighlightAndTurnsBothWays) {
  ShowContentsScreen();
  FocusArticles(15);
  Run("");
  ASSERT_GT(HighlightPixels(), 0);
  Run(kDown);
  TurnListPage();
  ASSERT_EQ(Ui().ListPage, 2);

  const std::vector<uint8_t> plain = HeadingRowArea();
  for (const std::string& key : {std::string(), kHome, kEnd}) {
    Run(key);
    EXPECT_TRUE(HeadingRowArea() == plain) << "key " << (key.empty() ? 0 : int(key[1]));
  }
  Run(kDown);
  EXPECT_EQ(Ui().PageRequest, kNextPage) << "Down on the last page asks for the previous one";
  TurnListPage();
  EXPECT_EQ(Ui().ListPage, 2);

  Run(kUp);
  EXPECT_EQ(Ui().PageRequest, kPreviousPage);
  TurnListPage();
  EXPECT_EQ(Ui().ListPage, 1);
  Run("");
  EXPECT_EQ(Ui().SelectedRow[kArticleList], 15);
  EXPECT_GT(CountColour(kListLeft, 108 + 18 * 15, 254, 18, 71), 0);
}

TEST_F(ArticleListPagesTest, AnEmptySectionIsOnePageWithNothingToSelect) {
  ShowContentsScreen();
  ShowArticlePage(2, 1);
  ExpectText(480, 51, "01/01", 1, 186);
  ApplyButtonRule();
  EXPECT_FALSE(Ui().ButtonEnabled[kPreviousButton]);
  EXPECT_FALSE(Ui().ButtonEnabled[kNextButton]);

  FocusArticles(1);
  ShowEndPage(true);
  EXPECT_EQ(Ui().ListPage, 1) << "the last page of an empty section";
  EXPECT_EQ(CountColour(kListLeft, 126, 254, 18 * 15, 199), 0) << "titles of other sections";
  for (const std::string& key : {std::string(), kDown, kEnd}) Run(key);
  EXPECT_EQ(HighlightPixels(), 0);
}

}  // namespace

// The ViewRange of an article's opening view and of a label's section, its
// pages in one and two columns with the four page turns, and the box of a
// pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/article_state_writers.h"
#include "article/line_table.h"
#include "article/page_layout.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "content/label_table.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/article_fixture.h"
#include "tests/text_span_fixture.h"

namespace {

using article_testing::ArticleTest;
using article_testing::NumberedLines;
using testing_support::SpanText;
using testing_support::TestLabel;

using ViewRangeTest = ArticleTest;

TEST_F(ViewRangeTest, OpeningViewRunsToTheFirstLabel) {
  struct Case {
    const char* what;
    int lines;
    std::vector<TestLabel> labels;
    int viewLast;
    int pageCount;
  };
  const Case cases[] = {
      {"no label, 21 lines", 21, {}, 21, 1},
      {"no label, 22 lines", 22, {}, 22, 2},
      {"no label, 43 lines", 43, {}, 43, 3},
      {"first label on line 30", 50, {{"a", 1, 30}, {"b", 1, 40}}, 29, 2},
      {"first label on line 1: up to the second", 50, {{"a", 1, 1}, {"b", 1, 23}}, 22, 2},
      {"a single label on line 1", 50, {{"a", 1, 1}, {"z", 2, 1}}, 50, 3},
      {"labels of other articles only", 50, {{"z", 2, 1}}, 50, 3},
      {"first label on line 2: an opening view of one line", 50, {{"a", 1, 2}}, 1, 1},
      {"first label on line 1 and the second too: one empty page",
       50,
       {{"a", 1, 1}, {"b", 1, 1}},
       0,
       1},
  };
  for (const Case& c : cases) {
    LoadArticles({NumberedLines(c.lines), "x\r\n"}, c.labels);
    SetArticleRange(1);
    EXPECT_EQ(View().ViewFirst, 1) << c.what;
    EXPECT_EQ(View().ViewLast, c.viewLast) << c.what;
    EXPECT_EQ(View().PageCount, c.pageCount) << c.what;
    EXPECT_EQ(View().CurrentPage, 1) << c.what;
  }
  LoadArticles({NumberedLines(43)});
  SetArticleRange(2);
  EXPECT_EQ(View().CurrentPage, 2);
  SetArticleRange(9);
  EXPECT_EQ(View().CurrentPage, 3) << "a restored page beyond the article";
}

TEST_F(ViewRangeTest, LabelSectionsRunToTheNextLabelOrTheTextsEnd) {
  LoadArticles({NumberedLines(60), NumberedLines(30)},
               {{"zero", 1, 0}, {"a", 1, 10}, {"b", 1, 32}, {"c", 2, 5}});
  struct Case {
    uint16_t label;
    int first;
    int last;
    int pageCount;
  };
  // Labels count from 1 in the order given to LoadArticles. "a" ends at 31, one line before "b".
  // "b" has no later label in article 1, so it runs to entry 61, the tail after the 60 ended
  // lines.
  const Case cases[] = {
      {1, 1, 9, 1},    // a label of line 0 opens at line 1
      {2, 10, 31, 2},  // 22 lines
      {3, 32, 61, 2},  // to the tail entry, which is not counted: 29 lines
  };
  for (const Case& c : cases) {
    OpenLabel(c.label);
    EXPECT_EQ(CurrentArticle(), 1);
    EXPECT_EQ(View().ViewFirst, c.first) << c.label;
    EXPECT_EQ(View().ViewLast, c.last) << c.label;
    EXPECT_EQ(View().PageCount, c.pageCount) << c.label;
  }
  OpenLabel(4, 2);
  EXPECT_TRUE(ArticleLoaded(2)) << "the label's article is loaded";
  EXPECT_EQ(LineCount(), 31);
  EXPECT_EQ(View().ViewFirst, 5);
  EXPECT_EQ(View().ViewLast, 31);
  EXPECT_EQ(View().PageCount, 2);
  EXPECT_EQ(View().CurrentPage, 2) << "a history step keeps its page";
}

TEST_F(ViewRangeTest, ColumnModeIsDecidedAtTheFirstDrawing) {
  LoadArticles({"Two\x02"
                "013\x13\r\n" +
                NumberedLines(60) + "one\r\n" + NumberedLines(3)},
               {{"one", 1, 62}});
  SetArticleRange(1);
  EXPECT_TRUE(View().columnModePending);
  DecideColumnMode();
  EXPECT_EQ(View().ColumnMode, Columns::Two);
  EXPECT_FALSE(View().columnModePending);

  SetLabelRange(1, 1);
  EXPECT_EQ(View().ColumnMode, Columns::Two) << "kept until the drawing";
  DecideColumnMode();
  EXPECT_EQ(View().ColumnMode, Columns::One);
}

TEST_F(ViewRangeTest, PagesShowTheirLines) {
  LoadArticles({NumberedLines(43)});
  SetArticleRange(1);
  struct Case {
    Columns columns;
    uint16_t page;
    int first;
    int last;
    uint16_t indicated;
  };
  const Case cases[] = {
      {Columns::One, 1, 1, 21, 1},  {Columns::One, 3, 43, 43, 3}, {Columns::Two, 1, 1, 42, 2},
      {Columns::Two, 2, 22, 43, 3}, {Columns::Two, 3, 43, 43, 3},
  };
  for (const Case& c : cases) {
    WritableViewRange().ColumnMode = c.columns;
    PageLines lines = LinesOfPage(c.page);
    EXPECT_EQ(lines.first, c.first) << c.page;
    EXPECT_EQ(lines.last, c.last) << c.page;
    EXPECT_EQ(IndicatedPage(c.page), c.indicated) << c.page;
  }
  // The tail entry is never shown, even when a section runs to it.
  LoadArticles({NumberedLines(5) + "tail"}, {{"t", 1, 3}});
  SetLabelRange(1, 1);
  EXPECT_EQ(View().ViewLast, 6);
  EXPECT_EQ(LinesOfPage(1).last, 5);
}

TEST(PageTurnTest, OneAndTwoColumnsWithTurnOverPages) {
  enum Turn { Previous, Next, First, Last };
  struct Case {
    Columns columns;
    bool turnOver;
    uint16_t pageCount;
    uint16_t from;
    Turn turn;
    uint16_t to;
  };
  // In two columns with turn-over off a turn moves one page, and the last start is 3 - 1 = 2,
  // which shows pages 2 and 3. With it on, a turn moves two: 4 goes back to 2, 3 on to 5. Next
  // does nothing where the right column already shows the last page, as at 4 of 5. One column
  // steps by one even with the setting on.
  const Case cases[] = {
      {Columns::One, true, 3, 1, Next, 2},      {Columns::One, true, 3, 3, Next, 3},
      {Columns::One, true, 3, 2, Previous, 1},  {Columns::One, true, 3, 1, Previous, 1},
      {Columns::One, true, 3, 2, Last, 3},      {Columns::One, true, 3, 3, First, 1},
      {Columns::Two, false, 3, 1, Next, 2},     {Columns::Two, false, 3, 2, Next, 2},
      {Columns::Two, false, 3, 2, Previous, 1}, {Columns::Two, false, 3, 1, Last, 2},
      {Columns::Two, true, 3, 1, Next, 3},      {Columns::Two, true, 3, 2, Next, 2},
      {Columns::Two, true, 3, 3, Previous, 1},  {Columns::Two, true, 5, 4, Previous, 2},
      {Columns::Two, true, 5, 3, Next, 5},      {Columns::Two, true, 5, 4, Next, 4},
      {Columns::Two, true, 5, 1, Last, 4},      {Columns::Two, true, 1, 1, Last, 1},
      {Columns::Two, true, 1, 1, Next, 1},
  };
  for (const Case& c : cases) {
    WritableSettings().Turn_Over_Pages = c.turnOver;
    WritableViewRange().ColumnMode = c.columns;
    WritableViewRange().PageCount = c.pageCount;
    WritableViewRange().CurrentPage = c.from;
    bool changed = c.turn == Previous ? PreviousPage()
                   : c.turn == Next   ? NextPage()
                   : c.turn == First  ? FirstPage()
                                      : LastPage();
    EXPECT_EQ(View().CurrentPage, c.to)
        << "columns " << int(c.columns) << " turn-over " << c.turnOver << " count " << c.pageCount
        << " from " << c.from << " turn " << c.turn;
    // A turn that cannot move must also return false.
    EXPECT_EQ(changed, c.from != c.to);
  }
  // This test has no fixture to clean up after it, so it puts the global range and settings back
  // itself.
  WritableViewRange() = {};
  WritableSettings() = Settings{};
}

void ExpectBox(const PopupBox& box, const PopupBox& expected, const std::string& what) {
  EXPECT_EQ(box.left, expected.left) << what;
  EXPECT_EQ(box.top, expected.top) << what;
  EXPECT_EQ(box.width, expected.width) << what;
  EXPECT_EQ(box.height, expected.height) << what;
  EXPECT_EQ(box.originX, expected.originX) << what;
  EXPECT_EQ(box.originY, expected.originY) << what;
}

// The box of a pop-up showing every displayed line of a text.
TEST(PopupBoxTest, FitsTheWidestLine) {
  struct Case {
    const char* what;
    std::string text;
    PopupBox box;  // left, top, width, height, origin
  };
  // The width is the widest line plus 16 pixels, centred on column 320, and the origin lies 8 left
  // of the box and 76 above it. First case: indent 8, four characters of 8 + 2 and all 3 stretched
  // pixels make 51, so the width is 67 and the left edge 320 - 34 = 286. Each row adds 16 to the
  // height and a title another 16.
  const Case cases[] = {
      {"justified widths apply in any wrapping mode",
       "abc\r\n\x9D"
       "121003ab c\r\n",
       {286, 229, 67, 32, 278, 153}},
      {"titles, links and uncounted commands; L on the last line",
       "\x1D"
       "2AB{{x\\t}}y\r\n\x7FLz\x7F"
       "F2w\x7FP123v\x7FQu\r\n",
       {288, 229, 64, 48, 280, 153}},
      {"a title digit 3 keeps the letter width",
       "\x9D"
       "020000ab\r\n\x1D"
       "3abc\r\n",
       {297, 229, 46, 48, 289, 153}},
      {"half of 15 goes up",
       "\x9D"
       "070000a\r\n",
       {304, 237, 31, 16, 296, 161}},
      {"plain links count whole", "{#ab\\t}}\r\n{.ab\\t}}\r\n", {280, 229, 80, 32, 272, 153}},
      {"a caption over two lines", "{.ab\r\ncd\\tgt}}\r\n", {304, 229, 32, 32, 296, 153}},
      // The box with its margins (8 lines above, 12 below, 4 columns beside)
      // stays within lines 68 to 420 and the screen's columns.
      {"21 rows at most, moved up and cut to the text band",
       std::string(NumberedLines(25)),
       {284, 76, 72, 332, 276, 0}},
      {"a title after 18 rows, moved up",
       NumberedLines(18) + "\x1D"
                           "1ab\r\n",
       {284, 88, 72, 320, 276, 12}},
      {"wider than the screen", std::string(80, 'w') + "\r\n", {4, 237, 631, 16, -4, 161}},
  };
  // The cut cases: 21 rows need 336 lines, but from 76 only 332 fit above the lower margin. 19
  // rows and a title need 320, so the top goes up to 88, where 88 + 320 + 12 = 420.
  for (const Case& c : cases) {
    const SpanText text(c.text);
    ExpectBox(MeasurePopup(text.View(), text.Lines()), c.box, c.what);
  }
}

// The pop-up of a section that runs to the end of its article: the tail
// after the last CR LF is not measured.
TEST_F(ViewRangeTest, PopupBoxLeavesOutTheTail) {
  LoadArticles({"ab\r\na very long tail without an end"}, {{"p", 1, 1}});
  SetLabelRange(1, 1);
  // Only "ab" counts: 2 * 8 + 16 = 32 wide and one row high, although the section's range includes
  // the tail entry.
  ExpectBox(MeasurePopup(), {304, 237, 32, 16, 296, 161}, "the tail");
}

}  // namespace

// The page breaks tavpack sets in text articles: each page of 21 lines
// (a page to a column) is shown as a string of its lines, a line as the
// first character it draws ('.' for none), so that what moved to which
// page reads at a glance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/line_walker.h"
#include "article/view_range.h"
#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"
#include "tools/tavpack/article_sections.h"
#include "tools/tavpack/page_balance.h"

namespace {

// A paragraph of `lines` lines, each a word of letters c wider than half
// its column (the articles are not hyphenated).
std::string Paragraph(char c, int lines, int columns = 1) {
  // Two of these words never share a line: 40 + 1 + 40 = 81 characters against a column of 75, and
  // 30 + 1 + 30 = 61 against 36 in two columns. So the number of words is the number of stored
  // lines, as long as hyphenation is off and no word is divided.
  std::string source;
  for (int i = 0; i < lines; ++i) source += (i ? " " : "") + std::string(columns == 2 ? 30 : 40, c);
  return source + "\n";
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The pages of every part, in order.
std::vector<std::string> Pages(const ArticleText& article) {
  const TextSpan text(article.bytes);
  const std::vector<DisplayedLine> lines = DisplayedLines(article);
  std::vector<std::string> pages;
  int row = 0;
  // Offset just past the previous displayed line and its CR LF. If the next displayed line starts
  // later, undisplayed bytes lie between them, and a '#' there means a label, so a new part
  // begins.
  size_t stored = 0;
  for (const DisplayedLine& line : lines) {
    const bool partStarts = line.start > stored && article.bytes[stored] == '#';
    stored = line.start + line.length + 2;
    // With the count back at 0 the next test opens a page; otherwise the part would go on filling
    // the last page of the part before it.
    if (partStarts) row = 0;
    if (row++ % kRowsPerColumn == 0) pages.emplace_back();
    PageWalk page;
    StartPageWalk(page);
    LineWalk walk;
    // Positions are 1-based and inclusive, so an empty line at offset s gives the span s + 1 to s,
    // which holds nothing, and the line keeps its '.'.
    WalkLine(text,
             {static_cast<uint32_t>(line.start + 1), static_cast<uint32_t>(line.start + line.length)},
             LinePlacement{}, page, walk);
    char shown = '.';
    for (const LineItem& item : walk.items)
      if (item.type == LineItemType::Character && item.byte != ' ') {
        shown = static_cast<char>(item.byte);
        break;
      }
    pages.back() += shown;
  }
  return pages;
}

struct Balanced {
  std::vector<std::string> pages;
  std::vector<BalancedPart> parts;
};

// Pictures 70 to 79 are three rows high, the initial letters (100 on) two.
Balanced Balance(const std::string& source, int columns = 1) {
  ArticleText article;
  SourceError error;
  EXPECT_TRUE(ConvertTextArticle(source, {columns, 0, false}, article, error)) << error.message;
  Balanced balanced;
  // BalancePages changes the article in place and returns the parts whose breaks moved, so Pages
  // has to run after it. The callback tells how many rows a picture covers, which spares the test
  // real picture files.
  balanced.parts = BalancePages(article, [](int picture) {
    return picture >= 100 ? 2 : picture >= 70 && picture < 80 ? 3 : 0;
  });
  balanced.pages = Pages(article);
  return balanced;
}

// A run of lines as Pages shows them: Lines('a', 18) + "..." is 18 lines of text and three blank
// rows, a full page of 21.
std::string Lines(char c, int n) { return std::string(n, c); }

TEST(TavpackPageBalance, PagesBreakWhereTheyReadWell) {
  struct Case {
    std::string name;
    std::string source;
    std::vector<std::string> pages;
    // Pages count from 1. A page ended early and filled with blank rows is listed itself, while
    // blank lines dropped from the top of a page list that page: 21 lines, a blank and two more
    // give 2, not 1.
    std::vector<int> moved;  // the pages of the article's start whose break moved
  };
  // In the first case 18 lines, a blank, the heading and another blank fill rows 1 to 21, leaving
  // no row for the heading's text. The heading moves on and two blank rows replace it and its
  // blank, hence "..." after the 18. In the last case the heading, 19 blanks and two lines of text
  // need 22 rows, more than a page has, so nothing moves and even the blanks at the top of page 2
  // stay.
  const std::vector<Case> cases = {
      {"a heading goes to the page of two lines of its text",
       Paragraph('a', 18) + "\n{@title1}H\n\n" + Paragraph('b', 3),
       {Lines('a', 18) + "...", "H.bbb"},
       {1}},
      {"a heading with its two lines just fits",
       Paragraph('a', 16) + "\n{@title1}H\n\n" + Paragraph('b', 4),
       {Lines('a', 16) + ".H.bb", "bb"},
       {}},
      {"a paragraph's first line does not end a page",
       Paragraph('a', 19) + "\n" + Paragraph('b', 4),
       {Lines('a', 19) + "..", "bbbb"},
       {1}},
      {"nor its last line open one: one more line goes with it",
       Paragraph('a', 16) + "\n" + Paragraph('b', 5),
       {Lines('a', 16) + ".bbb.", "bb"},
       {1}},
      {"a blank line that would open a page is dropped",
       Paragraph('a', 21) + "\n" + Paragraph('b', 2),
       {Lines('a', 21), "bb"},
       {2}},
      {"and so are those after it", Paragraph('a', 21) + "\n\n\n" + Paragraph('b', 2),
       {Lines('a', 21), "bb"},
       {2}},
      {"blank lines at the top of the first page stay", "\n\n" + Paragraph('a', 2),
       {"..aa"},
       {}},
      {"a block stays on one page",
       Paragraph('a', 17) + "\n{@block}\n" + Repeat("{@pre}t\n", 5) + "{@endblock}\n",
       {Lines('a', 17) + "....", "ttttt"},
       {1}},
      {"without the block its rows break like the lines of a paragraph",
       Paragraph('a', 17) + "\n" + Repeat("{@pre}t\n", 5),
       {Lines('a', 17) + ".ttt", "tt"},
       {}},
      {"a picture stays on the page of the rows it covers",
       Paragraph('a', 19) + "\n{@pre}{@P070}\n\n\n" + Paragraph('b', 2),
       {Lines('a', 19) + "..", "...bb"},
       {1}},
      {"an initial letter with the rows below it",
       Paragraph('a', 18) + "\n{@initial A}\n" + Paragraph('b', 4),
       {Lines('a', 18) + "...", ".bbbb"},
       {1}},
      {"a link over two lines",
       Paragraph('a', 20) + "{@pre}l {{két\n{@pre}m sor\\x}}\n",
       {Lines('a', 20) + ".", "lm"},
       {1}},
      {"the last line of the text does not stand alone",
       Paragraph('a', 19) + "\n" + Paragraph('z', 1) + "\n" + Paragraph('y', 1),
       {Lines('a', 19) + "..", "z.y"},
       {1}},
      {"what cannot be kept on a page breaks where it falls",
       Paragraph('a', 5) + "\n{@title1}H\n" + Repeat("\n", 19) + Paragraph('b', 2),
       {Lines('a', 5) + ".H" + Lines('.', 14), ".....bb"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Balanced balanced = Balance(c.source);
    EXPECT_EQ(balanced.pages, c.pages);
    // These sources have no labels, so a report can concern the article's start alone; an empty
    // report means that no break moved.
    std::vector<int> moved = balanced.parts.empty() ? std::vector<int>{} : balanced.parts[0].pages;
    EXPECT_EQ(moved, c.moved);
  }
}

// Every part the reader opens has pages of its own, counted from its
// label; in two columns each column is a page.
TEST(TavpackPageBalance, EachPartAndColumnIsBalancedOnItsOwn) {
  // The first part ends after three lines and needs no change, so the report holds 'masik' alone.
  // Its page number is 1 although an earlier page exists, because the count starts again at the
  // label.
  Balanced parts = Balance(Paragraph('a', 3) + "#masik\n" + Paragraph('a', 19) + "\n" +
                           Paragraph('b', 4));
  EXPECT_EQ(parts.pages, (std::vector<std::string>{"aaa", Lines('a', 19) + "..", "bbbb"}));
  ASSERT_EQ(parts.parts.size(), 1u);
  EXPECT_EQ(parts.parts[0].label, "masik");
  EXPECT_EQ(parts.parts[0].pages, std::vector<int>{1});

  // 19 lines and a blank leave one row in the first column, and a paragraph's first line may not
  // stand there alone, so all four lines go to the next column.
  Balanced columns = Balance(Paragraph('a', 19, 2) + "\n" + Paragraph('b', 4, 2), 2);
  EXPECT_EQ(columns.pages, (std::vector<std::string>{Lines('a', 19) + "..", "bbbb"}));
}

// Balanced once, the pages stay as they are; the blocks keep their lines.
TEST(TavpackPageBalance, ABalancedArticleStaysAsItIs) {
  ArticleText article;
  SourceError error;
  ASSERT_TRUE(ConvertTextArticle(Paragraph('a', 17) + "\n{@block}\n" +
                                     Repeat("{@pre}t\n", 5) + "{@endblock}\n" +
                                     Paragraph('b', 30),
                                 {1, 0, false}, article, error));
  const PictureRows none = [](int) { return 0; };
  EXPECT_FALSE(BalancePages(article, none).empty());
  // The copy is taken between the two calls, because the second one would write into the same
  // article.
  const ArticleText once = article;
  EXPECT_TRUE(BalancePages(article, none).empty());
  EXPECT_EQ(article.bytes, once.bytes);
  ASSERT_EQ(article.blocks.size(), 1u);
  EXPECT_EQ(article.blocks[0], (KeptBlock{21, 25}));
}

TEST(TavpackPageBalance, BlockMarksAreRefusedWhereTheyCannotHold) {
  struct Case {
    std::string source;
    int line;
    std::string message;
  };
  // A block that is too long (22 lines for a page of 21) or never ended is reported at its opening
  // mark, the other faults at the line where they show.
  const std::vector<Case> cases = {
      {"{@block}\n" + Repeat("{@pre}t\n", 22) + "{@endblock}\n", 1, "holds 22 lines"},
      {"{@block}\n{@pre}t\n", 1, "not ended with {@endblock}"},
      {"szöveg\n{@endblock}\n", 2, "none was started"},
      {"{@block}\n{@block}\n{@endblock}\n", 2, "inside the block of line 1"},
      {"{@block}\n#cimke\nszöveg\n{@endblock}\n", 2, "split it into two parts"},
  };
  for (const Case& c : cases) {
    ArticleText article;
    SourceError error;
    EXPECT_FALSE(ConvertTextArticle(c.source, {1, 0}, article, error)) << c.source;
    EXPECT_EQ(error.line, c.line) << c.source;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

// build names the pages it moved, article by article, and leaves them
// where they fall with --no-page-balance.
TEST(TavpackPageBalance, BuildNamesThePagesItBalanced) {
  auto change = [](tavpack_testing::SourceFiles& f) {
    // Keys appended to the manifest fall into its last section, the article b.txt. Hyphenation
    // must be off there for Paragraph to give the lines it is asked for.
    f["issue.txt"] += "hyphenate = 0\n";
    f["b.txt"] = "#masodik\n" + Paragraph('a', 19) + "\n" + Paragraph('b', 4) + "#harmadik\n" +
                 Paragraph('c', 21) + "\n" + Paragraph('d', 2);
  };
  std::string dir;
  tavpack_testing::CommandResult balanced = tavpack_testing::BuildChanged(change, dir);
  ASSERT_EQ(balanced.exitCode, 0) << balanced.err;
  // The article's first part is listed without its label, though the source opens with #masodik.
  // Its 19 + 1 + 4 lines end page 1 early; in 'harmadik' the blank after 21 lines is dropped from
  // page 2.
  EXPECT_NE(balanced.out.find(dir + "src/b.txt: balanced pages 1; in 'harmadik': 2\n"),
            std::string::npos)
      << balanced.out;
  EXPECT_EQ(balanced.out.find("a.txt"), std::string::npos) << balanced.out;
  // Read now, because the second build gets the same dir to fill in.
  const std::string once = testing_support::ReadFile(dir + "issue");

  tavpack_testing::CommandResult asTheyFall = tavpack_testing::BuildChanged(change, dir, false);
  ASSERT_EQ(asTheyFall.exitCode, 0) << asTheyFall.err;
  EXPECT_EQ(asTheyFall.out.find("balanced"), std::string::npos) << asTheyFall.out;
  // Both builds have the same sources, so a difference in the issue comes from the balancing.
  EXPECT_NE(testing_support::ReadFile(dir + "issue"), once);
}

}  // namespace

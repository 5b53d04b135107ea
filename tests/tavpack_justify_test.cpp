// Wrapped paragraphs: every justified line ends exactly at its column's
// right edge when placed as the reader places characters in justified
// mode, the last line of a paragraph is not stretched, and links stay whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/line_walker.h"
#include "tools/tavpack/article_text.h"

namespace {

std::vector<std::string> StoredLines(const ArticleText& text) {
  std::string bytes(text.bytes.begin(), text.bytes.end());
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
    ++n;
  return n;
}

// The right edge of the last cell of a line, placed by the reader's line
// walk with Wraping_Mode 1 in the column whose cell counter starts at
// firstCell.
int RightEdge(const std::string& line, int firstCell) {
  LinePlacement placement;
  placement.firstCell = firstCell;
  PageWalk page;
  StartPageWalk(page);
  LineWalk walk;
  WalkLine(TextSpan(line), {1, static_cast<uint32_t>(line.size())}, placement, page, walk);
  int right = 0;
  for (const LineItem& item : walk.items)
    if (item.type == LineItemType::Character) right = item.x + kCellWidth;
  return right;
}

const char* kParagraph =
    "Árvíztűrő tükörfúrógép: a bekezdés első sora, amelyet a tavpack tördel, "
    "aztán a második, a harmadik és a többi, amíg a szöveg tart. Egy {{gomb a "
    "szövegben\\cel}} és egy {_aláhúzott hivatkozás\\cel}} sem törik ketté, a "
    "{@Y}színes{@N} szavak parancsai nem foglalnak helyet, a rövid szavak "
    "között pedig a szóközök nyúlnak meg annyival, hogy a sor a hasáb jobb "
    "széléig érjen; a bekezdés utolsó sora nem nyúlik meg.";

TEST(TavpackJustify, JustifiedLinesReachTheColumnsRightEdge) {
  struct Case {
    int columns;
    std::vector<std::pair<int, int>> columnCellsAndEdges;  // first cell counter, right edge
  };
  const Case cases[] = {
      {1, {{1, 616}}},
      {2, {{1, 304}, {40, 616}}},
  };
  for (const Case& c : cases) {
    ArticleText text;
    SourceError error;
    ASSERT_TRUE(ConvertTextArticle(kParagraph, {c.columns, 0}, text, error)) << error.message;
    std::vector<std::string> lines = StoredLines(text);
    if (c.columns == 2) {  // the first line carries the ColumnMark
      ASSERT_EQ(lines.front().back(), '\x13');
      lines.front().pop_back();
    }
    ASSERT_GE(lines.size(), 4u);
    int stretchedWithLink = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_EQ(line.substr(0, 3),
                "\x9D"
                "00")
          << line;
      EXPECT_EQ(Count(line, "{{") + Count(line, "{_"), Count(line, "}}"))
          << "a link broken across lines: " << line;
      if (i + 1 == lines.size()) {
        EXPECT_EQ(line.substr(0, 7),
                  "\x9D"
                  "000800")
            << "the last line is not stretched";
        continue;
      }
      for (auto [firstCell, edge] : c.columnCellsAndEdges)
        EXPECT_EQ(RightEdge(line, firstCell), edge) << c.columns << " columns: " << line;
      if (line.find("\\cel}}") != std::string::npos) ++stretchedWithLink;
    }
    EXPECT_GT(stretchedWithLink, 0) << "no justified line holds a link";
  }
}

TEST(TavpackJustify, LinesThatCannotStretchStayAsTheyAre) {
  // A line of one word, and a line whose single gap would need 576 pixels.
  const std::string source = std::string(74, 'y') + " a b " + std::string(73, 'x') + "\n";
  ArticleText text;
  SourceError error;
  ASSERT_TRUE(ConvertTextArticle(source, {1, 0}, text, error)) << error.message;
  for (const std::string& line : StoredLines(text))
    EXPECT_EQ(line.substr(0, 7),
              "\x9D"
              "000800");
}

}  // namespace

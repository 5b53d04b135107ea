// Wrapped paragraphs: every justified line ends exactly at its column's
// right edge when placed as the reader places characters in justified
// mode, the last line of a paragraph is not stretched, links stay whole,
// words are divided where Hungarian divides them, and a paragraph whose
// first fit leaves a gap wider than two spaces is broken so that its
// widest gap is as narrow as it can be.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "article/line_walker.h"
#include "article/source_text.h"
#include "tests/tavpack_fixture.h"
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

// The stored lines of a two-column paragraph without their JustifyPrefix
// (the first line's ColumnMark taken off), and the widest space between
// words, in pixels, of its stretched lines.
struct Wrapped {
  std::vector<std::string> lines;
  int widestSpace = 0;
};

Wrapped WrapTwoColumns(const std::string& source, bool hyphenate) {
  ArticleText text;
  SourceError error;
  EXPECT_TRUE(ConvertTextArticle(source, {2, 0, hyphenate}, text, error)) << error.message;
  Wrapped wrapped;
  wrapped.lines = StoredLines(text);
  if (wrapped.lines.empty()) return wrapped;
  wrapped.lines.front().pop_back();
  for (size_t i = 0; i < wrapped.lines.size(); ++i) {
    std::string& line = wrapped.lines[i];
    if (i + 1 < wrapped.lines.size()) {
      EXPECT_EQ(RightEdge(line, 1), 304) << "not justified: " << line;
      const int space = std::stoi(line.substr(3, 2)) + (line.substr(5, 2) == "00" ? 0 : 1);
      wrapped.widestSpace = std::max(wrapped.widestSpace, space);
    }
    line = CodePageToSource(line.substr(7), false);
  }
  return wrapped;
}

TEST(TavpackJustify, WordsAreDividedAsHungarianDividesThem) {
  struct Case {
    const char* what;
    std::string source;
    bool hyphenate;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a doubled long consonant is written out on both lines",
       "Egy régi mese szerint élt egy asszony, aki soha nem aludt.",
       true,
       {"Egy régi mese szerint élt egy asz-", "szony, aki soha nem aludt."}},
      {"without hyphenation the words stay whole",
       "Egy régi mese szerint élt egy asszony, aki soha nem aludt.",
       false,
       {"Egy régi mese szerint élt egy", "asszony, aki soha nem aludt."}},
      {"a soft hyphen is the only place its word is divided",
       "Ebben a rovatban egy következmé{@-}nyeiben is fontos hírt hozunk.",
       true,
       {"Ebben a rovatban egy következmé-", "nyeiben is fontos hírt hozunk."}},
      {"a space divides a number",
       "A régi modemek egy oldalt csak 14 400 bit/s sebességgel töltenek le.",
       true,
       {"A régi modemek egy oldalt csak 14", "400 bit/s sebességgel töltenek le."}},
      {"a no-break space keeps it whole",
       "A régi modemek egy oldalt csak 14{@~}400 bit/s sebességgel töltenek le.",
       true,
       {"A régi modemek egy oldalt csak", "14 400 bit/s sebességgel töltenek", "le."}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapTwoColumns(c.source, c.hyphenate).lines, c.lines) << c.what;
}

TEST(TavpackJustify, AWideGapIsNarrowedOverTheWholeParagraph) {
  struct Case {
    const char* what;
    std::string source;
    bool hyphenate;
    int widestSpace;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // First fit ends the second line before the link, with three
      // spaces of 40 pixels.
      {"an undividable link",
       "A szökőévvel nincs gond, a 2000. év ugyanis szökőév. Erről a {_programozóverseny\\cel}} "
       "résztvevői is tudnának mesélni.",
       false,
       28,
       {"A szökőévvel nincs gond, a", "2000. év ugyanis szökőév. Erről",
        "a {_programozóverseny\\cel}} résztvevői is", "tudnának mesélni."}},
      // First fit puts "mi" on the first line and leaves the second one
      // unstretched: its odd pixels would fall inside the link's caption.
      {"a line the reader could not stretch",
       "Hogy melyik kártya a legjobb? A mi tesztünkben a {_Voxel 3 győzött\\cel}}, de erről a "
       "Műhely rovatban olvashatsz bővebben.",
       false,
       16,
       {"Hogy melyik kártya a legjobb? A", "mi tesztünkben a {_Voxel 3 győzött\\cel}}, de",
        "erről a Műhely rovatban olvashatsz", "bővebben."}},
  };
  for (const Case& c : cases) {
    const Wrapped wrapped = WrapTwoColumns(c.source, c.hyphenate);
    EXPECT_EQ(wrapped.widestSpace, c.widestSpace) << c.what;
    EXPECT_EQ(wrapped.lines, c.lines) << c.what;
  }
}

TEST(TavpackJustify, TheManifestTurnsHyphenationOffPerArticle) {
  for (bool hyphenate : {true, false}) {
    std::string dir;
    tavpack_testing::CommandResult result = tavpack_testing::BuildChanged(
        [&](tavpack_testing::SourceFiles& f) {
          f["b.txt"] = "#masodik\nEgy régi mese szerint élt egy asszony, aki soha nem aludt.\n";
          f["issue.txt"] += hyphenate ? "columns = 2\n" : "columns = 2\nhyphenate = 0\n";
        },
        dir);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const IssueContents issue = tavpack_testing::ReadIssue(dir + "issue");
    const std::string text(issue.texts.at(1).begin(), issue.texts.at(1).end());
    EXPECT_EQ(text.find("asz-") != std::string::npos, hyphenate);
  }
}

}  // namespace

// The demo issue's pages read as a reader turns them: every part the
// reader opens (an article from its start, the part at each label) cut
// into its pages of 21 lines, a page to a column, each line walked with
// the reader's own line walk. No page lets a heading end it, none holds a
// single line of text or a single line of a paragraph that runs on from
// the page before or into the next, and none after a part's first opens
// with a blank line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "article/line_walker.h"
#include "article/markup.h"
#include "article/page_layout.h"
#include "article/source_text.h"
#include "article/view_range.h"
#include "content/content_writer.h"
#include "content/label_table.h"
#include "tests/test_platform.h"
#include "tools/tavpack/article_sections.h"
#include "tools/tavpack/line_wrap.h"

namespace {

enum class Row {
  Empty,    // a line without bytes
  Blank,    // draws no character (a picture or an initial letter may hang from it)
  Heading,  // a title line
  Text,     // draws characters
  RunsOn,   // a line of text that fills its column: its paragraph goes on
};

struct Page {
  std::string where;
  std::vector<Row> rows;
};

// The right edge of a column of `cells` characters, as a line placed in
// the left column reaches it.
int ColumnEnd(int cells) { return kCellWidth * (kLeftFirstCell + 1 + cells); }

Row RowOf(const TextView& text, const TextLine& line, int columnEnd, PageWalk& walk) {
  if (line.end < line.start) return Row::Empty;
  LineWalk walked;
  WalkLine(text, line, LinePlacement{}, walk, walked);
  if (walked.titleStyle != 0) return Row::Heading;
  const bool draws = std::any_of(walked.items.begin(), walked.items.end(), [](const LineItem& i) {
    return i.type == LineItemType::Character && (i.byte != ' ' || i.inCaption);
  });
  if (!draws) return Row::Blank;
  int reach = 0;
  for (const LineItem& item : walked.items)
    if (item.type == LineItemType::Character) reach = std::max(reach, item.x + kCellWidth);
  return reach == columnEnd ? Row::RunsOn : Row::Text;
}

// The pages of every part of every text article, in order.
std::vector<std::vector<Page>> PartsOfTheDemo() {
  std::vector<std::vector<Page>> parts;
#ifdef TAVIRON_DEMO_ISSUE
  const std::string file = testing_support::ReadFile(TAVIRON_DEMO_ISSUE);
  const std::vector<uint8_t> bytes(file.begin(), file.end());
  IssueContents contents;
  std::string error;
  if (!ReadIssueContents(bytes, contents, error)) return parts;
  std::vector<LabelEntry> labels;
  if (!ParseLabelDatabase(contents.files[kLabelDatabaseFile - 1],
                          static_cast<uint32_t>(contents.texts.size()), labels, error))
    return parts;
  for (size_t k = 0; k < contents.texts.size(); ++k) {
    ArticleText article{contents.texts[k], {}, {}};
    if (!article.bytes.empty() && article.bytes[0] == kPictureOnlyMark) continue;
    const TextSpan text(article.bytes);
    const std::vector<DisplayedLine> lines = DisplayedLines(article);
    const std::string name = CodePageToSource(contents.header.Articles[k].title, false);
    const int lineCount = static_cast<int>(lines.size()) + 1;
    for (const LineRange& section : ArticleSections(labels, static_cast<int>(k + 1), lineCount)) {
      const DisplayedLine& opening = lines[section.first - 1];
      const bool twoColumns =
          EndsWithColumnMark(text, static_cast<uint32_t>(opening.start + opening.length));
      const int columnEnd = ColumnEnd(twoColumns ? kTwoColumnCells : kOneColumnCells);
      std::vector<Page> pages;
      PageWalk walk;
      StartPageWalk(walk);
      for (int n = section.first; n <= section.last; ++n) {
        const int index = n - section.first;
        if (index % kRowsPerColumn == 0) {
          pages.push_back({"'" + name + "', the part from displayed line " +
                               std::to_string(section.first) + ", page " +
                               std::to_string(index / kRowsPerColumn + 1),
                           {}});
          StartPageWalk(walk);
        }
        const DisplayedLine& line = lines[n - 1];
        pages.back().rows.push_back(RowOf(text,
                                          {static_cast<uint32_t>(line.start + 1),
                                           static_cast<uint32_t>(line.start + line.length)},
                                          columnEnd, walk));
      }
      parts.push_back(pages);
    }
  }
#endif
  return parts;
}

const std::vector<std::vector<Page>>& Parts() {
  static const std::vector<std::vector<Page>> parts = PartsOfTheDemo();
  return parts;
}

bool IsText(Row row) { return row == Row::Text || row == Row::RunsOn; }

int TextLines(const std::vector<Row>& rows) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), IsText));
}

class DemoPagesTest : public testing::Test {
 protected:
  void SetUp() override {
    if (Parts().empty()) GTEST_SKIP() << "the demo issue is not built (TAVIRON_DEMO_ISSUE)";
  }

  // The faults found on each page of each part by check (page, next or null).
  template <typename Check>
  static std::vector<std::string> Faults(Check check) {
    std::vector<std::string> faults;
    for (const std::vector<Page>& part : Parts())
      for (size_t p = 0; p < part.size(); ++p) {
        std::string fault = check(part[p], p, p + 1 < part.size() ? &part[p + 1] : nullptr);
        if (!fault.empty()) faults.push_back(part[p].where + ": " + fault);
      }
    return faults;
  }
};

std::string Listed(const std::vector<std::string>& faults) {
  std::string list;
  for (const std::string& fault : faults) list += fault + "\n";
  return list;
}

TEST_F(DemoPagesTest, EveryHeadingHasTwoLinesOfItsTextOnItsPage) {
  auto faults = Faults([](const Page& page, size_t, const Page* next) -> std::string {
    for (size_t r = 0; r < page.rows.size(); ++r) {
      if (page.rows[r] != Row::Heading) continue;
      const std::vector<Row> after(page.rows.begin() + static_cast<std::ptrdiff_t>(r) + 1,
                                   page.rows.end());
      if (next && TextLines(after) < 2)
        return "the heading on row " + std::to_string(r + 1) + " has " +
               std::to_string(TextLines(after)) + " lines of text under it on its page";
    }
    return "";
  });
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_F(DemoPagesTest, NoPageHoldsALoneLineOrALoneLineOfAParagraph) {
  auto faults = Faults([](const Page& page, size_t p, const Page* next) -> std::string {
    const std::vector<Row>& rows = page.rows;
    const auto headings = std::count(rows.begin(), rows.end(), Row::Heading);
    if (TextLines(rows) + headings == 1 && (p > 0 || next)) return "a single line on the page";
    if (!next || rows.back() != Row::RunsOn) return "";
    if (rows.size() < 2 || !IsText(rows[rows.size() - 2]))
      return "the page ends with the first line of a paragraph";
    if (next->rows.front() == Row::Text)
      return "the next page holds the last line of its paragraph";
    return "";
  });
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_F(DemoPagesTest, NoPageButThePartsFirstOpensWithABlankLine) {
  auto faults = Faults([](const Page& page, size_t p, const Page*) -> std::string {
    return p > 0 && page.rows.front() == Row::Empty ? "opens with a blank line" : "";
  });
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

}  // namespace

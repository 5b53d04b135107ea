/*
 * Loads a small issue with the test's own article texts and labels, and makes texts whose bytes
 * are easy to predict. SetUp and LoadArticles see to it that line tables are reserved before
 * LoadText opens article 1. TearDown clears the text window, current article, line count and view
 * range, which are shared state, before the base class takes down the rest.
 */
#include "tests/article_fixture.h"

#include "article/article_state_writers.h"
#include "article/line_table.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "content/shared_buffers.h"
#include "settings/settings_file.h"

namespace article_testing {

void ArticleTest::SetUp() {
  ContentLoadTest::SetUp();
  ReserveLineTables(false);
}

void ArticleTest::TearDown() {
  WritableTextWindow() = {};
  WritableCurrentArticle() = 0;
  WritableLineCount() = 0;
  WritableViewRange() = {};
  ContentLoadTest::TearDown();
}

void ArticleTest::LoadArticles(const std::vector<std::string>& texts,
                               const std::vector<testing_support::TestLabel>& labels) {
  IssueContents contents = testing_support::SmallIssue();
  for (size_t i = 0; i < texts.size(); ++i) {
    // Missing articles are added one at a time, so texts[i] exists for the assignment below.
    if (i >= contents.texts.size()) contents.AddArticle("Cikk", {});
    contents.texts[i].assign(texts[i].begin(), texts[i].end());
  }
  contents.files[19] = testing_support::LabelDatabase(labels);
  ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
  if (LineStartTable().empty()) ReserveLineTables(false);
  LoadText(1, true, true);
}

std::string NumberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

char PatternByte(uint32_t position) {
  // Stays within 'A' ... 'Y' (65 + 22 + 2). The last term changes every 4096 bytes: position 4096
  // gives 'A' + 2 + 1 = 'D'.
  return static_cast<char>('A' + position % 23 + position / 4096 % 3);
}

std::string Pattern(uint32_t length) {
  std::string text;
  for (uint32_t p = 1; p <= length; ++p) text += PatternByte(p);
  return text;
}

}  // namespace article_testing

// What the article tests share: a small issue whose article texts the test
// gives, loaded in-process, with the first article made the current text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"

namespace article_testing {

class ArticleTest : public content_testing::ContentLoadTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The small issue with article k's text texts[k - 1] (the issue's own
  // texts for the rest) and these labels, loaded; then LoadText of article
  // 1 with both flags.
  void LoadArticles(const std::vector<std::string>& texts,
                    const std::vector<testing_support::TestLabel>& labels = {});
};

// n lines "line 1" ... "line n", each ended by CR LF.
std::string NumberedLines(int n);

// A text of `length` bytes that differ from their neighbours and from their
// scrambled form, with no CR, LF or '#': PatternByte(p) at position p.
char PatternByte(uint32_t position);
std::string Pattern(uint32_t length);

}  // namespace article_testing

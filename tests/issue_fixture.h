// A small valid issue for tests: its contents, and files written from it
// with the content writer (a bare ContentBlock with its trailer, as
// --issue reads it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/issue_contents.h"

namespace testing_support {

// Three sections (the last the secret one) over five articles (article 4
// empty), two music entries, distinct palette and cursor bytes, and 21
// embedded files: file 20 the hypertext database (labels "intro" -> 1/0,
// "middle" -> 2/5, "end" -> 5/3), file 21 the FileCatalogue ("B013.DAT 2"),
// file 13 a few bytes, the others empty.
IssueContents SmallIssue();

// The hypertext database text of these labels, CR LF lines, numbers five
// digits wide.
struct TestLabel {
  std::string name;
  int article;
  int line;
};
std::vector<uint8_t> LabelDatabase(const std::vector<TestLabel>& labels);

// The bare issue file of contents (ContentBlock + trailer); the test fails
// when the writer refuses contents.
std::vector<uint8_t> BareIssueBytes(const IssueContents& contents);
// Writes bytes to a fresh file in a temporary directory; answers its path.
std::string WriteTempIssue(const std::vector<uint8_t>& bytes);

}  // namespace testing_support

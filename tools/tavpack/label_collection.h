// The labels of an issue as its articles define them: a label line "#name"
// points at the displayed line that follows it (label lines take no line
// number). From them comes the hypertext database, embedded file 20.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/tavpack/article_text.h"
#include "tools/tavpack/source_error.h"

struct IssueLabel {
  std::string name;  // code-page bytes, at most 16
  int article = 0;
  int line = 0;      // displayed line
  std::string file;  // where it is defined, for messages
  int sourceLine = 0;
};

// Adds the labels of article number `article` (from file `fileName`).
// Refuses an empty name or one over 16 characters, a label with no
// displayed line after it, two labels on one line, a name defined before
// (anywhere in the issue), and an article of more displayed lines than the
// reader holds.
bool CollectLabels(const ArticleText& text, int article, const std::string& fileName,
                   std::vector<IssueLabel>& labels, SourceError& error);

// Checks the displayed-line capacity only (for articles whose labels come
// from an explicit database).
bool CheckDisplayedLines(const ArticleText& text, const std::string& fileName, SourceError& error);

// Embedded file 20: N, then name, article and line of every label (numbers
// five digits wide), each line ended by CR LF, in the order collected
// (article by article, line by line).
std::vector<uint8_t> EncodeLabelDatabase(const std::vector<IssueLabel>& labels);

// The work buffer the reader reads the database into.
constexpr size_t kMaxLabelDatabaseBytes = 65510;

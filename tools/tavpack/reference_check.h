// Checks that what a text article refers to exists in the issue: link
// targets (labels, pop-up labels, files to save, pictures to show),
// pictures placed with {@Pnnn}, initial letters (pictures 100 to 134), and
// that every link is closed within three lines.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/tavpack/article_text.h"
#include "tools/tavpack/source_error.h"

struct IssueNames {
  std::set<std::string> labels;  // code-page bytes
  std::vector<bool> files;       // files[n]: embedded file n exists
};

bool CheckReferences(const ArticleText& text, const std::string& fileName, const IssueNames& names,
                     SourceError& error);

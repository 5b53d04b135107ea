// An article as the viewer opens it: its displayed lines (the LineTable's,
// label lines left out) and the sections it shows, each a run of displayed
// lines: the opening view and the part at each label of the hypertext
// database.
#pragma once

#include <cstddef>
#include <vector>

#include "content/label_table.h"
#include "tools/tavpack/article_text.h"

// Where a displayed line's bytes lie in the stored text (without the CR
// LF), and the source line it came from.
struct DisplayedLine {
  size_t start = 0;
  size_t length = 0;
  int sourceLine = 0;
};
std::vector<DisplayedLine> DisplayedLines(const ArticleText& text);

// Displayed lines first ... last (empty when last < first).
struct LineRange {
  int first = 1;
  int last = 0;
  bool operator==(const LineRange&) const = default;
};

// The part at labels[k] (0-based, table order): from its line up to the
// line before the next label when that belongs to the same article, else
// to the end. lineCount is the LineTable's LineCount, one more than the
// displayed lines.
LineRange LabelSection(const std::vector<LabelEntry>& labels, size_t k, int lineCount);

// The sections of article number `article`, each once: the opening view
// runs up to its first label (up to the second when the first marks line
// 1), then the part of every label of the article.
std::vector<LineRange> ArticleSections(const std::vector<LabelEntry>& labels, int article,
                                       int lineCount);

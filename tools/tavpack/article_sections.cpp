/*
 * Splits an article's text into its displayed lines and divides those lines into sections at the
 * labels. Ranges include both ends and count lines from 1. A section ends just before the next
 * entry's line, so the labels of an article must stand together and in line order.
 */
#include "tools/tavpack/article_sections.h"

#include <algorithm>

#include "article/markup.h"

std::vector<DisplayedLine> DisplayedLines(const ArticleText& text) {
  const std::vector<uint8_t>& bytes = text.bytes;
  std::vector<DisplayedLine> lines;
  size_t start = 0;
  size_t stored = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] != kCarriageReturn || bytes[i + 1] != kLineFeed) continue;
    int sourceLine = stored < text.sourceLines.size() ? text.sourceLines[stored] : 0;
    if (bytes[start] != kLabelLineMark) lines.push_back({start, i - start, sourceLine});
    // Label lines count here although they are not displayed, which keeps the index in step with
    // sourceLines.
    ++stored;
    start = i + 2;
  }
  return lines;
}

namespace {

// The 0 past the end makes the last label end like one followed by another article.
int ArticleOf(const std::vector<LabelEntry>& labels, size_t k) {
  return k < labels.size() ? labels[k].article : 0;
}

// Lines from LineCount on are never drawn.
LineRange Drawn(LineRange range, int lineCount) {
  range.last = std::min(range.last, lineCount - 1);
  return range;
}

}  // namespace

LineRange LabelSection(const std::vector<LabelEntry>& labels, size_t k, int lineCount) {
  // A label of line 0, which no displayed line has, opens at line 1.
  const int first = std::max<int>(labels[k].line, 1);
  const bool nextInSame = ArticleOf(labels, k + 1) == labels[k].article;
  return Drawn({first, nextInSame ? labels[k + 1].line - 1 : lineCount}, lineCount);
}

std::vector<LineRange> ArticleSections(const std::vector<LabelEntry>& labels, int article,
                                       int lineCount) {
  LineRange opening{1, lineCount - 1};
  for (size_t k = 0; k < labels.size(); ++k) {
    if (labels[k].article != article) continue;
    if (labels[k].line == 1 && ArticleOf(labels, k + 1) == article)
      opening.last = labels[k + 1].line - 1;
    else if (labels[k].line > 1)
      opening.last = labels[k].line - 1;
    break;
  }
  std::vector<LineRange> sections;
  auto add = [&](const LineRange& section) {
    if (section.last >= section.first &&
        std::find(sections.begin(), sections.end(), section) == sections.end())
      sections.push_back(section);
  };
  add(Drawn(opening, lineCount));
  for (size_t k = 0; k < labels.size(); ++k)
    if (labels[k].article == article) add(LabelSection(labels, k, lineCount));
  return sections;
}

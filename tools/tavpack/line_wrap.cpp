/*
 * Wraps a paragraph's words into stored lines, each with its justify prefix. FindWordBreaks must
 * run on every word first, because BreakParagraph chooses line ends among those breaks. PartOnLine
 * then cuts the bytes that fall on each line.
 */
#include "tools/tavpack/line_wrap.h"

#include "tools/tavpack/line_breaking.h"
#include "tools/tavpack/word_breaks.h"

namespace {

// The bytes of word w on a line that starts at start and ends at end.
std::string PartOnLine(const WrapWord& word, size_t w, const LineEnd& start, const LineEnd& end) {
  // Both cuts can apply to one word, when it is divided at the line's start and again at its end;
  // a whole word keeps its full range.
  size_t from = 0, to = word.bytes.size();
  std::string before, after;
  if (start.word == w && start.division >= 0) {
    const WordBreak& division = word.breaks[start.division];
    before = division.nextStart;
    from = division.tailStart;
  }
  if (end.word == w && end.division >= 0) {
    const WordBreak& division = word.breaks[end.division];
    after = division.lineEnd;
    to = division.headEnd;
  }
  return before + word.bytes.substr(from, to - from) + after;
}

}  // namespace

int ColumnCells(int columns) { return columns == 2 ? kTwoColumnCells : kOneColumnCells; }

bool WrapWords(std::vector<WrapWord> words, int columnCells, bool hyphenate,
               std::vector<WrappedLine>& lines, SourceError& error) {
  for (WrapWord& word : words) {
    std::string problem;
    if (!FindWordBreaks(word, hyphenate, problem)) return Fail(error, "", word.sourceLine, problem);
  }
  std::vector<BrokenLine> broken;
  if (!BreakParagraph(words, columnCells, broken, error)) return false;
  for (size_t i = 0; i < broken.size(); ++i) {
    const BrokenLine& line = broken[i];
    WrappedLine wrapped;
    wrapped.sourceLine = words[line.first.word].sourceLine;
    // The paragraph's last line is not stretched, so it gets the plain prefix however short it is.
    wrapped.bytes =
        i + 1 == broken.size() ? PlainPrefix() : JustifyPrefixFor(line.measure, columnCells);
    for (size_t w = line.first.word; w <= line.last.word; ++w) {
      if (w > line.first.word) wrapped.bytes += ' ';
      wrapped.bytes += PartOnLine(words[w], w, line.first, line.last);
    }
    // Lines are appended to what the caller already holds, and a refusal above adds none.
    lines.push_back(std::move(wrapped));
  }
  return true;
}

/*
 * Cuts a paragraph into the words that line wrapping moves about. SplitWords joins the source
 * lines into one text with two flag arrays on the same offsets, then walks it once, stepping over
 * commands and links whole, so that spaces inside them end no word. Pieces enter a word through
 * AddPiece, which keeps its bytes, pieces and measure in step. A word without a cell waits in
 * pending for the next one.
 */
#include "tools/tavpack/wrap_word.h"

#include <algorithm>
#include <cstdint>

#include "article/markup.h"

namespace {

void AddPiece(WrapWord& word, std::string_view bytes, bool character, LineMeasure measure) {
  // The offset is the byte count before the append, so the piece must be pushed before its bytes
  // are added.
  word.pieces.push_back({word.bytes.size(), bytes.size(), character, measure});
  word.bytes += bytes;
  word.measure += measure;
}

// Appends the pieces of from (commands only) to word.
void AppendWord(WrapWord& word, const WrapWord& from) {
  // Offsets count from the start of their own word, so the pieces are added anew: one at 0 in from
  // lands at 5 behind five bytes of word.
  for (const WordPiece& piece : from.pieces)
    AddPiece(word, std::string_view(from.bytes).substr(piece.at, piece.length), piece.character,
             piece.measure);
}

}  // namespace

LineMeasure MeasureBefore(const WrapWord& word, size_t end) {
  LineMeasure measure;
  for (const WordPiece& piece : word.pieces)
    if (piece.at + piece.length <= end) measure += piece.measure;
  return measure;
}

bool SplitWords(const std::vector<ParagraphLine>& paragraph, std::vector<WrapWord>& words,
                SourceError& error) {
  // The paragraph as one text, its source lines joined by single spaces,
  // with the no-break spaces and soft hyphens of its source.
  std::string text;
  std::vector<std::pair<size_t, int>> starts;
  std::vector<bool> noBreak, softHyphenBefore;
  for (const ParagraphLine& line : paragraph) {
    if (!text.empty()) text += ' ';
    const size_t start = text.size();
    starts.push_back({start, line.sourceLine});
    text += line.bytes;
    noBreak.resize(text.size(), false);
    // One entry more than text, since a soft hyphen may follow the last byte of a line. Its flag
    // then falls on the joining space, where the word has already ended.
    softHyphenBefore.resize(text.size() + 1, false);
    for (size_t at : line.marks.noBreakSpaces) noBreak[start + at] = true;
    for (size_t at : line.marks.softHyphens) softHyphenBefore[start + at] = true;
  }
  auto lineAt = [&](size_t offset) {
    int line = starts.front().second;
    for (const auto& [start, number] : starts)
      if (start <= offset) line = number;
    return line;
  };
  auto breaksWords = [&](size_t i) { return text[i] == ' ' && !noBreak[i]; };

  words.clear();
  WrapWord pending;  // commands waiting for the next word
  size_t i = 0;
  while (i < text.size()) {
    if (breaksWords(i)) {
      ++i;
      continue;
    }
    WrapWord word = pending;
    pending = WrapWord{};
    if (word.bytes.empty()) word.sourceLine = lineAt(i);
    while (i < text.size() && !breaksWords(i)) {
      // The offset counts in the word's own bytes: three letters after a two-byte pending command
      // give 5.
      if (softHyphenBefore[i]) word.softHyphens.push_back(word.bytes.size());
      uint8_t b = static_cast<uint8_t>(text[i]);
      uint8_t next = i + 1 < text.size() ? static_cast<uint8_t>(text[i + 1]) : 0;
      if (b == kCommandByte) {
        size_t length = std::min<size_t>(CommandLength(next), text.size() - i);
        AddPiece(word, std::string_view(text).substr(i, length), false, {});
        i += length;
      } else if (OpensLink(b, next)) {
        size_t backslash = text.find('\\', i + 2);
        if (backslash == std::string::npos)
          return Fail(error, "", lineAt(i), "a link needs '\\' and its target before '}}'");
        size_t close = text.find("}}", backslash + 1);
        if (close == std::string::npos)
          return Fail(error, "", lineAt(i), "a link is not closed with '}}'");
        size_t caption = i + 2;
        while (caption < backslash && text[caption] == ' ') ++caption;
        LineMeasure link;
        // Leading spaces of the caption count as cells but not as caption spaces: the caption " a
        // b" gives 4 cells and 1 space.
        link.cells = static_cast<int>(backslash - (i + 2));
        link.captionSpaces = static_cast<int>(
            std::count(text.begin() + static_cast<std::ptrdiff_t>(caption),
                       text.begin() + static_cast<std::ptrdiff_t>(backslash), ' '));
        AddPiece(word, std::string_view(text).substr(i, close + 2 - i), false, link);
        i = close + 2;
      } else {
        AddPiece(word, std::string_view(text).substr(i, 1), true, {1, b == ' ' ? 1 : 0, 0});
        ++i;
      }
    }
    // The word began as a copy of pending, so replacing pending loses no earlier command.
    if (word.measure.cells == 0)
      pending = word;
    else
      words.push_back(word);
  }
  if (!pending.bytes.empty()) {
    if (words.empty())
      words.push_back(pending);
    else
      AppendWord(words.back(), pending);
  }
  return true;
}

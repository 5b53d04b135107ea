/*
 * Works out where a word may be divided at the end of a line, and what each division costs in
 * cells. Soft hyphens, when the word has them, are the sole source of divisions; otherwise, if
 * hyphenation is asked for, the word's own hyphens and the Hungarian patterns supply them. The
 * helpers append unmeasured divisions to one list, which FindWordBreaks sorts by position, rids of
 * duplicates and measures before storing it in the word. Positions are byte offsets into the word,
 * while the patterns count letters, so piece indexes link the two.
 */
#include "tools/tavpack/word_breaks.h"

#include <algorithm>
#include <cstdint>

#include "platform/code_page.h"
#include "tools/tavpack/hyphenation.h"

namespace {

constexpr size_t kLettersBeforeDivision = 2, kLettersAfterDivision = 3;

// The letters the code page has: ASCII, Latin-1, and the ő ű Ő Ű of
// Latin Extended-A, whose capitals are the even ones.
bool IsLetter(char32_t c) {
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1 letters.
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}
bool IsUpper(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE) || (c >= 0x100 && c % 2 == 0);
}
// One character gives exactly one, which PatternBreaks relies on to match letters with pieces: Á
// (0xC1) becomes 0xE1, Ő (0x150) becomes 0x151.
char32_t ToLower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE)) return c + 0x20;
  if (c >= 0x100 && c <= 0x17F && c % 2 == 0) return c + 1;
  return c;
}
char32_t ToUpper(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE)) return c - 0x20;
  if (c >= 0x100 && c <= 0x17F && c % 2 == 1) return c - 1;
  return c;
}

// Reads a single byte, so the piece has to be a character; IsLetterPiece tests that first.
char32_t CharacterAt(const WrapWord& word, const WordPiece& piece) {
  return platform::CharacterOf(static_cast<uint8_t>(word.bytes[piece.at]), platform::Glyphs::Text);
}

bool IsLetterPiece(const WrapWord& word, const WordPiece& piece) {
  return piece.character && IsLetter(CharacterAt(word, piece));
}

// Letters given back by the patterns, in the case of the letter they
// replace, as code-page bytes; false when one has no byte.
bool LettersToBytes(const std::u32string& letters, bool upper, std::string& bytes) {
  std::string text;
  for (char32_t c : letters) platform::AppendUtf8(text, upper ? ToUpper(c) : c);
  ConversionError error;
  return SourceToCodePage(text, bytes, error);
}

// The byte offset where the word's piece index starts (its end past the last).
size_t OffsetOfPiece(const WrapWord& word, size_t index) {
  return index < word.pieces.size() ? word.pieces[index].at : word.bytes.size();
}

size_t LettersIn(const WrapWord& word, size_t from, size_t to) {
  return static_cast<size_t>(
      std::count_if(word.pieces.begin() + static_cast<std::ptrdiff_t>(from),
                    word.pieces.begin() + static_cast<std::ptrdiff_t>(to),
                    [&](const WordPiece& piece) { return IsLetterPiece(word, piece); }));
}

// Head and tail meet at the same offset: no letter is replaced, and at most a hyphen is added.
void AddPlainBreak(std::vector<WordBreak>& breaks, size_t at, bool addsHyphen) {
  WordBreak division;
  division.headEnd = division.tailStart = at;
  division.addsHyphen = addsHyphen;
  if (addsHyphen) division.lineEnd = "-";
  breaks.push_back(division);
}

// Between two characters of the word: a soft hyphen before its first or
// after its last only keeps the word from other divisions.
void SoftHyphenBreaks(const WrapWord& word, std::vector<WordBreak>& breaks) {
  for (size_t at : word.softHyphens) {
    // Measured in cells, not bytes, so that pieces without width do not count as text before the
    // soft hyphen. More than 0 cells before it also means that at - 1 is a valid index.
    const int cellsBefore = MeasureBefore(word, at).cells;
    if (cellsBefore > 0 && cellsBefore < word.measure.cells)
      AddPlainBreak(breaks, at, word.bytes[at - 1] != '-');
  }
}

// After a hyphen the word has, followed by more of the word.
void HyphenBreaks(const WrapWord& word, std::vector<WordBreak>& breaks) {
  for (size_t p = 0; p + 1 < word.pieces.size(); ++p) {
    const WordPiece& piece = word.pieces[p];
    if (!piece.character || word.bytes[piece.at] != '-') continue;
    // Letters are counted over the whole word on either side, not just up to the next hyphen:
    // "e-mail" has one before and stays whole, "Duna-part" has four and four and may break.
    if (LettersIn(word, 0, p) >= kLettersBeforeDivision &&
        LettersIn(word, p + 1, word.pieces.size()) >= kLettersAfterDivision)
      AddPlainBreak(breaks, OffsetOfPiece(word, p + 1), false);
  }
}

// The divisions of one run of letters, pieces [first, end).
bool PatternBreaks(const WrapWord& word, size_t first, size_t end, std::vector<WordBreak>& breaks,
                   std::string& problem) {
  const size_t letters = end - first;
  if (letters < kLettersBeforeDivision + kLettersAfterDivision) return true;
  std::u32string lower;
  for (size_t p = first; p < end; ++p) lower += ToLower(CharacterAt(word, word.pieces[p]));
  std::vector<HyphenPoint> points;
  if (!HungarianHyphenPoints(lower, points, problem)) return false;
  for (const HyphenPoint& point : points) {
    // A division may respell the letters around it. For "asszony" as asz-szony, replacing 3
    // letters from index 1 with "sz" and "sz" keeps 1 + 2 = 3 letters and moves 2 + 7 - 1 - 3 = 5.
    // The limits apply to these respelt halves.
    const size_t kept = point.changeStart + point.lineEnd.size();
    const size_t moved = point.nextStart.size() + letters - point.changeStart - point.changeLength;
    if (kept < kLettersBeforeDivision || moved < kLettersAfterDivision) continue;
    // A change that starts past the last letter takes its case from the last letter, so the index
    // stays within the run.
    const size_t changed = std::min(first + point.changeStart, end - 1);
    const bool upper = IsUpper(CharacterAt(word, word.pieces[changed]));
    WordBreak division;
    // A replacement letter the code page lacks drops this division alone; the others are still
    // tried.
    if (!LettersToBytes(point.lineEnd, upper, division.lineEnd) ||
        !LettersToBytes(point.nextStart, upper, division.nextStart))
      continue;
    division.lineEnd += '-';
    division.headEnd = OffsetOfPiece(word, first + point.changeStart);
    division.tailStart = OffsetOfPiece(word, first + point.changeStart + point.changeLength);
    breaks.push_back(division);
  }
  return true;
}

// Each unbroken run of letters goes to the patterns by itself, so digits, hyphens and pieces that
// are not characters separate the words they see.
bool LetterRunBreaks(const WrapWord& word, std::vector<WordBreak>& breaks, std::string& problem) {
  size_t p = 0;
  while (p < word.pieces.size()) {
    if (!IsLetterPiece(word, word.pieces[p])) {
      ++p;
      continue;
    }
    size_t end = p;
    while (end < word.pieces.size() && IsLetterPiece(word, word.pieces[end])) ++end;
    if (!PatternBreaks(word, p, end, breaks, problem)) return false;
    p = end;
  }
  return true;
}

}  // namespace

// On failure the word keeps the breaks it had, since the new list is stored only at the end. Soft
// hyphens count even when hyphenate is false, and they shut out the other divisions even if none
// of them yields a break.
bool FindWordBreaks(WrapWord& word, bool hyphenate, std::string& problem) {
  std::vector<WordBreak> breaks;
  if (!word.softHyphens.empty()) {
    SoftHyphenBreaks(word, breaks);
  } else if (hyphenate) {
    HyphenBreaks(word, breaks);
    if (!LetterRunBreaks(word, breaks, problem)) return false;
  }
  // The sort must be stable: of divisions with the same headEnd the one added first survives, so a
  // break at the word's own hyphen goes before one from the patterns.
  std::stable_sort(breaks.begin(), breaks.end(),
                   [](const WordBreak& a, const WordBreak& b) { return a.headEnd < b.headEnd; });
  breaks.erase(
      std::unique(breaks.begin(), breaks.end(),
                  [](const WordBreak& a, const WordBreak& b) { return a.headEnd == b.headEnd; }),
      breaks.end());
  for (WordBreak& division : breaks) {
    // lineEnd and nextStart take one cell a byte. With one cell a letter, asz-szony has a head of
    // 1 + 3 = 4 cells and a tail of 7 - 4 + 2 = 5.
    division.head = MeasureBefore(word, division.headEnd);
    division.head.cells += static_cast<int>(division.lineEnd.size());
    division.tail = word.measure - MeasureBefore(word, division.tailStart);
    division.tail.cells += static_cast<int>(division.nextStart.size());
  }
  word.breaks = std::move(breaks);
  return true;
}

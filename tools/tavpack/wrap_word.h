// The words of a paragraph as tavpack wraps them: a word is what stands
// between two spaces outside a link (a no-break space joins its
// neighbours into one word), with what each of its pieces takes on a line
// and where it may be divided between two lines.
#pragma once

#include <string>
#include <vector>

#include "article/source_text.h"
#include "tools/tavpack/justify_prefix.h"
#include "tools/tavpack/source_error.h"

// One source line of a paragraph, already in code-page bytes.
struct ParagraphLine {
  std::string bytes;
  int sourceLine = 0;
  BreakMarks marks;
};

// A piece of a word: one character, a command (no cell), or a whole link
// with its caption and target.
struct WordPiece {
  size_t at = 0;
  size_t length = 0;
  bool character = false;
  LineMeasure measure;
};

// A place where a word may be divided: its line ends with the word's bytes
// before headEnd and then lineEnd (which ends with the added hyphen, if
// any); the next line begins with nextStart and then the bytes from
// tailStart on. head and tail are what the two parts take.
struct WordBreak {
  size_t headEnd = 0;
  std::string lineEnd;
  std::string nextStart;
  size_t tailStart = 0;
  bool addsHyphen = true;  // false after a hyphen of the word itself
  LineMeasure head;
  LineMeasure tail;
};

struct WrapWord {
  std::string bytes;
  std::vector<WordPiece> pieces;
  std::vector<size_t> softHyphens;  // offsets in bytes where the source allows a division
  std::vector<WordBreak> breaks;    // from left to right
  LineMeasure measure;
  int sourceLine = 0;
};

// What the word's bytes before end take (end lies between two pieces).
LineMeasure MeasureBefore(const WrapWord& word, size_t end);

// Splits the paragraph into words; a word that takes no cell (commands
// only) is joined to the word after it, or before it at the end. Refuses a
// link without '\' or without its closing "}}" (error.line set, file empty).
bool SplitWords(const std::vector<ParagraphLine>& paragraph, std::vector<WrapWord>& words,
                SourceError& error);

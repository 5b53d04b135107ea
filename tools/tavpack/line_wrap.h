// Breaking a paragraph into lines of a column and giving each line the
// JustifyPrefix that makes it flush on both sides when the reader
// justifies. A one-column text runs from x = 16 to 616 (75 cells), each of
// two columns is 36 cells wide (x = 16 to 304 and 328 to 616), so that a
// line fits whichever column it lands in.
#pragma once

#include <string>
#include <vector>

#include "tools/tavpack/justify_prefix.h"
#include "tools/tavpack/source_error.h"
#include "tools/tavpack/wrap_word.h"

constexpr int kOneColumnCells = 75;
constexpr int kTwoColumnCells = 36;

int ColumnCells(int columns);

// One stored line with the source line it came from.
struct WrappedLine {
  std::string bytes;
  int sourceLine = 0;
};

// Fills lines of at most columnCells cells, each line starting with its
// JustifyPrefix; the paragraph's last line is not stretched. With
// hyphenate, words are divided where Hungarian divides them. Refuses a
// word wider than the column that cannot be divided to fit it.
bool WrapWords(std::vector<WrapWord> words, int columnCells, bool hyphenate,
               std::vector<WrappedLine>& lines, SourceError& error);

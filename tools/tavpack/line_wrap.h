// Breaking a paragraph into lines of a column and giving each line the
// JustifyPrefix that makes it flush on both sides when the reader
// justifies. Character cells are 8 pixels wide; a one-column text runs from
// x = 16 to 616 (75 cells), each of two columns is 36 cells wide (x = 16 to
// 304 and 328 to 616), so that a line fits whichever column it lands in.
#pragma once

#include <string>
#include <vector>

#include "tools/tavpack/source_error.h"

constexpr int kCellPixels = 8;
constexpr int kOneColumnCells = 75;
constexpr int kTwoColumnCells = 36;

int ColumnCells(int columns);

// One source line of a paragraph, already in code-page bytes.
struct ParagraphLine {
  std::string bytes;
  int sourceLine = 0;
};

// A word of a paragraph: what stands between two spaces outside a link. A
// link with its caption and target is always part of one word, and
// commands take no cell.
struct WrapWord {
  std::string bytes;
  int cells = 0;          // character cells it takes
  int captionSpaces = 0;  // spaces inside link captions that take the space spacing
  int sourceLine = 0;
};

// Splits the paragraph into words; a word that takes no cell (commands
// only) is joined to the word after it, or before it at the end. Refuses a
// link without '\' or without its closing "}}" (error.line set, file empty).
bool SplitWords(const std::vector<ParagraphLine>& paragraph, std::vector<WrapWord>& words,
                SourceError& error);

// One stored line with the source line it came from.
struct WrappedLine {
  std::string bytes;
  int sourceLine = 0;
};

// Fills lines of at most columnCells cells, each line starting with its
// JustifyPrefix; the paragraph's last line is not stretched. Refuses a word
// wider than the column.
bool WrapWords(const std::vector<WrapWord>& words, int columnCells, std::vector<WrappedLine>& lines,
               SourceError& error);

// The JustifyPrefix of a line of naturalCells cells with outsideSpaces
// spaces between words and captionSpaces spaces inside link captions:
// extra = column width - natural width is spread as S = extra div spaces
// more pixels per space and one pixel more on the first extra mod spaces
// spaces. A line that cannot be spread exactly (no space, more than 91
// pixels per space, or the odd pixels falling inside captions, where the
// reader gives none) is left as it is: 0x9D "000800".
std::string JustifyPrefixFor(int naturalCells, int outsideSpaces, int captionSpaces,
                             int columnCells);
std::string PlainPrefix();

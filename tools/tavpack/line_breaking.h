// Where the lines of a paragraph end. First fit takes as many words as a
// line holds and divides the next word when the line would be loose
// without it. When a line still stretches its gaps beyond twice a space,
// the paragraph is broken anew over every possible end instead: the ends
// that make its widest gap as narrow as it can be, and among those the
// ones whose gaps are the most even with the fewest divided words.
#pragma once

#include <vector>

#include "tools/tavpack/source_error.h"
#include "tools/tavpack/wrap_word.h"

// Where a line starts or ends: at the start or end of a whole word
// (division -1), or at the word's break `division`.
struct LineEnd {
  size_t word = 0;
  int division = -1;
};

// A line of the paragraph and what it takes.
struct BrokenLine {
  LineEnd first;
  LineEnd last;
  LineMeasure measure;
};

// The gap between words, in pixels, that the reader gives a line of that
// measure when it justifies it in its column: 8 for a full line, and a
// gap wider than any real one for a line it leaves as it is.
double JustifiedGap(const LineMeasure& line, int columnCells);

// The paragraph's lines. Refuses, naming its line, a word wider than the
// column that cannot be divided to fit.
bool BreakParagraph(const std::vector<WrapWord>& words, int columnCells,
                    std::vector<BrokenLine>& lines, SourceError& error);

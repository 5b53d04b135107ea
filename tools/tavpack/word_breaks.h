// Where a word may be divided between two lines. A word whose source
// marks soft hyphens is divided there and nowhere else, however few
// letters that leaves (one at its start or end only keeps it whole).
// Otherwise, with hyphenation, after a hyphen of its own and where the
// Hungarian patterns divide its runs of letters (with the letters the
// division changes), leaving at least two letters on the line and three
// for the next.
#pragma once

#include <string>

#include "tools/tavpack/wrap_word.h"

// Fills word.breaks, from left to right, with what each part takes. False,
// with the problem, when the hyphenation patterns cannot be read.
bool FindWordBreaks(WrapWord& word, bool hyphenate, std::string& problem);

// The find in the article open in the viewer: a panel slides up with the
// text field, and each Enter (or the panel's first button) shows the next
// page that holds the text, highlighted, until the last; the panel then
// closes by itself and leaves that page on the screen.
#pragma once

#include <cstdint>

#include "search/text_match.h"

// A line of the current article that holds a match, and the labelled part
// that holds the line: the part of label k of the LabelTable, or (label 0)
// the article's opening view before its first label, or the whole article
// without one. line 0: no match.
struct FoundLine {
  uint16_t line = 0;
  uint16_t label = 0;
  uint16_t partFirst = 1;  // the part's first line
  bool twoColumns = false;
  // The part's screen that shows the line: 21 lines a screen, 42 in two
  // columns.
  uint16_t screen = 1;
};

// The first displayed line n >= line of the current article in which a
// match of the pattern starts (between LineStart (n) and LineEnd (n)).
FoundLine FindFrom(uint16_t line, const SearchPattern& pattern);

// The panel from F7, the bottom bar's button 3 or the pending command 1,
// which starts it with lastSearchText as if Enter had been pressed (the
// viewer queues it when it opens an article from the search's results);
// otherwise the field offers the text last entered in this article.
void FindInArticle();

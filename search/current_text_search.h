// The search text as both searches take it, and where it occurs in the
// current text (article/text_window.h): the match rule run over the text's
// unscrambled bytes a window's block at a time, so that a text of any
// length is read once, from memory while the window holds it.
#pragma once

#include <cstdint>
#include <string>

#include "search/text_match.h"

// The typed text becomes SearchText (its upper-case form, which the pages
// drawn highlight); answers its pattern for plain text.
SearchPattern StartSearchText(const std::string& typed);

// The first position p >= from (1-based) of the current text at which the
// pattern matches with all its bytes inside the text; 0 when there is none.
uint32_t FindInCurrentText(const SearchPattern& pattern, uint32_t from = 1);

// What the find in an article changes in the viewer: the text it remembers
// for the next time its panel opens in this article, and the part of the
// article and the page it shows a match on.
#pragma once

#include <cstdint>
#include <string>

// The find's text (lastFindText, Viewer()); opening an article empties it.
void RememberFindText(const std::string& text);

// Shows page `page` of the part that starts at label k of the LabelTable
// (k = 0: the article's opening view) as the main page, which becomes the
// viewer's current label; the bottom bar follows at the next turn.
void ShowFoundPart(uint16_t label, uint16_t page);

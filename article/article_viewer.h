// The article screen: one article is read page by page, its
// links followed to labels, pop-ups, messages, pictures and files, until
// the reader goes back to the contents screen.
#pragma once

#include <cstdint>
#include <string>

// Reads article `article` (a number of the issue; 1 in external mode)
// until the reader leaves; some keys end the program instead. A startLabel
// (the "/V" command line's, at most 20 characters) is jumped to at once.
void ViewArticle(uint16_t article, const std::string& startLabel);

// ViewArticle for a saved reading state ("/LOAD"): the article opens at
// label (empty: its opening view) and there at page, or at page 1 when the
// section has no such page; the fade-in that the start-up left pending
// brings that page into view. restoringState ends once it is open.
void ResumeArticle(uint16_t article, const std::string& label, uint16_t page);

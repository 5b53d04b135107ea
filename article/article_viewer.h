// The article screen (screenMode 2): one article is read page by page, its
// links followed to labels, pop-ups, messages, pictures and files, until
// the reader goes back to the contents screen.
#pragma once

#include <cstdint>

// Reads article `article` (a number of the issue; 1 in external mode)
// until the reader leaves; some keys end the program instead.
void ViewArticle(uint16_t article);

// The stand-in article viewer until the real one is built: it opens the
// article at its first page, drawn as the viewer draws it, and returns to
// the contents screen on Esc.
#pragma once

#include <cstdint>

// Shows article `article` (an ArticleOrder entry) in screenMode 2 until
// Esc, then the contents screen again.
void ViewArticle(uint16_t article);

// How far a stored line reaches across its column, placed by the reader's
// own line walk as it draws the line in justified mode.
#pragma once

#include <string_view>

// Pixels from the left edge of the column's first cell to the right edge
// of the line's rightmost character: 16 pixels wide in a title line's font,
// 8 in the body font (link captions are drawn in it on every line); 0 for
// a line that draws no character.
int LineReach(std::string_view line);

// Standard output as the console's mirror. On a terminal the text screen is
// drawn with ANSI colours in the alternate screen (scrolled to the cursor
// when the terminal has fewer than 25 rows) and, without a window, the
// graphics screens as pictures; at the end the final text screen is left
// in the normal screen as lines. Otherwise teletype output goes out as
// plain UTF-8 lines.
#pragma once

#include <string_view>

namespace platform::host {

void TerminalStart();
// There is no window: the terminal shows the graphics screens as well.
void TerminalInPlaceOfWindow();
// What teletype output to the console shows as lines, in UTF-8.
void TerminalTeletype(std::string_view utf8);
// The cursor moved elsewhere on the screen: plain output ends its line.
void TerminalBreakLine();
// The cell model changed; a terminal redraws at its next refresh.
void TerminalMarkDirty();
void TerminalRefresh();
// Leaves the terminal with the final text screen above the cursor.
void TerminalFinish();
bool TerminalIsTty();

}  // namespace platform::host

// Standard output as the console's mirror. On a terminal the text screen is
// drawn with ANSI colours in the alternate screen (scrolled to the cursor
// when the terminal has fewer than 25 rows) and, without a window, the
// graphics screens as pictures; at the end the final text screen is left
// in the normal screen as lines. Otherwise teletype output goes out as
// plain UTF-8 lines.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::host {

void TerminalStart();
// There is no window: the terminal shows the graphics screens as well.
void TerminalInPlaceOfWindow();
// What teletype output to the console shows as lines, in UTF-8.
void TerminalTeletype(std::string_view utf8);
// The cursor moved elsewhere on the screen: plain output ends its line.
void TerminalBreakLine();
void TerminalRefresh();
// When TerminalRefresh has something to draw that it holds back now (the
// pace of its pictures or its text, output a slow line has not taken
// yet); UINT64_MAX when it has nothing.
uint64_t TerminalRefreshDue(uint64_t nowMicros);
// Leaves the terminal with the final text screen above the cursor.
void TerminalFinish();
bool TerminalIsTty();

}  // namespace platform::host

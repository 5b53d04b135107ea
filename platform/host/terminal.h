// Standard output as the console's mirror: on a terminal the text screen is
// redrawn with ANSI colours; otherwise teletype output goes out as plain
// UTF-8 lines.
#pragma once

#include <string_view>

namespace platform::host {

void TerminalStart();
// What teletype output to the console shows as lines, in UTF-8.
void TerminalTeletype(std::string_view utf8);
// The cursor moved elsewhere on the screen: plain output ends its line.
void TerminalBreakLine();
// The cell model changed; a terminal redraws at its next refresh.
void TerminalMarkDirty();
void TerminalRefresh();
// Leaves the terminal with the cursor where the console's cursor is.
void TerminalFinish();
bool TerminalIsTty();

}  // namespace platform::host

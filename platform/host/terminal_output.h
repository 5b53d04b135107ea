// The one channel to the terminal: everything the mirror draws queues up
// here and goes out without ever blocking the reader's loop; a slow line
// (SSH) only delays the next picture.
#pragma once

#include <string_view>

namespace platform::host {

// Opens the terminal behind standard output for writes that never block.
void OpenTerminalOutput();
void TerminalSend(std::string_view bytes);
// Writes what the terminal takes now; answers whether bytes are left over.
bool TerminalOutputPending();
// Waits until everything queued is written (text screens, the exit).
void TerminalOutputDrain();
// Forgets what is still queued (back from a suspension, where the
// terminal ended whatever sequence was cut off).
void TerminalOutputDiscard();
void CloseTerminalOutput();

}  // namespace platform::host

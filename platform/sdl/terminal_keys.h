// The terminal as keyboard and mouse, for runs without a window: it is put
// in raw mode, asked for mouse reports, and what it sends becomes key
// presses and pointer moves.
#pragma once

namespace platform::sdl {

// Answers false when standard input is not a terminal.
bool StartTerminalKeys();
void PollTerminalKeys();
void StopTerminalKeys();

}  // namespace platform::sdl

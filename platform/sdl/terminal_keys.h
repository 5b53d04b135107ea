// Keys typed in the terminal, for runs without a window: the terminal is put
// in raw mode and its bytes become key presses.
#pragma once

namespace platform::sdl {

// Answers false when standard input is not a terminal.
bool StartTerminalKeys();
void PollTerminalKeys();
void StopTerminalKeys();

}  // namespace platform::sdl

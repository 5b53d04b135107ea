// The terminal as keyboard and mouse, for runs without a window: it is put
// in raw mode, asked for mouse reports, and what it sends becomes key
// presses and pointer moves.
#pragma once

#include <cstdint>

namespace platform::sdl {

// Answers false when standard input is not a terminal.
bool StartTerminalKeys();
void PollTerminalKeys();
// Waits until the terminal sends something, for micros at most.
void WaitTerminalKeys(uint64_t micros);
// When what the terminal sent turns into a key with nothing more sent (an
// Esc alone); UINT64_MAX when nothing waits.
uint64_t TerminalKeysDue();
void StopTerminalKeys();

}  // namespace platform::sdl

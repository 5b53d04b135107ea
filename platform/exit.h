// Ending the run: every way out of the program comes through here.
#pragma once

namespace platform {

// Brings the terminal back to a usable state, closes the window and ends
// the process with the given code. Headless runs stopped by --max-ticks
// end with exit code 3 instead.
[[noreturn]] void ExitProgram(int code);

// Tests install a hook that runs first and may leave by throwing, so that a
// module's fatal path can be checked in-process. Null removes it.
using ExitHook = void (*)(int code);
void SetExitHook(ExitHook hook);

}  // namespace platform

// The ways out of the running magazine that every screen takes: the normal
// quit, which also ends every fatal error that has told the reader what
// went wrong, and the boss-key quit. The kernel, which carries them out
// (kernel/quit.h), installs its quit at start-up; without it they just end
// the run with everything given back.
#pragma once

using QuitSequence = void (*)(bool bossKey);
void InstallQuitSequence(QuitSequence sequence);

// Gives the machine back and ends the program with exit code 0.
[[noreturn]] void Quit(bool bossKey);

// After the caller's message (a message box in colour 68, or a message on
// the text screen and a key): the normal quit.
[[noreturn]] void FatalExit();

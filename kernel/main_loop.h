// The main loop: the contents screen and the hand-over to the other
// screens, which return to it when they are left. One turn waits for input,
// lets the bottom bar, the pointer and the keys choose a command, and serves
// the focused list; the loop ends only through the quit paths
// (kernel/quit.h).
#pragma once

#include <optional>
#include <string>

#include "kernel/reading_state_file.h"

// Start-up: the user-interface state of the contents screen to its
// initial values, with the list colours, the mouse sensitivity, the colour
// cycle and the free palette slots.
void InitialiseUserInterface();

// Runs the contents screen until the reader leaves the magazine; a saved
// reading state ("/LOAD") first opens its article where the reader left
// it.
[[noreturn]] void RunMainLoop(const std::optional<ReadingState>& resumed);

// One turn of the loop: the wait for input and what it chose. Answers the
// key it ended with (Escape or the exit key end the loop).
std::string RunContentsTurn();

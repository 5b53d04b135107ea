// The start-up sequence, from the settings to the first screen: the log on
// the text console, memory, the command line, the CD player, the
// ExtendedStore, the contents, the mouse, the hypertext database,
// the opening animations, the music, the keyboard handler, the graphics
// mode, the logo and the contents screen; then the main loop.
#pragma once

#include <optional>
#include <string>

#include "kernel/reading_state_file.h"

// Runs the magazine: settings, start-up, the main loop and the exit. Never
// returns.
[[noreturn]] void RunProgram();

// The settings and the start-up sequence up to the first contents screen,
// faded in with the pointer shown; the failures on the way end the program.
// With "/LOAD" answers the saved reading state, the contents screen drawn
// without its lists and its fade-in left to the article that resumes.
std::optional<ReadingState> StartMagazine();

// The label "/V" names to open the external file at (empty when none).
const std::string& ExternalStartLabel();

// The banner line: 80 characters, black on green, then light grey on black.
void WriteBanner();
// The first 80 characters of the banner, as written.
std::string BannerText();

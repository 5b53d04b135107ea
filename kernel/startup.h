// The start-up sequence, from the settings to the first screen.
#pragma once

#include <string>

// Runs the magazine: settings, start-up log, the run and the exit. Never
// returns.
[[noreturn]] void RunProgram();

// The banner line: 80 characters, black on green, then light grey on black.
void WriteBanner();
// The first 80 characters of the banner, as written.
std::string BannerText();

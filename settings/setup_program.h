// The setup program: the first thing the magazine runs. It builds the case
// tables, loads the settings file, and when there is none (or "/SETUP" was
// asked for) lets the reader choose the sound configuration and writes a
// fresh file.
#pragma once

#include <string>

// Runs the setup for the program's own IssueFile. Returns with the settings
// loaded or chosen; ends the program when the reader cancels.
void RunSetup();

// The same, for the IssueFile at issueFilePath: the settings file is looked
// for and written in its directory.
void RunSetupFor(const std::string& issueFilePath);

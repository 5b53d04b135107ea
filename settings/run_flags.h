// Run-wide state of the start-up sequence (the command line, the setup),
// which every subsystem reads.
#pragma once

#include <string>

extern bool externalMode;              // "/V": the run shows one external text file
extern bool restoringState;            // "/LOAD": a saved reading state is being resumed
extern bool setupRanThisStart;         // the setup program ran during this start
extern std::string externalFileName;   // the file named by "/V", at most 50 characters

// Run-wide state of the start-up sequence that every subsystem reads.
#pragma once

#include <cstdint>
#include <string>

extern bool externalMode;              // "/V": the run shows one external text file
extern bool restoringState;            // "/LOAD": a saved reading state is being resumed
extern bool setupRanThisStart;         // the setup program ran during this start
extern bool keyboardHandlerInstalled;  // shutdown must restore the previous handler
extern bool soundErrorRaised;          // the next sound-error check ends the program
extern std::string externalFileName;   // the file named by "/V", at most 50 characters
extern std::string startLabel;         // label to open the external file at
extern uint16_t maxTextLines;          // line-table capacity: 5,000 or 16,000
extern uint16_t screenMode;            // 1 contents, 2 article, 3 music panel

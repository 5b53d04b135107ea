/*
 * Gives the run-wide flags their storage and the values they hold before start-up.
 */
#include "kernel/run_flags.h"

bool externalMode = false;
bool restoringState = false;
bool setupRanThisStart = false;
bool keyboardHandlerInstalled = false;
bool soundErrorRaised = false;
std::string externalFileName;
std::string startLabel;
uint16_t maxTextLines = 0;
uint16_t screenMode = 1;

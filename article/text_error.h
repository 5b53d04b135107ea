// Faults in the text of an article end the run: the message box in colour
// 68, then the fatal exit. One place, so that every caller reports alike.
#pragma once

#include <string>

[[noreturn]] void ReportTextError(const std::string& message);

// A text that cannot be read ends the run in text mode with "File
// beolvasási hiba." (light red, then light grey, exit code 0).
[[noreturn]] void StopForTextReadError();

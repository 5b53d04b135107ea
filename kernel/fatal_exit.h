// The end of a fatal error that has told the reader what went wrong (a
// message box in colour 68, or a message on the text screen and a key).
#pragma once

// The normal quit (kernel/quit.h).
[[noreturn]] void FatalExit();

/*
 * Ends a fatal error through the quit without the boss key.
 */
#include "kernel/fatal_exit.h"

#include "kernel/quit.h"

void FatalExit() { Quit(false); }

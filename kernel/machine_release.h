// Giving the machine back on the way out: whatever the run has taken
// (keyboard and timer handlers, extended memory, the video mode) is
// returned, in the order the normal quit returns it.
#pragma once

// Used by the I/O error stop and the direct failure exits before graphics.
void GiveMachineBack();

// Ends the run with a file error no other message reports: text mode, the
// error number on the console, the machine given back, exit code 0.
[[noreturn]] void IoErrorStop(int error);

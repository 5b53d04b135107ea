// How backends hand host input to the platform core.
#pragma once

#include <cstdint>

namespace platform::host {

// A key went down or up: its set-1 make code and whether it is an E0 key.
void HostKey(uint8_t makeCode, bool extended, bool pressed);
// Raw pointer motion in counts, and the button bits after a change; both
// are queued in the order they come (platform/mouse.h).
void HostMouseMotion(int dx, int dy);
void HostMouseButtons(uint16_t buttons);
// The window was closed, or the script is over: delivered as Alt+X. A
// close by the reader counts as a press (platform::PressCount) every time;
// the end of a script does not, so that the closing it starts runs whole.
void HostQuit(bool byReader = true);

// The pointer is to be at frame-buffer position (x, y): the program's next
// reading gets the counts that bring its pointer there.
void HostMouseMoveTo(int x, int y);
// Where the program holds its pointer, in frame-buffer coordinates; false
// while the program has not taken the mouse yet.
bool ProgramPointer(int& x, int& y);

// Counts the input that came in from the host and the input the program
// took (a key byte, a BIOS key, a button change, motion): a loop whose
// polls see it standing still has been given nothing new.
uint64_t InputActivity();

}  // namespace platform::host

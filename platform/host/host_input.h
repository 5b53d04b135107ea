// How backends hand host input to the platform core.
#pragma once

#include <cstdint>

namespace platform::host {

// A key went down or up: its set-1 make code and whether it is an E0 key.
void HostKey(uint8_t makeCode, bool extended, bool pressed);
// Raw pointer motion in counts, and the current button bits.
void HostMouseMotion(int dx, int dy);
void HostMouseButtons(uint16_t buttons);
// The window was closed, or the script is over: delivered as Alt+X.
void HostQuit();

// The counts a scripted move needs to bring the pointer to (x, y).
void HostMouseMoveTo(int x, int y);

}  // namespace platform::host

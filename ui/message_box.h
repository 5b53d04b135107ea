// The one-line message window every screen uses: errors in colour 68,
// confirmations in colour 184.
#pragma once

#include <cstdint>
#include <string_view>

// The longest text whose box stays on the screen.
constexpr size_t kMessageBoxMaxText = 77;

// Shows text in a framed, dimmed box of 32 lines centred on x = 320 of the
// visible screen (the box reaches 8 pixels beyond the text on each side),
// with the "waiting" pointer; waits, moving the position bar on, for a key
// or mouse button to be pressed and released, then puts back what was under
// the box and the normal pointer (the save pointer in SaveMode). A longer
// text is cut to kMessageBoxMaxText characters.
void MessageBox(std::string_view text, uint8_t colour);

// A key or a mouse button is held (one poll of the mouse, the position bar
// moved on).
bool KeyOrButtonDown();

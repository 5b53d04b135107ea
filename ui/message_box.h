// The one-line message window every screen uses for errors (colour 68) and
// confirmations (colour 184).
//
// This is a plain version until the widgets arrive: the box, the text and
// the wait, without the cursor shapes and the position bar.
#pragma once

#include <cstdint>
#include <string_view>

// Shows text (at most 77 characters) in a framed, dimmed box centred on
// x = 320 of the visible screen, waits for a key or click and puts back
// what was under the box.
void MessageBox(std::string_view text, uint8_t colour);

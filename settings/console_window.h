// The framed blue windows of the setup screens on the text console.
#pragma once

#include <cstdint>
#include <string_view>

namespace console_window {

constexpr uint8_t kFill = 0x10;    // blank on blue
constexpr uint8_t kFrame = 0x1F;   // white on blue
constexpr uint8_t kShadow = 0x08;  // dark grey on black
constexpr uint8_t kText = 0x17;    // light grey on blue

}  // namespace console_window

// Draws the window with corners (left, top) and (right, bottom), 1-based:
// blue fill, single-line frame, a shadow right and below that keeps the
// characters it falls on. Then makes the inside the current text window in
// light grey on blue, cursor at its top-left cell.
void DrawTextWindow(int left, int top, int right, int bottom);

// Writes text into cells from (column, row) on, in the given attribute,
// leaving the cursor alone.
void PutConsoleText(int column, int row, std::string_view text, uint8_t attribute);

// Recolouring of width x height rectangles at (x, y) on the DrawPage, for
// highlights, dimmed backdrops and shaded bars. The rectangle is walked row
// by row, 640 bytes a line, as far as the FrameBuffer reaches.
#pragma once

#include <cstdint>

// Every pixel equal to from becomes to.
void ReplaceColor(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t from,
                  uint8_t to);
// Every pixel that is neither keepA nor keepB goes up by 16 (modulo 256).
void ShiftColors(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t keepA,
                 uint8_t keepB);
// The dimmed backdrop: F0h ... FFh and 0 stay, E0h ... EFh move to their
// shadow copies 16 entries up, the highlight colours 87h, A8h, BAh, 88h, 45h,
// 47h and 7Fh become markColour, all others restColour.
void ShadowArea(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t markColour,
                uint8_t restColour);
// Paints every pixel not equal to key in a colour that starts at startColour
// and changes every bandHeight lines: darkSteps steps down, then up again.
void ShadeBands(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t key,
                uint8_t startColour, uint8_t darkSteps, uint8_t bandHeight);

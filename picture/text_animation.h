// The opening and closing animations of the issue: coloured text typed onto
// the 80 x 25 text screen at full speed, page by page (each page on blank
// rows 3 to 23), with colour changes and pauses embedded in the text. The
// reader may cut an animation short with a key while the BIOS keyboard
// queue is in use.
#pragma once

#include <cstdint>

// The embedded files of the animations.
constexpr uint16_t kClosingAnimation = 57;
constexpr uint16_t kFirstOpeningAnimation = 58;
constexpr uint16_t kSecondOpeningAnimation = 59;

// Plays embedded file `file` (read whole into the work buffer; a missing
// file plays as an empty one) and answers whether a key interrupted it or
// cutShort (if given) ended it. cutShort is asked before the start and
// while the animation waits; when it answers true the animation stops
// where it stands, without a message. Expects the text mode; restores the
// console's colours itself. Leaves the cursor at column 1 of row 23,
// visible. A read error ends the program through the I/O error stop.
bool PlayTextAnimation(uint16_t file, bool (*cutShort)() = nullptr);

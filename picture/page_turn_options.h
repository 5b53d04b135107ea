// What the options screen changes of the page-turn effect: its panel takes
// the video memory of the HiddenPage while it is open, and it chooses how
// the next page comes into view.
#pragma once

#include <cstdint>

// OptionsOpen: while set nothing is drawn on the HiddenPage and the page
// band store is left alone.
void SetOptionsOpen(bool open);
// RevealMode for the next RevealPage (kRevealWipe, kRevealNothing,
// kRevealCopy of picture/page_turn.h).
void SetRevealMode(uint16_t mode);

// The one-line text field of the panels (the search, the find in an
// article, the options screen's boss-key folder): the text typed with an
// underscore cursor at its end, over the panel's own pixels, while the
// panel's button set is live.
#pragma once

#include <cstdint>
#include <string>

// Which button set is live while typing, and what its buttons mean.
enum EditLineMode : int {
  kEditOptions = 1,  // set 1: either button is Enter
  kEditSearch = 2,   // set 2: button 1 is Esc
  kEditFind = 3,     // set 3: button 1 is Enter, button 2 is Esc
};

// Lets the reader edit a text of at most maxLength characters in a field
// at (x, y) (8 * maxLength + 8 by 16 pixels), starting from initial, in
// colour. Answers the text on Enter, an empty text on Esc, the right
// button or F7. LastButton() then tells which button of the set ended it
// (0 for none).
std::string EditLine(uint16_t x, uint16_t y, int maxLength, uint8_t colour,
                     const std::string& initial, int mode);

// The large push buttons of the panels, in fixed sets of one or two: the
// options screen (set 1), the search panel (set 2) and the find-in-article
// panel (set 3). A button names its icons by number minus 7: the icon sheet
// entry drawn is the number + 7.
#pragma once

#include <array>
#include <cstdint>

struct PanelButton {
  uint16_t x, y;  // top-left, screen pixels
  uint16_t width, height;
  int normalIcon;  // icon number - 7
  int pressedIcon;
};

struct ButtonSet {
  int count;
  std::array<PanelButton, 2> buttons;
};

constexpr int kButtonSetCount = 3;
constexpr int kButtonSetIconBase = 7;
// Set s is entry s; entry 0 is unused.
extern const std::array<ButtonSet, kButtonSetCount + 1> ButtonSets;

// Draws every button of the set in its normal look, the icons first put
// back into the image buffer from block 12.
void DrawButtonSet(int set);

// The button of the set under the pointer while the left button is down
// (strictly inside it, at the pointer's drawn position): drawn pressed,
// held until the left button is released; its number, or 0 for none.
uint16_t ButtonHit(int set);
// The result of the last ButtonHit made by EditLine (ui/edit_line.cpp keeps
// it).
uint16_t LastButton();

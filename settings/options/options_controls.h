// The options panel's controls while it is open: the state each shows, and
// which one the pointer or the key of an input names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/options/options_layout.h"

// What the panel shows; entry 0 of each array is unused.
struct OptionsPanel {
  std::array<bool, kCheckBoxes + 1> boxes{};
  std::array<uint8_t, kChoiceGroups + 1> choices{};
  std::array<int16_t, kSliders + 1> sliders{};
};
// The panel as the settings stand.
OptionsPanel PanelFromSettings();

// The check box under the pointer while the left button is down, else the
// box of the key's letter in either case; 0 for none.
int CheckBoxChosen(const std::string& key);

struct Choice {
  int group = 0;  // 0: none
  int entry = 0;
};
// The entry under the pointer while the left button is down, else the
// entry of the key; group 0 for none.
Choice ChoiceChosen(const std::string& key);

// Slider i's value after this input: where the pointer holds it down, or
// moved by 3 with its keys while the ends allow, else unchanged.
int16_t SliderAfterInput(int slider, int16_t value);

// A left click on the boss-key folder's line.
bool BossKeyLineClicked();

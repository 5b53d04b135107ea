/*
 * Turns the settings into the panel's state, and mouse or key input into choices on it.
 * PanelFromSettings fills the panel once; the other functions only read the input state and answer
 * what was chosen, leaving the caller to change the panel. Boxes, groups, entries and sliders
 * count from 1, so that 0 can mean none. The mouse is tried before the key, and a press that hits
 * nothing still lets the key count.
 */
#include "settings/options/options_controls.h"

#include <algorithm>

#include "input/input_wait.h"
#include "input/mouse_state.h"
#include "settings/option_settings.h"
#include "settings/options/options_conversions.h"
#include "settings/settings_file.h"

namespace {

// Both bounds are excluded: with 10 and 20, the values 11 to 19 are inside.
bool Inside(int low, int value, int high) { return low < value && value < high; }

char UpperLetter(const std::string& key) {
  // An empty or longer key gives 0, which callers take as no letter. Only a to z are folded; other
  // characters pass unchanged.
  if (key.size() != 1) return 0;
  const char c = key[0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int CheckBoxUnderPointer() {
  const int16_t x = Mouse().MouseX, y = Mouse().MouseY;
  for (int box = 1; box <= kCheckBoxes; ++box)
    if (Inside(kCheckBoxX, x, kCheckBoxX + kControlSize) &&
        Inside(kCheckBoxY[box], y, kCheckBoxY[box] + kControlSize))
      return box;
  return 0;
}

Choice ChoiceUnderPointer() {
  const int16_t x = Mouse().MouseX, y = Mouse().MouseY;
  for (int group = 1; group <= kChoiceGroups; ++group) {
    const ChoiceGroupPlace& place = kChoiceGroupPlaces[group];
    for (int entry = 1; entry <= kChoices; ++entry)
      if (Inside(place.x, x, place.x + kControlSize) &&
          Inside(place.y + kChoiceStep * (entry - 1), y, place.y + kChoiceStep * entry - 6))
        return {group, entry};
  }
  return {};
}

Choice ChoiceOfKey(const std::string& key) {
  const char c = UpperLetter(key);
  if (c == 0) return {};
  for (int group = 1; group <= kChoiceGroups; ++group)
    for (int entry = 1; entry <= kChoices; ++entry) {
      const ChoiceGroupPlace& place = kChoiceGroupPlaces[group];
      // A digit of 0 marks an entry without a digit key.
      if (c == place.letter[entry] || (place.digit[entry] && c == place.digit[entry]))
        return {group, entry};
    }
  return {};
}

}  // namespace

OptionsPanel PanelFromSettings() {
  const Settings& s = CurrentSettings();
  const OptionSwitches on = CurrentSwitches();
  OptionsPanel panel;
  // The leading false, like the zeros below, fills the unused place 0.
  panel.boxes = {false,
                 on.Auto_Refresh,
                 on.Description_Save,
                 on.Picture_Save,
                 on.Turn_Over_Pages,
                 on.Turn_The_Page,
                 on.CD_ROM_AutoPlay};
  panel.choices = {0, s.Main_Font, s.Article_Save_Format};
  const int settings[kSliders + 1] = {0, s.Music_Volume, s.Mouse_Sensivity,
                                      s.Background_Light_Intensity};
  for (int i = 1; i <= kSliders; ++i) {
    const SliderPlace& place = kSliderPlaces[i];
    // The panel keeps slider positions, not settings, so each setting is converted with its own
    // slider's scale.
    panel.sliders[i] = SliderValueOf(settings[i], place.topSetting, place.height);
  }
  return panel;
}

int CheckBoxChosen(const std::string& key) {
  if (Mouse().LeftDown)
    if (const int box = CheckBoxUnderPointer()) return box;
  const char c = UpperLetter(key);
  for (int box = 1; c != 0 && box <= kCheckBoxes; ++box)
    if (c == kCheckBoxKey[box]) return box;
  return 0;
}

Choice ChoiceChosen(const std::string& key) {
  if (Mouse().LeftDown)
    if (const Choice choice = ChoiceUnderPointer(); choice.group != 0) return choice;
  return ChoiceOfKey(key);
}

int16_t SliderAfterInput(int slider, int16_t value) {
  const SliderPlace& place = kSliderPlaces[slider];
  const int16_t x = Mouse().MouseX, y = Mouse().MouseY;
  // The accepted rows run from place.y + 3 to place.y + height + 3, which keeps the result within
  // 0 to height. With y 100 and height 50, row 103 gives 50 and row 153 gives 0: the top is the
  // largest value.
  if (Mouse().LeftDown && Inside(place.x, x, place.x + kSliderWidth) && place.y < y - 2 &&
      y - 4 < place.y + place.height)
    return static_cast<int16_t>(place.y + place.height + 3 - y);
  // A key stops at the slider's end, so that the keys reach both ends from
  // anywhere.
  const uint8_t scan = Keys().keyScanCode;
  // A value less than one step from the end lands exactly on it.
  if (scan == place.upScan)
    return std::min<int16_t>(static_cast<int16_t>(value + kSliderKeyStep), place.height);
  if (scan == place.downScan)
    return std::max<int16_t>(static_cast<int16_t>(value - kSliderKeyStep), 0);
  // With no press on this slider and neither of its keys, the value stays.
  return value;
}

bool BossKeyLineClicked() {
  // True for as long as the button is held inside the area, not just at the moment of the press.
  return Mouse().LeftDown && Inside(kBossKeyClickLeft, Mouse().MouseX, kBossKeyClickRight) &&
         Inside(kBossKeyClickTop, Mouse().MouseY, kBossKeyClickBottom);
}

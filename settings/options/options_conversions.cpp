/*
 * Maps settings to knob heights and back; volume 17 at height 67 gives 34, and 34 reads back as
 * 17.
 */
#include "settings/options/options_conversions.h"

#include <cmath>

int16_t SliderValueOf(int setting, int top, int16_t height) {
  return static_cast<int16_t>((setting - 1) * height / (top - 1));
}

int SettingOfSlider(int16_t value, int top, int16_t height) {
  const double step = (height + 1) / static_cast<double>(top);
  return static_cast<int>(std::round(value / step + 0.5));
}

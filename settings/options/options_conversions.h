// The sliders' values and the settings they stand for: a slider of height
// h runs from 0 at the bottom to h at the top, its setting from 1 to top
// (32 for the volume, 9 for the mouse speed and the brightness).
#pragma once

#include <cstdint>

// floor((setting - 1) * h / (top - 1)).
int16_t SliderValueOf(int setting, int top, int16_t height);
// v / ((h + 1) / top) + 0.5, rounded with halves away from zero: 1 at the
// bottom, top at the top.
int SettingOfSlider(int16_t value, int top, int16_t height);

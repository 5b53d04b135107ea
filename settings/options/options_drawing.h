// Drawing the options panel below the visible page: its picture with
// button set 1, and the check boxes, choice groups and sliders as the
// panel's state shows them.
#pragma once

#include <cstdint>

#include "settings/options/options_controls.h"

// The whole panel with the pointer hidden: picture 10 at (0, 480), the
// buttons and every control. The work buffer and the icons in the image
// buffer are kept.
void DrawOptionsPanel(const OptionsPanel& panel);

void DrawCheckBox(int box, bool on);
void DrawChoiceGroup(int group, int chosen);
// The slider's area cleared to the panel's colour, then its knob.
void RedrawSlider(int slider, int16_t value);

// What the options panel changes at once, while it is still open: the
// three sliders' settings and the main font, with the screen behind the
// panel drawn again in the new font.
#pragma once

#include <cstdint>

// Slider i at value: its setting, put into effect (the music's volume, the
// mouse's speed, the brightness of the background on the screen).
void ApplySlider(int slider, int16_t value);

// Main_Font and the drawing's main font become font; the contents screen,
// or the article page unless a pop-up covers it, is drawn again behind the
// panel, the panel's icons kept.
void ChangeMainFont(int font);

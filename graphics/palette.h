// Palette state shared by the effects.
#pragma once

#include <cstdint>

// The working brightness of the background pictures (1 to 9).
extern uint16_t Brightness;

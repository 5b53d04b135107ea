#include "graphics/palette.h"

uint16_t Brightness = 5;

#include "graphics/frame_window.h"

uint8_t CurrentWindow = 0;

void SelectWindow(uint8_t n) { CurrentWindow = n; }

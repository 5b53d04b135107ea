/*
 * Keeps the last window number given in one file-local variable.
 */
#include "graphics/frame_window.h"

namespace {
uint8_t currentWindow = 0;
}  // namespace

uint8_t CurrentWindow() { return currentWindow; }

void SelectWindow(uint8_t n) { currentWindow = n; }

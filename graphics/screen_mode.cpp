/*
 * Holds the number of the current screen, initially the contents screen.
 */
#include "graphics/screen_mode.h"

namespace {
uint16_t screenMode = kContentsScreen;
}  // namespace

uint16_t ScreenMode() { return screenMode; }
void SetScreenMode(uint16_t mode) { screenMode = mode; }

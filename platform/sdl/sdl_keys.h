// Host keys (SDL scancodes, that is key positions) as scan-code set 1.
#pragma once

#include <SDL.h>

#include "platform/host/scan_codes.h"

namespace platform::sdl {

// Answers false for keys the PC keyboard does not have.
bool ToSetOne(SDL_Scancode code, host::KeyCode& key);

}  // namespace platform::sdl

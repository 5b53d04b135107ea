// Writable input records: for input/ itself, which owns them, and for the
// tests and benchmarks that stage an input situation.
#pragma once

#include "input/keyboard_handler.h"
#include "input/mouse_state.h"

KeyState& WritableKeys();
MouseState& WritableMouse();

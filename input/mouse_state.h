// The mouse as the screens read it: buttons and (from the pointer code)
// the position, updated by PollMouse.
#pragma once

#include <cstdint>

extern bool MouseActive;   // the mouse is in use; false: PollMouse does nothing
extern bool LeftDown;
extern bool RightDown;

// Start-up: whether a mouse driver answers.
bool DetectMouse();

// Reads the buttons and the motion since the last reading.
void PollMouse();

// The motion counts of the last PollMouse.
extern int16_t LastMotionX;
extern int16_t LastMotionY;

// Button state as the driver reports it: 0 both up, 1 left, 2 right, 3
// both; any other value (a middle button) leaves both flags as they are.
void ApplyButtonState(uint16_t state);

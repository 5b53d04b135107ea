// The mouse as the screens read it: buttons and (from the pointer code)
// the position, updated by PollMouse.
#pragma once

#include <cstdint>

extern bool MouseActive;   // the mouse is in use; false: PollMouse does nothing
extern bool LeftDown;
extern bool RightDown;

// The accumulated motion counts and the pointer position they give in
// FrameBuffer coordinates: MouseX = nearest(AccX x SensitivityFactor), and
// so for y.
extern int16_t AccX;
extern int16_t AccY;
extern int16_t MouseX;
extern int16_t MouseY;
// Vertical limits of the position (0 and 479 at rest); a panel slide moves
// both with the visible window.
extern int16_t MinY;
extern int16_t MaxY;
// Pixels per motion count, from the Mouse_Sensivity setting.
extern double SensitivityFactor;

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

// The mouse as the screens read it: the buttons and the pointer position the
// program computes itself from the driver's motion counts. The timer tick
// and PollMouse keep both current and move the cursor (input/cursor.h).
#pragma once

#include <array>
#include <cstdint>

// The mouse and the cursor as input/ keeps them. Only input/ writes it;
// other folders read it through Mouse() and change it through the named
// operations here and in input/cursor.h.
struct MouseState {
  bool MouseActive = false;  // the mouse is in use; false: PollMouse does nothing
  bool LeftDown = false;
  bool RightDown = false;
  // The accumulated motion counts and the pointer position they give in
  // FrameBuffer coordinates: MouseX = nearest(AccX x SensitivityFactor), and
  // so for y.
  int16_t AccX = 0;
  int16_t AccY = 0;
  int16_t MouseX = 0;
  int16_t MouseY = 0;
  // Vertical limits of the position (0 and 479 at rest); a panel slide moves
  // both with the visible window.
  int16_t MinY = 0;
  int16_t MaxY = 479;
  // Pixels per motion count, from the Mouse_Sensivity setting.
  double SensitivityFactor = 1.0;
  // PollMouse is running, or there is no mouse: the tick handler then only
  // counts the tick. On until InitMouse.
  bool PollActive = true;
  // The motion counts of the last PollMouse.
  int16_t LastMotionX = 0;
  int16_t LastMotionY = 0;
  // The cursor image (1 ... 12) the next draw uses; screens set it.
  uint16_t CursorShape = 1;
  // The image drawn last.
  uint16_t DrawnShape = 0;
  // Where the cursor was drawn last; screens hit-test with it.
  int16_t DrawX = 0;
  int16_t DrawY = 0;
};
const MouseState& Mouse();

// The pointer shown at (x, y) until the mouse moves; the motion counts stay.
void MoveMouseTo(int16_t x, int16_t y);
// Puts MouseActive back as a screen kept it across a wait that a key ended.
void SetMouseActive(bool active);

// The vertical limits and the count they move with, as a panel slide takes
// them before it starts.
struct MouseBand {
  int16_t minY, maxY, accY;
};
MouseBand CurrentMouseBand();
// After a slide of lines (up when negative): limits and pointer moved with
// the visible window from where they were before it.
void ShiftMouseBand(const MouseBand& before, int lines);

// SensitivityFactor for Mouse_Sensivity 1 ... 9 (entry 0 unused).
extern const std::array<double, 10> SensitivityTable;

// Start-up: whether a mouse driver answers.
bool DetectMouse();
// Start-up with a mouse: limits 0 and 479, TickCount, counts and position 0,
// buttons up, the cursor not drawn; resets the driver and drops its pending
// motion. A scripted pointer move then finds the position through the
// platform's pointer probe.
void InitMouse();
// The start-up step for the mouse and the tick: InitMouse when DetectMouse
// answers, otherwise keyboard only (MouseActive off, PollActive on); then
// TickHandler goes on the timer. SensitivityFactor must be set before.
void StartMouse();

// SensitivityFactor from the setting Mouse_Sensivity; the counts are scaled
// back so that the pointer stays where it is.
void ApplySensitivity();

// Adds a motion to the counts, clamps them so that the pointer's corner
// stays within columns 0-622 and lines MinY-MaxY (give or take the rounding)
// and recomputes MouseX and MouseY.
void UpdatePosition(int16_t dx, int16_t dy);

// Reads the buttons and the motion since the last reading, updates the
// position and moves the cursor when the mouse moved. Does nothing but pump
// the platform while MouseActive is off.
void PollMouse();

// The mouse part of the timer tick: unless PollActive, reads the motion and
// looks at the next button change (left queued for PollMouse); any motion
// or button change turns MouseActive on again, updates the position and,
// unless the cursor is busy, moves the cursor.
void MouseTickWork();

// Button state as the driver reports it: 0 both up, 1 left, 2 right, 3
// both; any other value (a middle button) leaves both flags as they are.
void ApplyButtonState(uint16_t state);

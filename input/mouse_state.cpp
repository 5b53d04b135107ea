#include "input/mouse_state.h"

#include <algorithm>
#include <cmath>

#include "input/cursor.h"
#include "input/input_state_writers.h"
#include "input/timer_ticks.h"
#include "platform/mouse.h"
#include "platform/timer.h"
#include "settings/settings_file.h"

namespace {
MouseState mouse;
}  // namespace

const MouseState& Mouse() { return mouse; }
MouseState& WritableMouse() { return mouse; }

const std::array<double, 10> SensitivityTable = {0,   0.5, 0.63, 0.75, 0.88,
                                                 1.0, 1.25, 1.5, 1.75, 2.0};

namespace {

// The rightmost column the pointer's corner is meant to reach.
constexpr double kRightmostColumn = 622;

int32_t Nearest(double value) { return static_cast<int32_t>(std::lround(value)); }

platform::PointerState PointerProbe() { return {mouse.AccX, mouse.AccY, mouse.SensitivityFactor}; }

}  // namespace

bool DetectMouse() { return platform::MouseDriverPresent(); }

void InitMouse() {
  mouse.MouseActive = true;
  mouse.MinY = 0;
  mouse.MaxY = 479;
  mouse.PollActive = false;
  ResetTickCount();
  platform::MouseReset();
  mouse.AccX = mouse.AccY = 0;
  mouse.MouseX = mouse.MouseY = 0;
  mouse.LeftDown = mouse.RightDown = false;
  ResetCursor();
  platform::SetPointerProbe(&PointerProbe);
  int16_t dx = 0, dy = 0;
  platform::MouseMotionCounts(dx, dy);
}

void StartMouse() {
  if (DetectMouse()) {
    InitMouse();
  } else {
    mouse.MouseActive = false;
    mouse.PollActive = true;
  }
  InstallTickHandler();
}

void ApplySensitivity() {
  const int level = std::clamp<int>(CurrentSettings().Mouse_Sensivity, 1, 9);
  mouse.SensitivityFactor = SensitivityTable[level];
  mouse.AccX = static_cast<int16_t>(Nearest(mouse.MouseX / mouse.SensitivityFactor));
  mouse.AccY = static_cast<int16_t>(Nearest(mouse.MouseY / mouse.SensitivityFactor));
}

void UpdatePosition(int16_t dx, int16_t dy) {
  const double f = mouse.SensitivityFactor;
  // Summed wide, so that a huge motion clamps instead of wrapping round.
  int32_t accX = mouse.AccX + dx;
  int32_t accY = mouse.AccY + dy;
  accX = std::max(accX, 0);
  accX = std::min(accX, Nearest(kRightmostColumn / f));
  accY = std::max(accY, Nearest(mouse.MinY / f));
  accY = std::min(accY, Nearest(mouse.MaxY / f));
  mouse.AccX = static_cast<int16_t>(accX);
  mouse.AccY = static_cast<int16_t>(accY);
  mouse.MouseX = static_cast<int16_t>(Nearest(mouse.AccX * f));
  mouse.MouseY = static_cast<int16_t>(Nearest(mouse.AccY * f));
}

void ApplyButtonState(uint16_t state) {
  switch (state) {
    case 0: mouse.LeftDown = mouse.RightDown = false; break;
    case 1:
      mouse.LeftDown = true;
      mouse.RightDown = false;
      break;
    case 2:
      mouse.LeftDown = false;
      mouse.RightDown = true;
      break;
    case 3: mouse.LeftDown = mouse.RightDown = true; break;
    default: break;
  }
}

void PollMouse() {
  if (!mouse.MouseActive) {
    platform::Pump();
    return;
  }
  mouse.PollActive = true;
  const uint16_t buttons = platform::MouseButtonState();
  platform::MouseMotionCounts(mouse.LastMotionX, mouse.LastMotionY);
  UpdatePosition(mouse.LastMotionX, mouse.LastMotionY);
  ApplyButtonState(buttons);
  if (!CursorBusy() && (mouse.LastMotionX != 0 || mouse.LastMotionY != 0)) MoveCursor();
  mouse.PollActive = false;
}

namespace {

// Whether the button state brings a button down that is up now.
bool PressesAButton(uint16_t state) {
  switch (state) {
    case 1: return !mouse.LeftDown;
    case 2: return !mouse.RightDown;
    case 3: return !mouse.LeftDown || !mouse.RightDown;
    default: return false;
  }
}

}  // namespace

void MouseTickWork() {
  if (mouse.PollActive) return;
  const bool wasLeft = mouse.LeftDown;
  const bool wasRight = mouse.RightDown;
  // The tick leaves button changes queued for PollMouse, which takes one a
  // poll, so that a screen sees every press and release in its own passes.
  // It shows a coming press at once (for loops that watch the buttons only
  // through the tick), a coming release only while PollMouse rests: shown
  // early, a release could hide a press that no screen has looked at yet.
  const uint16_t next = platform::NextMouseButtonState();
  int16_t dx = 0, dy = 0;
  platform::MouseMotionCounts(dx, dy);
  if (PressesAButton(next) || !mouse.MouseActive) ApplyButtonState(next);
  if (dx == 0 && dy == 0 && wasLeft == mouse.LeftDown && wasRight == mouse.RightDown) return;
  mouse.MouseActive = true;
  UpdatePosition(dx, dy);
  if (!CursorBusy() && (dx != 0 || dy != 0)) MoveCursor();
}

void MoveMouseTo(int16_t x, int16_t y) {
  mouse.MouseX = x;
  mouse.MouseY = y;
}

void SetMouseActive(bool active) { mouse.MouseActive = active; }

MouseBand CurrentMouseBand() { return {mouse.MinY, mouse.MaxY, mouse.AccY}; }

void ShiftMouseBand(const MouseBand& before, int lines) {
  mouse.MinY = static_cast<int16_t>(before.minY + lines);
  mouse.MaxY = static_cast<int16_t>(before.maxY + lines);
  mouse.AccY = static_cast<int16_t>(before.accY + std::lround(lines / mouse.SensitivityFactor));
  mouse.MouseY = static_cast<int16_t>(std::lround(mouse.AccY * mouse.SensitivityFactor));
}

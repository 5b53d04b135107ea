#include "input/mouse_state.h"

#include <algorithm>
#include <cmath>

#include "input/cursor.h"
#include "input/timer_ticks.h"
#include "platform/mouse.h"
#include "platform/timer.h"
#include "settings/settings_file.h"

bool MouseActive = false;
bool LeftDown = false;
bool RightDown = false;
int16_t AccX = 0;
int16_t AccY = 0;
int16_t MouseX = 0;
int16_t MouseY = 0;
int16_t MinY = 0;
int16_t MaxY = 479;
double SensitivityFactor = 1.0;
bool PollActive = true;
int16_t LastMotionX = 0;
int16_t LastMotionY = 0;

const std::array<double, 10> SensitivityTable = {0,   0.5, 0.63, 0.75, 0.88,
                                                 1.0, 1.25, 1.5, 1.75, 2.0};

namespace {

// The rightmost column the pointer's corner is meant to reach.
constexpr double kRightmostColumn = 622;

int32_t Nearest(double value) { return static_cast<int32_t>(std::lround(value)); }

platform::PointerState PointerProbe() { return {AccX, AccY, SensitivityFactor}; }

}  // namespace

bool DetectMouse() { return platform::MouseDriverPresent(); }

void InitMouse() {
  MouseActive = true;
  MinY = 0;
  MaxY = 479;
  PollActive = false;
  ResetTickCount();
  platform::MouseReset();
  AccX = AccY = 0;
  MouseX = MouseY = 0;
  LeftDown = RightDown = false;
  ResetCursor();
  platform::SetPointerProbe(&PointerProbe);
  int16_t dx = 0, dy = 0;
  platform::MouseMotionCounts(dx, dy);
}

void StartMouse() {
  if (DetectMouse()) {
    InitMouse();
  } else {
    MouseActive = false;
    PollActive = true;
  }
  InstallTickHandler();
}

void ApplySensitivity() {
  const int level = std::clamp<int>(settings.Mouse_Sensivity, 1, 9);
  SensitivityFactor = SensitivityTable[level];
  AccX = static_cast<int16_t>(Nearest(MouseX / SensitivityFactor));
  AccY = static_cast<int16_t>(Nearest(MouseY / SensitivityFactor));
}

void UpdatePosition(int16_t dx, int16_t dy) {
  const double f = SensitivityFactor;
  // Summed wide, so that a huge motion clamps instead of wrapping round.
  int32_t accX = AccX + dx;
  int32_t accY = AccY + dy;
  accX = std::max(accX, 0);
  accX = std::min(accX, Nearest(kRightmostColumn / f));
  accY = std::max(accY, Nearest(MinY / f));
  accY = std::min(accY, Nearest(MaxY / f));
  AccX = static_cast<int16_t>(accX);
  AccY = static_cast<int16_t>(accY);
  MouseX = static_cast<int16_t>(Nearest(AccX * f));
  MouseY = static_cast<int16_t>(Nearest(AccY * f));
}

void ApplyButtonState(uint16_t state) {
  switch (state) {
    case 0: LeftDown = RightDown = false; break;
    case 1: LeftDown = true; RightDown = false; break;
    case 2: LeftDown = false; RightDown = true; break;
    case 3: LeftDown = RightDown = true; break;
    default: break;
  }
}

void PollMouse() {
  if (!MouseActive) {
    platform::Pump();
    return;
  }
  PollActive = true;
  const uint16_t buttons = platform::MouseButtonState();
  platform::MouseMotionCounts(LastMotionX, LastMotionY);
  UpdatePosition(LastMotionX, LastMotionY);
  ApplyButtonState(buttons);
  if (!CursorBusy() && (LastMotionX != 0 || LastMotionY != 0)) MoveCursor();
  PollActive = false;
}

namespace {

// Whether the button state brings a button down that is up now.
bool PressesAButton(uint16_t state) {
  switch (state) {
    case 1: return !LeftDown;
    case 2: return !RightDown;
    case 3: return !LeftDown || !RightDown;
    default: return false;
  }
}

}  // namespace

void MouseTickWork() {
  if (PollActive) return;
  const bool wasLeft = LeftDown;
  const bool wasRight = RightDown;
  // The tick leaves button changes queued for PollMouse, which takes one a
  // poll, so that a screen sees every press and release in its own passes.
  // It shows a coming press at once (for loops that watch the buttons only
  // through the tick), a coming release only while PollMouse rests: shown
  // early, a release could hide a press that no screen has looked at yet.
  const uint16_t next = platform::NextMouseButtonState();
  int16_t dx = 0, dy = 0;
  platform::MouseMotionCounts(dx, dy);
  if (PressesAButton(next) || !MouseActive) ApplyButtonState(next);
  if (dx == 0 && dy == 0 && wasLeft == LeftDown && wasRight == RightDown) return;
  MouseActive = true;
  UpdatePosition(dx, dy);
  if (!CursorBusy() && (dx != 0 || dy != 0)) MoveCursor();
}

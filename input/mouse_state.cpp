#include "input/mouse_state.h"

#include "platform/mouse.h"
#include "platform/timer.h"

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
int16_t LastMotionX = 0;
int16_t LastMotionY = 0;

bool DetectMouse() { return platform::MouseDriverPresent(); }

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
  ApplyButtonState(platform::MouseButtonState());
  platform::MouseMotionCounts(LastMotionX, LastMotionY);
}

// The keyboard controller, the BIOS keyboard queue and the mouse driver,
// fed by the backends through host_input.h.
#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/host/host_input.h"
#include "platform/host/scan_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/options.h"
#include "platform/timer.h"

namespace platform {
namespace {

KeyboardHandlerFn keyboardHandler = nullptr;
std::deque<uint8_t> portQueue;      // bytes the controller has yet to deliver
uint8_t portValue = 0;
std::deque<BiosKey> biosQueue;
bool shiftHeld = false, ctrlHeld = false, altHeld = false;
bool quitRequested = false;

int32_t motionX = 0, motionY = 0;   // counts not yet read
uint16_t buttons = 0;
PointerProbeFn pointerProbe = nullptr;
int32_t ownAccX = 0, ownAccY = 0;   // counts handed out, when no probe is set
bool moveTargetSet = false;
int moveTargetX = 0, moveTargetY = 0;

int32_t Nearest(double v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

// Alt+X as the controller sends it: what a closed window types.
void QueueAltX() {
  for (uint8_t byte : {0x38, 0x2D, 0xAD, 0xB8}) portQueue.push_back(byte);
}

void SetKeyboardHandler(KeyboardHandlerFn handler) {
  keyboardHandler = handler;
  portQueue.clear();
  // A window closed before the handler came still has to reach it.
  if (handler && quitRequested) QueueAltX();
}
bool KeyboardHandlerInstalled() { return keyboardHandler != nullptr; }

uint8_t ReadKeyboardPort() { return portValue; }
void WriteKeyboardPort(uint8_t) { portQueue.push_back(0xFA); }

bool BiosKeyAvailable() {
  Pump();
  return !biosQueue.empty();
}

BiosKey BiosReadKey() {
  while (biosQueue.empty()) Pump();
  BiosKey key = biosQueue.front();
  biosQueue.pop_front();
  return key;
}

bool QuitRequested() { return quitRequested; }

bool MouseDriverPresent() { return ActiveOptions().mousePresent; }

void MouseReset() {
  motionX = motionY = 0;
  ownAccX = ownAccY = 0;
}

uint16_t MouseButtonState() {
  Pump();
  return buttons;
}

void MouseMotionCounts(int16_t& dx, int16_t& dy) {
  Pump();
  if (moveTargetSet) {
    PointerState state = pointerProbe ? pointerProbe() : PointerState{ownAccX, ownAccY, 1.0};
    double f = state.factor > 0 ? state.factor : 1.0;
    motionX += Nearest(moveTargetX / f) - state.accX - motionX;
    motionY += Nearest(moveTargetY / f) - state.accY - motionY;
    moveTargetSet = false;
  }
  dx = static_cast<int16_t>(std::clamp(motionX, -32768, 32767));
  dy = static_cast<int16_t>(std::clamp(motionY, -32768, 32767));
  ownAccX += dx;
  ownAccY += dy;
  motionX = motionY = 0;
}

void SetPointerProbe(PointerProbeFn probe) { pointerProbe = probe; }

void PollKeyboard() {
  Pump();
  if (!keyboardHandler || portQueue.empty()) return;
  portValue = portQueue.front();
  portQueue.pop_front();
  keyboardHandler();
}

}  // namespace platform

namespace platform::host {

void HostKey(uint8_t makeCode, bool extended, bool pressed) {
  if (makeCode == 0x2A || makeCode == 0x36) shiftHeld = pressed;
  if (makeCode == 0x1D) ctrlHeld = pressed;
  if (makeCode == 0x38) altHeld = pressed;
  if (keyboardHandler) {
    if (extended) portQueue.push_back(0xE0);
    portQueue.push_back(static_cast<uint8_t>(pressed ? makeCode : makeCode | 0x80));
    return;
  }
  if (!pressed) return;
  // With Alt held the BIOS gives the scan code alone.
  uint8_t character = altHeld ? 0 : BiosCharacter(makeCode, extended, shiftHeld, ctrlHeld);
  bool modifier = makeCode == 0x2A || makeCode == 0x36 || makeCode == 0x1D ||
                  makeCode == 0x38 || makeCode == 0x3A || makeCode == 0x45 || makeCode == 0x46;
  if (!modifier) biosQueue.push_back(BiosKey{makeCode, character});
}

void HostMouseMotion(int dx, int dy) {
  motionX += dx;
  motionY += dy;
}

void HostMouseButtons(uint16_t state) { buttons = state; }

void HostMouseMoveTo(int x, int y) {
  moveTargetSet = true;
  moveTargetX = x;
  moveTargetY = y;
}

void HostQuit() {
  if (quitRequested) return;
  quitRequested = true;
  HostKey(0x38, false, true);
  HostKey(0x2D, false, true);
  HostKey(0x2D, false, false);
  HostKey(0x38, false, false);
}

}  // namespace platform::host

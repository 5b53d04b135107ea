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
uint32_t hostPresses = 0;           // key and button presses and close requests
uint64_t inputActivity = 0;         // input the host brought and the program took

// Pointer input in the order the host gave it. Each reading of the buttons
// takes one change off the queue, with the motion that came before it, so
// that a press and release between two polls are seen one after the other,
// at the place where they happened.
struct PointerEvent {
  enum Kind { Motion, Place, Buttons } kind = Motion;
  int x = 0, y = 0;       // Motion: counts; Place: frame-buffer position
  uint16_t buttons = 0;   // Buttons: the state after the change
};
std::deque<PointerEvent> pointerQueue;
uint16_t buttons = 0;               // the state the program read last
uint16_t queuedButtons = 0;         // the state after the last queued change
bool motionHeldAtChange = false;    // the motion before that change is still unread

int32_t motionX = 0, motionY = 0;   // counts taken off the queue, not yet read
bool placeSet = false;              // a placement taken off the queue, not yet read
int placeX = 0, placeY = 0;
PointerProbeFn pointerProbe = nullptr;
int32_t ownAccX = 0, ownAccY = 0;   // counts handed out, when no probe is set

int32_t Nearest(double v) { return static_cast<int32_t>(std::lround(v)); }

// Takes the motion and placements queued before the next button change.
void TakeMotionBeforeChange() {
  while (!pointerQueue.empty() && pointerQueue.front().kind != PointerEvent::Buttons) {
    const PointerEvent& event = pointerQueue.front();
    if (event.kind == PointerEvent::Motion) {
      motionX += event.x;
      motionY += event.y;
    } else {
      placeSet = true;
      placeX = event.x;
      placeY = event.y;
      motionX = motionY = 0;
    }
    pointerQueue.pop_front();
  }
}

// Queues motion or a placement, merged with what is queued since the last
// button change: a placement replaces it, motion adds to it.
void QueuePointerMove(const PointerEvent& move) {
  if (move.kind == PointerEvent::Place) {
    while (!pointerQueue.empty() && pointerQueue.back().kind != PointerEvent::Buttons)
      pointerQueue.pop_back();
  } else if (!pointerQueue.empty() && pointerQueue.back().kind == PointerEvent::Motion) {
    pointerQueue.back().x += move.x;
    pointerQueue.back().y += move.y;
    return;
  }
  pointerQueue.push_back(move);
}

// A key going down or up, to the controller while the program's handler
// is in place, otherwise (presses only) to the BIOS queue.
void QueueKey(uint8_t makeCode, bool extended, bool pressed) {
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
  uint8_t character = altHeld ? 0 : host::BiosCharacter(makeCode, extended, shiftHeld, ctrlHeld);
  bool modifier = makeCode == 0x2A || makeCode == 0x36 || makeCode == 0x1D ||
                  makeCode == 0x38 || makeCode == 0x3A || makeCode == 0x45 || makeCode == 0x46;
  if (!modifier) biosQueue.push_back(BiosKey{makeCode, character});
}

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
  ++inputActivity;
  return key;
}

bool QuitRequested() { return quitRequested; }

uint32_t PressCount() {
  Pump();
  return hostPresses;
}

bool MouseDriverPresent() { return ActiveOptions().mousePresent; }

void MouseReset() {
  pointerQueue.clear();
  buttons = queuedButtons = 0;
  motionHeldAtChange = placeSet = false;
  motionX = motionY = 0;
  ownAccX = ownAccY = 0;
}

uint16_t MouseButtonState() {
  Pump();
  TakeMotionBeforeChange();
  if (!pointerQueue.empty()) {
    buttons = pointerQueue.front().buttons;
    pointerQueue.pop_front();
    motionHeldAtChange = true;
    ++inputActivity;
  }
  return buttons;
}

uint16_t NextMouseButtonState() {
  for (const PointerEvent& event : pointerQueue)
    if (event.kind == PointerEvent::Buttons) return event.buttons;
  return buttons;
}

void MouseMotionCounts(int16_t& dx, int16_t& dy) {
  Pump();
  // Right after a button change only the motion that led up to it counts;
  // what came after waits for the next reading.
  if (!motionHeldAtChange) TakeMotionBeforeChange();
  motionHeldAtChange = false;
  int32_t countsX = motionX, countsY = motionY;
  if (placeSet) {
    PointerState state = pointerProbe ? pointerProbe() : PointerState{ownAccX, ownAccY, 1.0};
    double f = state.factor > 0 ? state.factor : 1.0;
    countsX += Nearest(placeX / f) - state.accX;
    countsY += Nearest(placeY / f) - state.accY;
    placeSet = false;
  }
  dx = static_cast<int16_t>(std::clamp(countsX, -32768, 32767));
  dy = static_cast<int16_t>(std::clamp(countsY, -32768, 32767));
  ownAccX += dx;
  ownAccY += dy;
  motionX = motionY = 0;
  if (dx || dy) ++inputActivity;
}

void SetPointerProbe(PointerProbeFn probe) { pointerProbe = probe; }

void PollKeyboard() {
  Pump();
  if (!keyboardHandler || portQueue.empty()) return;
  portValue = portQueue.front();
  portQueue.pop_front();
  ++inputActivity;
  keyboardHandler();
}

}  // namespace platform

namespace platform::host {

uint64_t InputActivity() { return inputActivity; }

void HostKey(uint8_t makeCode, bool extended, bool pressed) {
  ++inputActivity;
  if (pressed) ++hostPresses;
  QueueKey(makeCode, extended, pressed);
}

void HostMouseMotion(int dx, int dy) {
  ++inputActivity;
  PointerEvent motion;
  motion.x = dx;
  motion.y = dy;
  QueuePointerMove(motion);
}

void HostMouseButtons(uint16_t state) {
  if (state == queuedButtons) return;
  ++inputActivity;
  if (state & ~queuedButtons) ++hostPresses;
  queuedButtons = state;
  PointerEvent change;
  change.kind = PointerEvent::Buttons;
  change.buttons = state;
  pointerQueue.push_back(change);
}

void HostMouseMoveTo(int x, int y) {
  ++inputActivity;
  PointerEvent place;
  place.kind = PointerEvent::Place;
  place.x = x;
  place.y = y;
  QueuePointerMove(place);
}

bool ProgramPointer(int& x, int& y) {
  if (!pointerProbe) return false;
  const PointerState state = pointerProbe();
  x = Nearest(state.accX * state.factor);
  y = Nearest(state.accY * state.factor);
  return true;
}

void HostQuit(bool byReader) {
  ++inputActivity;
  if (byReader) ++hostPresses;
  if (quitRequested) return;
  quitRequested = true;
  QueueKey(0x38, false, true);
  QueueKey(0x2D, false, true);
  QueueKey(0x2D, false, false);
  QueueKey(0x38, false, false);
}

}  // namespace platform::host

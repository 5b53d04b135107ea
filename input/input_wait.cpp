#include "input/input_wait.h"

#include "graphics/palette.h"
#include "graphics/screen_mode.h"
#include "input/input_state_writers.h"
#include "input/key_text.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/quit_handler.h"
#include "input/timer_ticks.h"
#include "platform/keyboard.h"
#include "settings/settings_file.h"

namespace {

KeyState& keys = WritableKeys();
MouseState& mouse = WritableMouse();

constexpr uint8_t kExtendedPrefix = 0xE0;
constexpr uint8_t kDelScan = 0x53;
constexpr uint8_t kBreakBit = 0x80;

constexpr int kIdleStopwatch = 1;
constexpr int kRepeatStopwatch = 3;
constexpr uint32_t kIdleRefreshTicks = 6;  // more than this: idle refresh
constexpr uint32_t kRepeatDelayTicks = 5;  // more than this: the first repeat
constexpr uint16_t kCycleSteps = 24;

WaitHooks hooks;

uint8_t previousCode = kNoKey;
// The two Shift keys apart, so that releasing one while the other is held
// keeps Shift down.
bool leftShiftDown = false;
bool rightShiftDown = false;
// The pointer position at the end of the previous wait.
int16_t notedX = 0;
int16_t notedY = 0;

// Updates the flag of a Shift, Alt or Ctrl code; false for other codes.
bool TrackModifier(uint8_t code) {
  const bool pressed = (code & kBreakBit) == 0;
  switch (code & ~kBreakBit) {
    case 0x2A: leftShiftDown = pressed; break;
    case 0x36: rightShiftDown = pressed; break;
    case 0x38: keys.altDown = pressed; break;
    case 0x1D: keys.ctrlDown = pressed; break;
    default: return false;
  }
  keys.shiftDown = leftShiftDown || rightShiftDown;
  return true;
}

void StepColourCycle(uint32_t& lastTick) {
  const uint32_t now = TickCount();
  if (now == lastTick) return;
  lastTick = now;
  SetCycleStep(static_cast<uint16_t>(BackgroundPalette().cycleStep % kCycleSteps + 1));
  PulseShadow();
}

bool IdleRefreshDue(bool allowed) {
  return allowed && ScreenMode() == kContentsScreen && CurrentSettings().Auto_Refresh &&
         hooks.idleRefreshWanted && hooks.idleRefreshWanted() &&
         StopwatchElapsed(kIdleStopwatch) > kIdleRefreshTicks;
}

// Reads on while the key of code stays down and unchanged and stopwatch 3
// shows no more than ticks; answers the last code read.
uint8_t ReadWhileHeld(uint8_t code, uint32_t ticks) {
  while (code < kNoKey && !keys.keyChanged && StopwatchElapsed(kRepeatStopwatch) <= ticks)
    code = ReadScan();
  return code;
}

// One pass of the auto-repeat with this pass's code: a new key is taken at
// once, a held one after the delay and then at every tick. Sets scan when
// a key is to be reported. The code of the last read is used rather than a
// fresh read, so that a key pressed and released between two polls is not
// lost.
void AutoRepeat(uint8_t code, uint8_t& scan) {
  if (keys.repeatState == 1) {
    code = ReadWhileHeld(code, kRepeatDelayTicks);
    keys.repeatState = 2;
  } else if (keys.repeatState == 0 && (code < kNoKey || keys.keyChanged)) {
    keys.repeatState = 1;
    StartStopwatch(kRepeatStopwatch);
    scan = code;
    return;
  }
  if (keys.repeatState == 2 && (code < kNoKey || keys.keyChanged)) {
    StartStopwatch(kRepeatStopwatch);
    scan = ReadWhileHeld(code, 0);
    // A key that was not down before is a new press: it waits the full
    // delay before repeating, like the first key did.
    if (scan < kNoKey && keys.keyChanged) keys.repeatState = 1;
  }
}

bool MouseMoved() { return mouse.MouseX != notedX || mouse.MouseY != notedY; }

}  // namespace

void InstallWaitHooks(const WaitHooks& installed) { hooks = installed; }

uint8_t ReadScan() {
  uint8_t code = LastScanCode();
  if (code == kExtendedPrefix) code = LastScanCode();
  if (TrackModifier(code)) code = kNoKey;
  keys.keyChanged = code != previousCode;
  previousCode = code;
  return code;
}

void WaitInput(bool idleRefreshAllowed) {
  if (hooks.starting) hooks.starting();
  keys.LastKeyText.clear();
  StartStopwatch(kIdleStopwatch);
  uint8_t scan = kNoKey;
  if (hooks.clockStarted) hooks.clockStarted();
  uint32_t lastCycleTick = TickCount();
  do {
    PollMouse();
    if (ScreenMode() == kContentsScreen) StepColourCycle(lastCycleTick);
    const uint8_t code = ReadScan();
    if (code >= kNoKey) keys.repeatState = 0;
    if (hooks.afterRead) hooks.afterRead();
    if (IdleRefreshDue(idleRefreshAllowed)) {
      keys.immediateRequest = true;
      keys.autoOpenRequested = true;
    }
    AutoRepeat(code, scan);
    if (hooks.endOfPass) hooks.endOfPass();
  } while (scan >= kNoKey && !MouseMoved() && !mouse.LeftDown && !mouse.RightDown &&
           !keys.immediateRequest && !platform::QuitRequested());

  keys.immediateRequest = false;
  notedX = mouse.MouseX;
  notedY = mouse.MouseY;
  keys.keyScanCode = scan < kNoKey ? scan : kNoKey;
  if (scan < kNoKey) {
    mouse.MouseActive = false;  // the pointer rests until the mouse moves again
    keys.LastKeyText = FormKeyText(scan, keys.shiftDown, keys.altDown, keys.ctrlDown);
  }
  if (keys.altDown && keys.ctrlDown && previousCode == kDelScan) keys.LastKeyText = kExitKey;
  // A closed window arrives as Alt+X; should another loop have taken those
  // keys, the request itself still ends the program here.
  if (platform::QuitRequested()) keys.LastKeyText = kExitKey;
  if (keys.LastKeyText == kExitKey) Quit(false);
  if (hooks.afterKey) hooks.afterKey(scan);
}

void RequestImmediateReturn() { keys.immediateRequest = true; }

void ClearAutoOpenRequest() { keys.autoOpenRequested = false; }

void ForgetKey() {
  keys.LastKeyText.clear();
  keys.keyScanCode = kNoKey;
}

void ClearKeyText() { keys.LastKeyText.clear(); }

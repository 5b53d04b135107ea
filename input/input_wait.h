// The one wait for the reader's next input that every screen calls: a key
// (with auto-repeat), a mouse motion or button, or an idle refresh. While
// it waits it keeps the colour cycle of the contents screen going, and what
// the layers above install (the position bar, the CD poll); on a key it
// forms LastKeyText and carries out the exit key and, through its hook, the
// global music and CD keys.
#pragma once

#include <cstdint>

#include "input/keyboard_handler.h"

// The next WaitInput returns at once.
void RequestImmediateReturn();
// The main loop has seen the idle refresh's request to open a section.
void ClearAutoOpenRequest();
// The key of the last WaitInput is forgotten: no key text, no scan code.
void ForgetKey();
// The key text is emptied; the scan code stays.
void ClearKeyText();

// LastScanCode as the input wait reads it: a Shift, Alt or Ctrl code
// updates its flag and reads as kNoKey; the E0h prefix of the extended keys
// is passed over, so that the cursor block reads as the keypad. Sets
// keyChanged (Keys()).
uint8_t ReadScan();

// What the layers above the input wait do in it, installed at start-up (a
// null member: nothing).
struct WaitHooks {
  // First of all: the contents screen's pending command is forgotten
  // unless a button is down.
  void (*starting)() = nullptr;
  // Once the idle stopwatch runs: the CD poll's clock restarts.
  void (*clockStarted)() = nullptr;
  // Each pass, after the key is read: the position bar's thumb slides on.
  void (*afterRead)() = nullptr;
  // Each pass, when the idle refresh is otherwise due: whether the screen
  // wants it (the section list has the focus).
  bool (*idleRefreshWanted)() = nullptr;
  // Each pass, last: the CD drive polled when due.
  void (*endOfPass)() = nullptr;
  // After the key text is formed and the exit key handled (scan kNoKey
  // when no key was read): the global music and CD keys.
  void (*afterKey)(uint8_t scan) = nullptr;
};
void InstallWaitHooks(const WaitHooks& hooks);

// Waits for the next input event; the key text is in LastKeyText (empty
// for a mouse event or an idle refresh) and the key in keyScanCode (both in
// Keys()). The
// contents screen's main loop passes true to allow the idle refresh that
// opens sections by themselves. The exit key, and a closed window, end the
// program here through the normal quit.
void WaitInput(bool idleRefreshAllowed);

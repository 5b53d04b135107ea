// The keyboard on the graphics screens: the handler stores the last byte
// of the controller, and screens poll that one byte.
#pragma once

#include <cstdint>
#include <string>

// The last controller byte: 00h-58h a key is held (its make code), 59h-FFh
// no key. Reading it polls the platform, which may deliver the next byte.
uint8_t LastScanCode();
constexpr uint8_t kNoKey = 0x59;

// What the keyboard and the input wait know of the keys. Only input/ writes
// it; other folders read it through Keys() and change it through the named
// operations of input/input_wait.h.
struct KeyState {
  // The key text the input wait forms (at most 2 characters); FlushKeyboard
  // leaves it empty.
  std::string LastKeyText;
  // The modifier keys, kept by ReadScan from their make and break codes.
  bool shiftDown = false;  // either Shift key
  bool altDown = false;    // Alt, or AltGr (right Alt)
  bool ctrlDown = false;   // either Ctrl key
  // The last code ReadScan answered differs from the one before it.
  bool keyChanged = false;
  // Auto-repeat: 0 idle, 1 first press seen, 2 repeating.
  uint8_t repeatState = 0;
  // The key the last WaitInput read, kNoKey when it returned for another
  // reason.
  uint8_t keyScanCode = kNoKey;
  // The next WaitInput returns at once; set by the idle refresh and by the
  // viewer's immediate find.
  bool immediateRequest = false;
  // The idle refresh asks the main loop to open the highlighted section; the
  // main loop clears it.
  bool autoOpenRequested = false;
};
const KeyState& Keys();

// The keyboard interrupt service: stores the controller's byte.
void KeyboardHandler();
// Start-up: puts KeyboardHandler in place and sends 00h to the keyboard,
// and registers RestoreKeyboard as the run's release of the keyboard.
void InstallKeyboardHandler();
// Shutdown: the previous handler back, 00h to the keyboard.
void RemoveKeyboardHandler();
// When the program's handler is in place: the previous one back and 00h
// to the keyboard; then the BIOS queue emptied.
void RestoreKeyboard();

// Empties the BIOS keyboard queue.
void FlushKeyboard();

// A whole press and release of a key or mouse button; a key or button still
// held from before is first waited out.
void WaitKeyOrClick();

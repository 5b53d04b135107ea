// The keyboard on the graphics screens: the handler stores the last byte
// of the controller, and screens poll that one byte.
#pragma once

#include <cstdint>
#include <string>

// The last controller byte: 00h-58h a key is held (its make code), 59h-FFh
// no key. Reading it polls the platform, which may deliver the next byte.
uint8_t LastScanCode();
constexpr uint8_t kNoKey = 0x59;

// The key text the input wait forms (at most 2 characters); FlushKeyboard
// leaves it empty.
extern std::string LastKeyText;

// The keyboard interrupt service: stores the controller's byte.
void KeyboardHandler();
// The start-up sequence sets it once the graphics mode is up, after the
// handler went in; the keyboard's release clears it.
extern bool keyboardHandlerInstalled;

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

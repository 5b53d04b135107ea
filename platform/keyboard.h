// The keyboard controller and the BIOS keyboard service. Host keys arrive as
// scan-code set 1 bytes: make code, break code = make + 80h, E0h before the
// extended keys (the separate cursor block gives the keypad's codes).
#pragma once

#include <cstdint>

namespace platform {

// The keyboard interrupt. While a handler is installed, host keys queue up
// as controller bytes; each PollKeyboard() pumps and delivers at most one:
// it becomes the data-port value and the handler runs once. So a key
// pressed and released between two polls is still seen pressed for one.
// Without a handler, key presses go to the BIOS queue instead.
using KeyboardHandlerFn = void (*)();
void SetKeyboardHandler(KeyboardHandlerFn handler);
bool KeyboardHandlerInstalled();
void PollKeyboard();

// Port 60h: the byte the controller delivered last.
uint8_t ReadKeyboardPort();
// Port 60h write: a command to the keyboard, which answers FAh (ACK).
void WriteKeyboardPort(uint8_t value);

// BIOS keyboard service (interrupt 16h): a key has a scan code and a
// character (0 for keys without one).
struct BiosKey {
  uint8_t scan = 0;
  uint8_t character = 0;
};
bool BiosKeyAvailable();          // pumps first
BiosKey BiosReadKey();            // waits (pumping) until a key is there

// A window close or the end of a headless script: delivered as Alt+X.
bool QuitRequested();

// How many key presses, mouse-button presses and close requests the host
// has delivered so far (pumps first): a loop that must end when the reader
// does anything compares it with the count it started with.
uint32_t PressCount();

}  // namespace platform

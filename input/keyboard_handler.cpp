#include "input/keyboard_handler.h"

#include "input/mouse_state.h"
#include "platform/keyboard.h"

std::string LastKeyText;

namespace {
// A controller reply until the first key arrives: readers see no key.
uint8_t lastScanCode = 0xFA;
}  // namespace

uint8_t LastScanCode() {
  platform::PollKeyboard();
  return lastScanCode;
}

void KeyboardHandler() { lastScanCode = platform::ReadKeyboardPort(); }

void InstallKeyboardHandler() {
  platform::SetKeyboardHandler(&KeyboardHandler);
  platform::WriteKeyboardPort(0x00);
}

void RemoveKeyboardHandler() {
  platform::SetKeyboardHandler(nullptr);
  platform::WriteKeyboardPort(0x00);
}

void FlushKeyboard() {
  LastKeyText.clear();
  while (platform::BiosKeyAvailable()) {
    platform::BiosKey key = platform::BiosReadKey();
    LastKeyText = std::string(1, static_cast<char>(key.character));
  }
  LastKeyText.clear();
}

namespace {
bool KeyOrButtonDown() {
  PollMouse();
  return LastScanCode() < kNoKey || LeftDown || RightDown;
}
}  // namespace

// A closed window ends the wait too: nobody is left to press a key, and the
// caller goes on to its exit.
void WaitKeyOrClick() {
  while (KeyOrButtonDown() && !platform::QuitRequested()) {
  }
  while (!KeyOrButtonDown() && !platform::QuitRequested()) {
  }
  while (KeyOrButtonDown() && !platform::QuitRequested()) {
  }
}

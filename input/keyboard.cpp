/*
 * Keeps only the newest controller byte: KeyboardHandler stores it and LastScanCode polls the
 * platform before handing it out. WaitKeyOrClick repeats that poll together with the mouse's.
 */
#include "input/keyboard.h"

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
  // Key A gives 1Eh while held and 9Eh on release; only the first lies below 59h.
  return LastScanCode() < kNoKey || LeftDown || RightDown;
}
}  // namespace

void WaitKeyOrClick() {
  // Without this pass a key still held from before would count as the new press.
  while (KeyOrButtonDown()) {
  }
  while (!KeyOrButtonDown()) {
  }
  while (KeyOrButtonDown()) {
  }
}

#include "input/keyboard_handler.h"

#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "platform/exit.h"
#include "platform/keyboard.h"

namespace {
KeyState keys;
}  // namespace

const KeyState& Keys() { return keys; }
KeyState& WritableKeys() { return keys; }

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
  platform::RegisterRelease(platform::ReleaseStage::KeyboardHandler, "keyboard handler",
                            &RestoreKeyboard);
}

void RemoveKeyboardHandler() {
  platform::SetKeyboardHandler(nullptr);
  platform::WriteKeyboardPort(0x00);
}

void RestoreKeyboard() {
  // The platform's own record says whether the handler went in: a fatal
  // error may come before it does.
  if (platform::KeyboardHandlerInstalled()) RemoveKeyboardHandler();
  FlushKeyboard();
}

void FlushKeyboard() {
  keys.LastKeyText.clear();
  while (platform::BiosKeyAvailable()) {
    platform::BiosKey key = platform::BiosReadKey();
    keys.LastKeyText = std::string(1, static_cast<char>(key.character));
  }
  keys.LastKeyText.clear();
}

namespace {
bool KeyOrButtonDown() {
  PollMouse();
  return LastScanCode() < kNoKey || Mouse().LeftDown || Mouse().RightDown;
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

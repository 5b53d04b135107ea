/*
 * Translates between key names, characters and scan codes with one table of names and two strings
 * indexed by make code. KeyByName looks in the name table first and leaves single characters to
 * KeyForCharacter, which searches the strings; BiosCharacter reads the same strings the other way,
 * from code to character.
 */
#include "platform/host/scan_codes.h"

#include <cctype>
#include <string>

namespace platform::host {
namespace {

struct NamedKey {
  const char* name;
  uint8_t make;
  bool extended;
};

// Names have to be lower case here, since KeyByName lowers what it looks for. Several names may
// share a code, and the extended flag tells apart keys with the same one: 47h is kp7 without it
// and home with it.
constexpr NamedKey kNamedKeys[] = {
    {"esc", 0x01, false},      {"escape", 0x01, false},    {"backspace", 0x0E, false},
    {"tab", 0x0F, false},      {"enter", 0x1C, false},     {"return", 0x1C, false},
    {"lctrl", 0x1D, false},    {"ctrl", 0x1D, false},      {"lshift", 0x2A, false},
    {"shift", 0x2A, false},    {"rshift", 0x36, false},    {"lalt", 0x38, false},
    {"alt", 0x38, false},      {"space", 0x39, false},     {"capslock", 0x3A, false},
    {"f1", 0x3B, false},       {"f2", 0x3C, false},        {"f3", 0x3D, false},
    {"f4", 0x3E, false},       {"f5", 0x3F, false},        {"f6", 0x40, false},
    {"f7", 0x41, false},       {"f8", 0x42, false},        {"f9", 0x43, false},
    {"f10", 0x44, false},      {"f11", 0x57, false},       {"f12", 0x58, false},
    {"numlock", 0x45, false},  {"scrolllock", 0x46, false}, {"kp7", 0x47, false},
    {"kp8", 0x48, false},      {"kp9", 0x49, false},       {"kpminus", 0x4A, false},
    {"kp4", 0x4B, false},      {"kp5", 0x4C, false},       {"kp6", 0x4D, false},
    {"kpplus", 0x4E, false},   {"kp1", 0x4F, false},       {"kp2", 0x50, false},
    {"kp3", 0x51, false},      {"kp0", 0x52, false},       {"kpperiod", 0x53, false},
    {"kpmultiply", 0x37, false}, {"kpenter", 0x1C, true},  {"rctrl", 0x1D, true},
    {"kpdivide", 0x35, true},  {"ralt", 0x38, true},       {"home", 0x47, true},
    {"up", 0x48, true},        {"pageup", 0x49, true},     {"pgup", 0x49, true},
    {"left", 0x4B, true},      {"right", 0x4D, true},      {"end", 0x4F, true},
    {"down", 0x50, true},      {"pagedown", 0x51, true},   {"pgdn", 0x51, true},
    {"insert", 0x52, true},    {"delete", 0x53, true},     {"del", 0x53, true},
    {"grave", 0x29, false},    {"minus", 0x0C, false},     {"equals", 0x0D, false},
    {"leftbracket", 0x1A, false}, {"rightbracket", 0x1B, false},
    {"semicolon", 0x27, false}, {"apostrophe", 0x28, false}, {"backslash", 0x2B, false},
    {"comma", 0x33, false},    {"period", 0x34, false},    {"slash", 0x35, false},
    {"lessthan", 0x56, false},
};

// US layout: unshifted and shifted characters of make codes 00h..39h.
constexpr char kPlain[] =
    "\0\x1b" "1234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./\0*\0 ";
// Has to match kPlain position by position: entry 2 is '1' there and '!' here. A zero marks a key
// without a character, such as Ctrl at 1Dh.
constexpr char kShifted[] =
    "\0\x1b" "!@#$%^&*()_+\b\tQWERTYUIOP{}\r\0ASDFGHJKL:\"~\0|ZXCVBNM<>?\0*\0 ";
// sizeof counts past the zeros inside the string, where strlen would stop at the first byte. Less
// the closing zero it gives 58, or 3Ah, one past the last code.
constexpr int kCharacterCodes = sizeof(kPlain) - 1;

}  // namespace

bool KeyByName(std::string_view name, KeyCode& key) {
  std::string lower;
  for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const NamedKey& k : kNamedKeys)
    if (lower == k.name) {
      key = KeyCode{k.make, k.extended};
      return true;
    }
  if (lower.size() == 1) {
    // The shift state is dropped, as a name stands for a key: "!" and "1" both give code 2.
    bool shift = false;
    return KeyForCharacter(lower[0], key, shift);
  }
  return false;
}

// The lowest code wins, and the plain character before the shifted one. So '*' gives Shift with
// code 09h, not the keypad key at 37h, and Enter or space never asks for Shift.
bool KeyForCharacter(char c, KeyCode& key, bool& shift) {
  for (int code = 1; code < kCharacterCodes; ++code) {
    if (c != '\0' && kPlain[code] == c) {
      key = KeyCode{static_cast<uint8_t>(code), false};
      shift = false;
      return true;
    }
    if (c != '\0' && kShifted[code] == c) {
      key = KeyCode{static_cast<uint8_t>(code), false};
      shift = true;
      return true;
    }
  }
  // The tables hold '\r' for Enter, so a line feed needs its own case.
  if (c == '\n') {
    key = KeyCode{0x1C, false};
    shift = false;
    return true;
  }
  return false;
}

uint8_t BiosCharacter(uint8_t make, bool extended, bool shift, bool ctrl) {
  // Of the extended keys only keypad Enter and keypad divide type a character.
  if (extended) return make == 0x1C ? '\r' : make == 0x35 ? '/' : 0;
  // Beyond the character keys (F keys, the keypad with NumLock off) there
  // is no character.
  if (make >= kCharacterCodes) return 0;
  uint8_t c = static_cast<uint8_t>(shift ? kShifted[make] : kPlain[make]);
  // Ctrl with a letter gives 1 to 26, whatever the shift state: Ctrl+C is 'C' - 'A' + 1 = 3. Other
  // characters ignore Ctrl.
  if (ctrl && std::isalpha(c)) return static_cast<uint8_t>(std::toupper(c) - 'A' + 1);
  return c;
}

}  // namespace platform::host

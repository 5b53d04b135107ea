// Names of keys (for input scripts) and their scan-code set 1 make codes.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::host {

struct KeyCode {
  uint8_t make = 0;
  bool extended = false;
};

// "Enter", "Esc", "LShift", "F1", "Up", "A", "1", ... Answers false for an
// unknown name. Names are case-insensitive.
bool KeyByName(std::string_view name, KeyCode& key);
// The key and shift state that type an ASCII character on a US layout.
bool KeyForCharacter(char c, KeyCode& key, bool& shift);
// The BIOS character of a make code on a US layout (0 when none).
uint8_t BiosCharacter(uint8_t make, bool extended, bool shift, bool ctrl);

}  // namespace platform::host

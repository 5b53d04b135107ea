// The character of each keyboard scan code, for the input wait's key text.
#pragma once

#include <array>
#include <cstdint>

// A key with no character (function keys, the cursor and editing keys).
constexpr uint16_t kNoCharacter = 256;

// Indexed by make code: the key's character on an unshifted keyboard,
// kNoCharacter, or '?' for a code the program does not know. Holds its
// built contents from the start of the run.
const std::array<uint16_t, 256>& ScanCodeTable();

// Start-up: fills the table.
void BuildScanCodeTable();

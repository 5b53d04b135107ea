// The key text the screens read from LastKeyText: the character of a scan
// code on the magazine's Hungarian layout, a zero byte and the scan code for
// a key without a character, or the exit key.
#pragma once

#include <cstdint>
#include <string>

// Alt+X and Ctrl+Alt+Del: a zero byte followed by "-".
inline const std::string kExitKey{'\0', '-'};

// The text of the key with make code scan (below 59h) under the modifier
// flags. Letters follow Shift; the main block's punctuation keys give the
// accented letters (the 0 key "ö", Shift with it "Ö", ...); the numeric
// keypad keeps its own characters.
std::string FormKeyText(uint8_t scan, bool shift, bool alt, bool ctrl);

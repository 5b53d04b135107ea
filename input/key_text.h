// The key text the screens read from LastKeyText: the character of a scan
// code on the magazine's Hungarian layout, a zero byte and the scan code for
// a key without a character, or the exit key.
#pragma once

#include <cstdint>
#include <string>

// Alt+X and Ctrl+Alt+Del: a zero byte followed by "-".
inline const std::string kExitKey{'\0', '-'};

// The key texts the screens compare LastKeyText with.
inline const std::string kEscapeKey{"\x1b"};
inline const std::string kEnterKey{"\r"};
inline const std::string kSpaceKey{" "};
inline const std::string kTabKey{"\t"};
inline const std::string kShiftTabKey{'\0', '\t'};
inline const std::string kUpKey{'\0', 'H'};
inline const std::string kDownKey{'\0', 'P'};
inline const std::string kLeftKey{'\0', 'K'};
inline const std::string kRightKey{'\0', 'M'};
inline const std::string kPageUpKey{'\0', 'I'};
inline const std::string kPageDownKey{'\0', 'Q'};
inline const std::string kHomeKey{'\0', 'G'};
inline const std::string kEndKey{'\0', 'O'};
inline const std::string kDelKey{'\0', 'S'};
inline const std::string kBossKey{'\0', ';'};      // F1
inline const std::string kSaveStateKey{'\0', '<'};  // F2

// The key text is the letter lower, in either case.
inline bool IsKey(const std::string& key, char lower) {
  return key.size() == 1 && (key[0] == lower || key[0] == lower - 'a' + 'A');
}

// The text of the key with make code scan (below 59h) under the modifier
// flags. Letters follow Shift; the main block's punctuation keys give the
// accented letters (the 0 key "ö", Shift with it "Ö", ...); the numeric
// keypad keeps its own characters.
std::string FormKeyText(uint8_t scan, bool shift, bool alt, bool ctrl);

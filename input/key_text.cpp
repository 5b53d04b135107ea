#include "input/key_text.h"

#include "input/scan_code_table.h"

namespace {

struct CharacterPair {
  char from;
  char to;
};

// What Shift makes of the unshifted characters.
constexpr CharacterPair kShifted[] = {
    {'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'},  {'7', '&'},
    {'8', '*'}, {'9', '('}, {'0', ')'}, {'-', '_'}, {'=', '+'}, {'[', '{'},  {']', '}'},
    {';', ':'}, {'\'', '"'}, {',', '<'}, {'.', '>'}, {'/', '?'}, {'\\', '|'}, {'`', '~'},
};

// The accented letters on the punctuation keys, without Shift ...
constexpr CharacterPair kSmallAccented[] = {
    {'`', '\xA1'}, {'0', '\x94'}, {'-', '\x81'}, {'=', '\xA2'}, {'[', '\x93'},
    {']', '\xA3'}, {';', '\x82'}, {'\'', '\xA0'}, {'\\', '\x96'},
};
// ... and with it, from the shifted characters.
constexpr CharacterPair kCapitalAccented[] = {
    {'~', '\x8D'}, {')', '\x99'}, {'_', '\x9A'}, {'+', '\x95'}, {'{', '\xA7'},
    {'}', '\x97'}, {':', '\x90'}, {'"', '\x8F'}, {'|', '\x98'},
};

template <size_t N>
void Translate(std::string& text, const CharacterPair (&pairs)[N]) {
  if (text.size() != 1) return;
  for (const CharacterPair& pair : pairs)
    if (text[0] == pair.from) {
      text[0] = pair.to;
      return;
    }
}

constexpr uint8_t kTabScan = 0x0F;
constexpr uint8_t kXScan = 0x2D;
constexpr uint8_t kDelScan = 0x53;

// "*", "-", "+" and "5" of the numeric keypad: the layout leaves them alone,
// so that the keypad's minus stays a minus.
bool IsKeypadCharacter(uint8_t scan) {
  return scan == 0x37 || scan == 0x4A || scan == 0x4E || scan == 0x4C;
}

}  // namespace

std::string FormKeyText(uint8_t scan, bool shift, bool alt, bool ctrl) {
  const uint16_t character = ScanCodeTable()[scan];
  std::string text = character == kNoCharacter
                         ? std::string{'\0', static_cast<char>(scan)}
                         : std::string(1, static_cast<char>(character));
  if (shift && text.size() == 1 && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  if (alt && (scan == kXScan || (ctrl && scan == kDelScan))) return kExitKey;
  if (IsKeypadCharacter(scan)) return text;
  if (shift) {
    Translate(text, kShifted);
    if (scan == kTabScan) text = std::string{'\0', '\t'};
  }
  if (!alt && !shift) Translate(text, kSmallAccented);
  if (shift && !alt) Translate(text, kCapitalAccented);
  return text;
}

// The key text of a scan code under the modifiers: the Hungarian layout on
// the punctuation keys, Shift, the keys without a character and the exit
// key.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "input/key_text.h"

namespace {

// A readable form of a key text for failure messages: bytes in hex.
std::string Hex(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    char part[4];
    std::snprintf(part, sizeof part, "%02X ", c);
    out += part;
  }
  return out;
}

struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
};
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kAlt{false, true, false};
constexpr Modifiers kCtrl{false, false, true};
constexpr Modifiers kShiftAlt{true, true, false};
constexpr Modifiers kCtrlAlt{false, true, true};

// The accented letters sit on the keys right of the letters and digits,
// small without Shift and capital with it.
TEST(KeyTextTest, PunctuationKeysGiveTheAccentedLetters) {
  struct Case {
    uint8_t scan;
    const char* small;
    const char* capital;
  } cases[] = {
      {0x29, "\xA1", "\x8D"},  // key left of 1: í Í
      {0x0B, "\x94", "\x99"},  // 0: ö Ö
      {0x0C, "\x81", "\x9A"},  // right of 0: ü Ü
      {0x0D, "\xA2", "\x95"},  // ó Ó
      {0x1A, "\x93", "\xA7"},  // ő Ő
      {0x1B, "\xA3", "\x97"},  // ú Ú
      {0x27, "\x82", "\x90"},  // é É
      {0x28, "\xA0", "\x8F"},  // á Á
      {0x2B, "\x96", "\x98"},  // ű Ű
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormKeyText(c.scan, false, false, false), c.small) << "scan " << int(c.scan);
    EXPECT_EQ(FormKeyText(c.scan, true, false, false), c.capital) << "scan " << int(c.scan);
  }
}

TEST(KeyTextTest, OtherKeysUnderTheModifiers) {
  struct Case {
    uint8_t scan;
    Modifiers modifiers;
    std::string text;
  } cases[] = {
      {0x1E, kNone, "a"},
      {0x1E, kShift, "A"},
      {0x2C, kShift, "Z"},
      {0x1E, kCtrl, "a"},
      {0x02, kNone, "1"},
      {0x02, kShift, "!"},
      {0x03, kShift, "@"},
      {0x35, kShift, "?"},
      {0x33, kShift, "<"},
      {0x0B, kAlt, "0"},           // Alt keeps the plain characters
      {0x0B, kShiftAlt, ")"},      // ... and the shifted ones
      {0x0B, kCtrl, "\x94"},       // Ctrl does not
      {0x1C, kNone, "\r"},
      {0x01, kNone, "\x1B"},
      {0x0F, kNone, "\t"},
      {0x0F, kShift, std::string{'\0', '\t'}},
      {0x3B, kNone, std::string{'\0', ';'}},   // F1
      {0x48, kNone, std::string{'\0', 'H'}},   // Up
      {0x53, kAlt, std::string{'\0', 'S'}},    // Del with Alt alone
      {0x57, kNone, "?"},                      // F11: a code without a table entry
      {0x4A, kNone, "-"},                      // the keypad keeps its own characters
      {0x4A, kShift, "-"},
      {0x4E, kShift, "+"},
      {0x4C, kShift, "5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Hex(FormKeyText(c.scan, c.modifiers.shift, c.modifiers.alt, c.modifiers.ctrl)),
              Hex(c.text))
        << "scan " << int(c.scan);
}

TEST(KeyTextTest, AltXAndCtrlAltDelAreTheExitKey) {
  struct Case {
    uint8_t scan;
    Modifiers modifiers;
  } cases[] = {{0x2D, kAlt}, {0x2D, kShiftAlt}, {0x2D, kCtrlAlt}, {0x53, kCtrlAlt}};
  for (const Case& c : cases)
    EXPECT_EQ(FormKeyText(c.scan, c.modifiers.shift, c.modifiers.alt, c.modifiers.ctrl), kExitKey)
        << "scan " << int(c.scan);
  EXPECT_EQ(FormKeyText(0x2D, false, false, true), "x");
  EXPECT_EQ(FormKeyText(0x53, false, false, true), std::string({'\0', 'S'}));
}

}  // namespace

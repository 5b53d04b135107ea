// The nine font tables: which codes hold glyphs, the Hungarian letters at
// their byte values, the low double quote at 80h and the 9Eh dash.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/fonts.h"

namespace {

using Glyph = std::vector<uint16_t>;  // rows, bit 15 (8 x 16 fonts: bit 7) leftmost

struct Font {
  std::string name;
  const uint8_t* table;
  uint32_t height;  // 16 for the 8 x 16 fonts
  // The codes that must have a glyph; the tests skip a letter the font does not cover.
  std::set<int> coverage;

  // Brings both table layouts to one form. An 8 x 16 font has one byte a row. A title font has
  // two, high byte first, after a single leading byte: row 3 of 'A' (65) at height 20 starts at 2
  // * 20 * 65 + 2 * 3 + 1 = 2607. Height 16 is what selects the first layout.
  Glyph At(uint8_t code) const {
    Glyph rows;
    for (uint32_t row = 0; row < height; ++row) {
      uint32_t at = 2 * height * code + 2 * row + 1;
      rows.push_back(height == 16 ? table[16 * code + row]
                                  : uint16_t(table[at] << 8 | table[at + 1]));
    }
    return rows;
  }
  bool Covers(uint8_t code) const { return coverage.count(code) != 0; }
};

bool Blank(const Glyph& glyph) {
  for (uint16_t row : glyph)
    if (row) return false;
  return true;
}

// Both ends of a span are included. The codes are int, so a span that ends at FFh stops there; an
// 8-bit counter would wrap to 0 and never finish.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> codes;
  for (auto [first, last] : spans)
    for (int code = first; code <= last; ++code) codes.insert(code);
  return codes;
}

const std::vector<Font>& Fonts() {
  // Declared before the list because each 8 x 16 entry copies it. It leaves out 00h, the space and
  // FFh, which must therefore be blank in those fonts.
  static const std::set<int> small = Codes({{0x01, 0x1F}, {0x21, 0xFE}});
  static const std::vector<Font> fonts = {
      {"BaseFont1", BaseFont1, 16, small},
      {"BaseFont2", BaseFont2, 16, small},
      {"Font2", Font2, 16, small},
      {"Font3", Font3, 16, small},
      {"Font4", Font4, 16, small},
      {"CapsFont", CapsFont, 16, small},
      {"TitleFont1", TitleFont1, 20,
       Codes({{0x21, 0x3F},
              {0x41, 0x82},
              {0x86, 0x86},
              {0x8D, 0x8D},
              {0x8F, 0x90},
              {0x93, 0x9A},
              {0x9E, 0x9E},
              {0xA0, 0xA3},
              {0xA7, 0xA7},
              {0xFF, 0xFF}})},
      {"TitleFont2", TitleFont2, 24, Codes({{0x01, 0x0B}, {0x0D, 0x1F}, {0x21, 0xFF}})},
      {"TitleFont3", TitleFont3, 20,
       Codes({{0x21, 0x21},
              {0x2A, 0x2F},
              {0x41, 0x7F},
              {0x8D, 0x90},
              {0x95, 0x95},
              {0x97, 0x9A},
              {0xA0, 0xA0},
              {0xA2, 0xA3},
              {0xA7, 0xA7}})},
  };
  return fonts;
}

TEST(FontTablesTest, GlyphsExactlyWhereTheFontCoversTheCode) {
  for (const Font& font : Fonts())
    for (int code = 0; code < 256; ++code) {
      // FFh is the non-breaking space: covered, and blank like the space.
      bool inked = font.Covers(code) && code != 0xFF;
      // Checked both ways: a covered code without ink fails, and so does ink under a code the
      // coverage leaves out.
      EXPECT_EQ(!Blank(font.At(code)), inked) << font.name << " code " << std::hex << code;
    }
}

TEST(FontTablesTest, HungarianSmallLettersAreTheirBaseLetterWithAnAccent) {
  // From the top of the x-height down the glyph is its base letter; above
  // it the accent, which tells the letters with one base apart.
  struct Letter {
    uint8_t code;
    char base;
  } letters[] = {{0xA0, 'a'}, {0x82, 'e'}, {0xA1, 'i'}, {0xA2, 'o'}, {0x94, 'o'},
                 {0x93, 'o'}, {0xA3, 'u'}, {0x81, 'u'}, {0x96, 'u'}};
  for (const Font& font : Fonts()) {
    Glyph o = font.At('o');
    // The first inked row of 'o', a letter with nothing above its body, marks the top of the
    // x-height.
    uint32_t xTop = 0;
    while (xTop < font.height && !o[xTop]) ++xTop;
    // Kept by base letter, since 'a' and 'e' may well carry the same accent while the three
    // accented forms of 'o' must all differ.
    std::map<char, std::set<Glyph>> accentsOf;
    for (const Letter& letter : letters) {
      if (!font.Covers(letter.code)) continue;
      SCOPED_TRACE(font.name + " code " + std::to_string(letter.code));
      Glyph glyph = font.At(letter.code), base = font.At(uint8_t(letter.base));
      // Only the rows from xTop down are compared, so the dot of the plain 'i' does not count
      // against its accented form.
      EXPECT_EQ(Glyph(glyph.begin() + xTop, glyph.end()), Glyph(base.begin() + xTop, base.end()));
      Glyph accent(glyph.begin(), glyph.begin() + xTop);
      EXPECT_FALSE(Blank(accent));
      // insert reports false for an accent already seen on this base, which would make two letters
      // look alike.
      EXPECT_TRUE(accentsOf[letter.base].insert(accent).second) << "the accent of another letter";
    }
  }
}

TEST(FontTablesTest, HungarianCapitalsDifferFromTheirBaseAndFromEachOther) {
  const uint8_t capitals[] = {0x8F, 0x90, 0x8D, 0x95, 0x99, 0xA7, 0x97, 0x9A, 0x98};
  for (const Font& font : Fonts()) {
    // Starts with the plain vowels, so one set catches both a capital that lost its accent and two
    // capitals with the same glyph.
    std::set<Glyph> seen;
    for (char plain : {'A', 'E', 'I', 'O', 'U'})
      if (font.Covers(uint8_t(plain))) seen.insert(font.At(uint8_t(plain)));
    for (uint8_t code : capitals) {
      if (!font.Covers(code)) continue;
      EXPECT_TRUE(seen.insert(font.At(code)).second) << font.name << " code " << int(code);
    }
  }
}

TEST(FontTablesTest, LowDoubleQuoteSitsAtTheBaseline) {
  for (const Font& font : Fonts()) {
    if (!font.Covers(0x80)) continue;
    Glyph quote = font.At(0x80), comma = font.At(',');
    // The search has no bound of its own: it relies on the comma having ink, which holds for each
    // font that covers 80h, as their coverage includes the comma too.
    uint32_t commaTop = 0;
    while (!comma[commaTop]) ++commaTop;
    EXPECT_FALSE(Blank(quote)) << font.name;
    // Nothing of the quote may stand above the comma's top row; an ordinary high quote would have
    // ink there.
    for (uint32_t row = 0; row < commaTop; ++row)
      EXPECT_EQ(quote[row], 0) << font.name << " row " << row;
  }
}

TEST(FontTablesTest, DashIsOneRowAcrossTheWholeCell) {
  for (const Font& font : Fonts()) {
    // Title fonts and Font3 are left out, as this exact shape is required only of the other 8 x 16
    // fonts.
    if (font.height != 16 || font.name == "Font3") continue;
    Glyph expected(16, 0);
    // All eight pixels of row 7 are set, so dashes in neighbouring cells join into an unbroken
    // line.
    expected[7] = 0xFF;
    EXPECT_EQ(font.At(0x9E), expected) << font.name;
  }
}

}  // namespace

// The one code page of the texts with its two readings of bytes 0x80 and
// 0x9E, and the UTF-8 codec the console, saved file names and the builder
// share.
#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"

namespace {

using platform::CharacterOf;
using platform::Glyphs;

TEST(CodePageTest, TheFontsDifferOnlyAtTheQuoteAndTheDash) {
  EXPECT_EQ(CharacterOf(0x80, Glyphs::Text), U'\u201E');
  EXPECT_EQ(CharacterOf(0x9E, Glyphs::Text), U'\u2013');
  EXPECT_EQ(CharacterOf(0x80, Glyphs::Console), U'\u00C7');
  EXPECT_EQ(CharacterOf(0x9E, Glyphs::Console), U'\u20A7');
  for (int b = 0; b < 256; ++b) {
    if (b == 0x80 || b == 0x9E) continue;
    const auto byte = static_cast<uint8_t>(b);
    EXPECT_EQ(CharacterOf(byte, Glyphs::Text), CharacterOf(byte, Glyphs::Console)) << b;
  }
}

// Each byte from 0x80 on shows a character of its own, which leads back to it.
TEST(CodePageTest, EveryUpperByteComesBackFromItsCharacter) {
  for (Glyphs glyphs : {Glyphs::Text, Glyphs::Console}) {
    for (int b = 0x80; b < 256; ++b) {
      uint8_t back = 0;
      ASSERT_TRUE(platform::UpperByteOf(CharacterOf(static_cast<uint8_t>(b), glyphs), glyphs, back))
          << b;
      EXPECT_EQ(back, b);
    }
  }
  uint8_t none = 0;
  EXPECT_FALSE(platform::UpperByteOf(U'\u20AC', Glyphs::Text, none));
  EXPECT_FALSE(platform::UpperByteOf(U'A', Glyphs::Text, none)) << "ASCII is no upper byte";
}

TEST(CodePageTest, Utf8InAndOut) {
  struct Case {
    char32_t c;
    std::string utf8;
  };
  const Case cases[] = {
      {U'A', "A"},
      {U'\u0151', "\xC5\x91"},
      {U'\u2013', "\xE2\x80\x93"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
      {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    std::string out;
    platform::AppendUtf8(out, c.c);
    EXPECT_EQ(out, c.utf8) << unsigned(c.c);
    char32_t decoded = 0;
    size_t length = 0;
    ASSERT_TRUE(platform::DecodeUtf8("x" + c.utf8, 1, decoded, length)) << unsigned(c.c);
    EXPECT_EQ(decoded, c.c);
    EXPECT_EQ(length, c.utf8.size());
  }
}

TEST(CodePageTest, WhatIsNotUtf8IsRefused) {
  const char* cases[] = {
      "\x80",              // a continuation byte alone
      "\xC3",              // cut short
      "\xE2\x82",          // cut short
      "\xC3(",             // no continuation
      "\xC0\xAF",          // '/' written long
      "\xE0\x80\xAF",      // '/' written longer
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF8\x88\x80\x80",  // no such lead byte
  };
  for (const char* text : cases) {
    char32_t c = 0;
    size_t length = 0;
    EXPECT_FALSE(platform::DecodeUtf8(text, 0, c, length)) << testing::PrintToString(text);
  }
  // The console's reading turns each such byte into '?', never into a
  // character written the long way.
  EXPECT_EQ(platform::Utf8ToCp437("a\xC0\xAF"
                                  "b"),
            "a??b");
  EXPECT_EQ(platform::Utf8ToCp437("\xE2\x82x\xE2\x82\xAC"), "??x?");
}

}  // namespace

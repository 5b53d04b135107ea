// Source texts to code-page bytes and back: the Hungarian letters, the
// typographic bytes, the markup escapes, and what has no byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/source_text.h"

namespace {

TEST(TavpackSourceText, ConvertsLettersAndMarkup) {
  struct Case {
    std::string source;
    std::string bytes;
  };
  const Case cases[] = {
      {"áéíóöőúüű", "\xA0\x82\xA1\xA2\x94\x93\xA3\x81\x96"},
      {"ÁÉÍÓÖŐÚÜŰ", "\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98"},
      {"„Idézet\" – vége — pont", "\x80Id\x82zet\" \x9E v\x82ge \x9E pont"},
      {"{@Y}sárga{@N} {@I}{@i} {@/}x{@\\}", "\x7FYs\xA0rga\x7FN \x7FI\x7Fi \x7F/x\x7F\\"},
      {"{@F2}{@P031}{@initial Á}",
       "\x7F"
       "F2\x7FP031\x7F\xDB\x8F"},
      {"{@title1}Cím",
       "\x1D"
       "1C\xA1m"},
      {"{@J001203}szó",
       "\x9D"
       "001203sz\xA2"},
      {"{@x02}030{@x13}",
       "\x02"
       "030\x13"},
      {"{{gomb\\cel}} {.pont\\c}}", "{{gomb\\cel}} {.pont\\c}}"},
  };
  for (const Case& c : cases) {
    std::string bytes;
    ConversionError error;
    ASSERT_TRUE(SourceToCodePage(c.source, bytes, error)) << c.source << ": " << error.message;
    EXPECT_EQ(bytes, c.bytes) << c.source;
  }
}

TEST(TavpackSourceText, RefusesWithTheColumn) {
  struct Case {
    std::string source;
    int column;
    std::string message;
  };
  const Case cases[] = {
      {"ár: 5 €", 7, "U+20AC"},   {"őõ", 2, "U+00F5"},  // the Latin-1 stand-in for ő has no byte
      {"a\tb", 2, "U+0009"},      {"ab{@zz}", 3, "unknown markup {@zz}"},
      {"ab{@Y", 3, "not closed"}, {"x\xC3", 2, "not valid UTF-8"},
      {"ô", 1, "U+00F4"},  // its byte shows ő
      {"a😀", 2, "U+01F600 '😀'"},
  };
  for (const Case& c : cases) {
    std::string bytes;
    ConversionError error;
    EXPECT_FALSE(SourceToCodePage(c.source, bytes, error)) << c.source;
    EXPECT_EQ(error.column, c.column) << c.source;
    EXPECT_NE(error.message.find(c.message), std::string::npos)
        << c.source << ": " << error.message;
  }
}

// In a text article's lines a soft hyphen adds no byte and a no-break
// space is a space, each noted where it stands; elsewhere the no-break
// space keeps its own byte.
TEST(TavpackSourceText, NotesSoftHyphensAndNoBreakSpaces) {
  struct Case {
    std::string source;
    std::string bytes;
    std::vector<size_t> softHyphens;
    std::vector<size_t> noBreakSpaces;
  };
  const Case cases[] = {
      {"tükör{@-}fúró\u00ADgép", "t\x81k\x94rf\xA3r\xA2g\x82p", {5, 9}, {}},
      {"14{@~}400 MHz\u00A0-es", "14 400 MHz -es", {}, {2, 10}},
      {"{@Y}a{@-}{@~}b", "\x7FYa b", {3}, {3}},
  };
  for (const Case& c : cases) {
    std::string bytes;
    BreakMarks marks;
    ConversionError error;
    ASSERT_TRUE(SourceToCodePage(c.source, bytes, marks, error))
        << c.source << ": " << error.message;
    EXPECT_EQ(bytes, c.bytes) << c.source;
    EXPECT_EQ(marks.softHyphens, c.softHyphens) << c.source;
    EXPECT_EQ(marks.noBreakSpaces, c.noBreakSpaces) << c.source;
  }
  std::string bytes;
  ConversionError error;
  ASSERT_TRUE(SourceToCodePage("14\u00A0400", bytes, error));
  EXPECT_EQ(bytes,
            "14\xFF"
            "400");
  EXPECT_FALSE(SourceToCodePage("a{@-}b", bytes, error));
  EXPECT_NE(error.message.find("belongs in the paragraphs of text articles"), std::string::npos);
}

// Every byte value, alone and in the sequences that look like markup,
// comes back from its source form unchanged.
TEST(TavpackSourceText, EveryByteComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string samples[] = {
      all,
      " lead and trail ",
      "{@Y} {@",
      "\x7F"
      "F9\x7F"
      "P12\x7F\xDB}\x7F",
      "\x9D"
      "12345\x1D"
      "3\x7FY\x7F",
  };
  for (const std::string& bytes : samples) {
    for (bool edges : {false, true}) {
      std::string back;
      ConversionError error;
      ASSERT_TRUE(SourceToCodePage(CodePageToSource(bytes, edges), back, error)) << error.message;
      EXPECT_EQ(back, bytes);
    }
  }
  EXPECT_EQ(CodePageToSource(" a ", true), "{@x20}a{@x20}");
}

}  // namespace

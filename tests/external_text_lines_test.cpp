// An external text file as the reader sees it: code-page files with CR LF
// kept byte for byte, LF-only and UTF-8 files turned into the same lines,
// the first place without a byte; and the counting pass with its labels
// and the room of the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/external_labels.h"
#include "article/markup.h"
#include "article/shown_text.h"
#include "tests/article_fixture.h"

namespace {

using article_testing::NumberedLines;

// "Árvíztűrő tükörfúrógép" with a column mark, in code-page bytes.
const std::string kCodePageLine = "\x8Frv\xA1zt\x96r\x93 t\x81k\x94rf\xA3r\xA2g\x82p\x13";

TEST(ExternalShownText, LinuxFilesGiveTheLinesOfTheirCodePageTwin) {
  // The expected lines for every case below. The check after it matters because a twin that was
  // itself converted would no longer stand for bytes kept as they are.
  const std::string codePage = "#elso\r\n" + kCodePageLine + "\r\n\r\nveg\r\n";
  ASSERT_FALSE(ShownTextOf(codePage).converted) << "CR LF code page is shown as it is";
  struct Case {
    const char* what;
    std::string file;
  };
  // The escape {@x13} stands for the last byte of kCodePageLine. The byte-order mark leaves
  // nothing behind, CR LF pairs are not doubled in the mixed file, and a last line without its end
  // gains one.
  const Case cases[] = {
      {"code page, LF", "#elso\n" + kCodePageLine + "\n\nveg\n"},
      {"code page, mixed ends", "#elso\n" + kCodePageLine + "\r\n\nveg\r\n"},
      {"UTF-8, LF", "#elso\nÁrvíztűrő tükörfúrógép{@x13}\n\nveg\n"},
      {"UTF-8, CR LF", "#elso\r\nÁrvíztűrő tükörfúrógép{@x13}\r\n\r\nveg\r\n"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF#elso\nÁrvíztűrő tükörfúrógép{@x13}\n\nveg\n"},
      {"UTF-8, last line without its end", "#elso\nÁrvíztűrő tükörfúrógép{@x13}\n\nveg"},
  };
  for (const Case& c : cases) {
    const ShownText shown = ShownTextOf(c.file);
    EXPECT_TRUE(shown.converted) << c.what;
    EXPECT_EQ(shown.bytes, codePage) << c.what;
    EXPECT_FALSE(shown.firstUnshown) << c.what;
  }
}

TEST(ExternalShownText, EscapesInAsciiAreConvertedAndPlainAsciiIsKept) {
  const std::string command(1, static_cast<char>(kCommandByte));
  // The parentheses make the right side a std::string; without them the char would be added to a
  // literal's address. The literal is split after \x02 because a hex escape would take the digits
  // 060 as its own.
  EXPECT_EQ(ShownTextOf("{@title2}{@Y}Cim{@N}{@x02}060\r\n").bytes,
            static_cast<char>(kTitlePrefix) + ("2" + command + "YCim" + command +
                                               "N\x02"
                                               "060\r\n"));
  // Braces and @ apart from each other form no escape, so CR LF text holding them is left alone.
  EXPECT_FALSE(ShownTextOf("plain {text} @ here\r\n").converted);
}

TEST(ExternalShownText, TheFirstPlaceWithoutAByteIsNotedAndReplaced) {
  struct Case {
    const char* what;
    std::string file;
    std::string bytes;
    // Line and column count from 1, in characters of the source file. In the first case á is one
    // column though two UTF-8 bytes, so 日 stands at 9; in the last, {@x41} takes six columns, é
    // and the space two more, and the open escape starts at 9.
    UnshownPlace first;
  };
  // Each character without a byte becomes one question mark, while a bad escape keeps its text.
  // Later places are replaced too, but the first stays the one noted: ✓ does not displace
  // {@nincs}.
  const Case cases[] = {
      {"a character the code page lacks",
       "első\nmásodik 日本 és\n",
       "els\x93\r\nm\xA0sodik ?? \x82s\r\n",
       {2, 9, false}},
      {"a tab", "á\tb\n", "\xA0?b\r\n", {1, 2, false}},
      {"an unknown escape, kept as it stands",
       "á {@nincs} ✓\n",
       "\xA0 {@nincs} ?\r\n",
       {1, 3, true}},
      {"an escape never closed", "{@x41}é {@x41\n", "A\x82 {@x41\r\n", {1, 9, true}},
  };
  for (const Case& c : cases) {
    const ShownText shown = ShownTextOf(c.file);
    EXPECT_EQ(shown.bytes, c.bytes) << c.what;
    // Stops here when no place was noted, as the lines below dereference it.
    ASSERT_TRUE(shown.firstUnshown) << c.what;
    EXPECT_EQ(shown.firstUnshown->line, c.first.line) << c.what;
    EXPECT_EQ(shown.firstUnshown->column, c.first.column) << c.what;
    EXPECT_EQ(shown.firstUnshown->escape, c.first.escape) << c.what;
  }
}

TEST(ExternalShownText, BytesThatAreNotUtf8StayAsTheyAre) {
  // The length is given because the text holds a zero byte. It ends in a lone lead byte without a
  // line end, and still nothing is added.
  const std::string junk = std::string("\xFF\xFE\x00\x01\x80\r\n", 7) + "\xC3";
  EXPECT_FALSE(ShownTextOf(junk).converted);
  // One bare LF is enough for conversion: both lines then end in CR LF, and the invalid bytes pass
  // through, 4 bytes becoming 7.
  const ShownText lf = ShownTextOf(std::string("\xFF\x00\n\xC3", 4));
  EXPECT_TRUE(lf.converted);
  EXPECT_EQ(lf.bytes, std::string("\xFF\x00\r\n\xC3\r\n", 7));
}

TEST(ExternalLineCount, LinesAgainstTheRoomOfTheTables) {
  struct Case {
    int lineEnds;
    uint32_t maxLines;
    bool fits;
  };
  // The unended tail needs room as well: 4999 line ends and the tail just fill 5000 lines, while
  // 5000 ends and the tail do not fit.
  for (const Case& c : {Case{4999, 5000, true}, Case{5000, 5000, false}, Case{5000, 16000, true},
                        Case{15999, 16000, true}, Case{16000, 16000, false}}) {
    const std::string text = NumberedLines(c.lineEnds) + "tail";
    EXPECT_EQ(CountExternalLines(text, c.maxLines, 499).fits, c.fits)
        << c.lineEnds << " line ends, room for " << c.maxLines;
  }
}

TEST(ExternalLineCount, LabelLinesNameTheDisplayLineAfterThem) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<LabelEntry> labels;
  };
  const Case cases[] = {
      {"a file starting with a label line", "#eleje\r\negy\r\nketto\r\n", {{"eleje", 1, 1}}},
      {"two label lines in a row", "egy\r\n#a\r\n#b\r\nketto\r\n", {{"a", 1, 2}, {"b", 1, 2}}},
      {"a name cut to 16",
       "egy\r\n#tizenhatkarakteresnel hosszabb\r\nketto\r\n",
       {{"tizenhatkarakter", 1, 2}}},
      {"labels further on", "a\r\n#x\r\nb\r\nc\r\n#y\r\nd\r\n", {{"x", 1, 2}, {"y", 1, 4}}},
      {"no label in the tail or behind a CR alone", "a\r#r\r\n#t", {}},
      {"an empty name", "a\r\n#\r\nb\r\n", {{"", 1, 2}}},
  };
  for (const Case& c : cases) {
    const ExternalLines counted = CountExternalLines(c.text, 5000, 499);
    ASSERT_EQ(counted.labels.size(), c.labels.size()) << c.what;
    EXPECT_EQ(counted.labelLines, c.labels.size()) << c.what;
    for (size_t k = 0; k < c.labels.size(); ++k) {
      EXPECT_EQ(counted.labels[k].name, c.labels[k].name) << c.what;
      EXPECT_EQ(counted.labels[k].article, 1) << c.what;
      EXPECT_EQ(counted.labels[k].line, c.labels[k].line) << c.what << ", label " << k + 1;
    }
  }
}

// One text line follows each label, so label k names line k. The list stops at 499 entries,
// keeping the earliest, while labelLines goes on to 500 and so shows that one was left out.
TEST(ExternalLineCount, LabelsBeyondTheRoomAreCountedButNotKept) {
  std::string text;
  for (int k = 1; k <= 500; ++k) text += "#c" + std::to_string(k) + "\r\nsor\r\n";
  const ExternalLines counted = CountExternalLines(text, 5000, 499);
  EXPECT_EQ(counted.labelLines, 500u);
  ASSERT_EQ(counted.labels.size(), 499u);
  EXPECT_EQ(counted.labels.back().name, "c499");
  EXPECT_EQ(counted.labels.back().line, 499);
}

}  // namespace

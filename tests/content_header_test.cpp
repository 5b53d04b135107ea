// The ContentHeader: the line reader, number lines, the fields as parsed,
// and every refusal of a broken header.
#include "content/content_header.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/content_writer.h"
#include "content/line_reader.h"
#include "platform/console.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"

namespace {

using content_testing::JoinHeader;
using content_testing::SplitHeader;
using content_testing::SplitIssue;

// The span points into text without copying it, so the string must outlive both the span and a
// reader built on it.
std::span<const uint8_t> Span(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Collects lines until ReadLine answers false, so bytes behind the last CR LF do not show up in
// the result.
std::vector<std::string> ReadAll(const std::string& text) {
  LineReader reader(Span(text));
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

// The reader takes a byte first and only then looks for a CR LF behind it. In the second case the
// first CR and LF are therefore taken as content, the next CR LF ends that line, and "x" is the
// line after it. In the third case the first CR is content because another CR, not an LF, follows
// it.
TEST(LineReaderTest, LinesEndWhereCrLfFollowsTheLastTakenByte) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ab\r\ncd\r\n", {"ab", "cd"}},
      // At least one byte is taken: an empty line runs on to the next CR LF.
      {"\r\n\r\nx\r\n", {"\r\n", "x"}},
      {"a\r\r\n", {"a\r"}},
      // No CR LF behind the last line: it is not read.
      {"ab\r\ncd", {"ab"}},
      {"ab\r", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.bytes;
}

// Byte 256 is a 'y', so a limit one too high would show in lines[0]. The second line proves that
// the dropped rest is still consumed up to its CR LF and does not become a line of its own.
TEST(LineReaderTest, KeepsTheFirst255BytesOfALongLine) {
  std::string longLine(256, 'x');
  longLine.back() = 'y';
  std::vector<std::string> lines = ReadAll(longLine + "\r\nnext\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
}

// Values wrap modulo 2^32 instead of being refused: "-1" gives 0xFFFFFFFF and "4294967296" gives
// 0. Blanks, a second sign and a sign without digits are refused.
TEST(LineReaderTest, NumbersAreDigitsWithAnOptionalSign) {
  struct Case {
    const char* text;
    bool valid;
    uint32_t value;
  };
  const Case cases[] = {
      {"0", true, 0},          {"00003", true, 3},       {"+12", true, 12},
      {"-1", true, 0xFFFFFFFF}, {"4294967296", true, 0},  {"65537", true, 65537},
      {"", false, 0},          {"-", false, 0},          {"1a", false, 0},
      {" 1", false, 0},        {"1 ", false, 0},         {"--1", false, 0},
  };
  for (const Case& c : cases) {
    uint32_t value = 0;
    EXPECT_EQ(ParseDecimal(c.text, value), c.valid) << c.text;
    // For refused text only the answer is checked; what value holds then is left open.
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// The header of a bare issue file, parsed as the reader parses it.
bool Parse(const std::vector<uint8_t>& bareFile, ContentHeader& header, std::string& error) {
  // A bare file has no reader in front, so the block starts at byte 0 and ends where the trailer
  // begins.
  std::vector<uint8_t> block(bareFile.begin(), bareFile.end() - kTrailerBytes);
  std::vector<uint8_t> window(block.begin(), block.begin() + kHeaderWindowBytes);
  ScrambleBytes(window);
  // The parser sees only the window but is told the length of the whole block, against which it
  // checks that the texts, palette, cursors and files fit.
  return ParseContentHeader(window, static_cast<uint32_t>(block.size()), header, error);
}

// An article ends where the next one starts, so the equal offsets of articles 4 and 5 mean that
// article 4 is empty. First articles count from 1 while the vectors count from 0: the third
// section starts at article 5, which is Articles[4].
TEST(ContentHeaderTest, ParsesEveryFieldAsStored) {
  IssueContents c = testing_support::SmallIssue();
  ContentHeader h;
  std::string error;
  ASSERT_TRUE(Parse(testing_support::BareIssueBytes(c), h, error)) << error;
  EXPECT_EQ(h.IssueName, c.header.IssueName);
  EXPECT_EQ(h.FileStem, c.header.FileStem);
  EXPECT_EQ(h.SectionListWidth, 16);
  EXPECT_EQ(h.ArticleListWidth, 30);
  EXPECT_EQ(h.CentreTitles, 1);
  EXPECT_EQ(h.IssueCaption, c.header.IssueCaption);
  EXPECT_EQ(h.MusicTitles, c.header.MusicTitles);
  ASSERT_EQ(h.Sections.size(), 3u);
  EXPECT_EQ(h.Sections[1].title, "Cikkek\xFA\xF9");  // not converted here
  EXPECT_EQ(h.Sections[2].firstArticle, 5);
  ASSERT_EQ(h.Articles.size(), 5u);
  EXPECT_EQ(h.Articles[1].title, "M\xA0sodik");  // not centred here
  EXPECT_EQ(h.Articles[0].articleOffset, 0u);
  EXPECT_EQ(h.Articles[3].articleOffset, h.Articles[4].articleOffset);  // the empty article
  EXPECT_EQ(h.FileCount(), 21u);
  EXPECT_EQ(h.TextBase, h.headerBytes);
}

TEST(ContentHeaderTest, TextFieldsKeepTheirWidths) {
  SplitIssue issue = SplitHeader(testing_support::BareIssueBytes(testing_support::SmallIssue()));
  // Two limits apply in turn: the line reader keeps 255 of the 259 bytes, then the field keeps 80.
  // The bytes of "tail" are skipped with their line, so FileStem still comes from the next one.
  issue.lines[0] = std::string(255, 'N') + "tail";   // IssueName: 259 bytes
  issue.lines[5] = std::string(60, 'C');             // IssueCaption
  issue.lines[7] = std::string(70, 'M');             // first music title
  issue.lines[10] = std::string(41, 'S');            // first section title
  ContentHeader h;
  std::string error;
  ASSERT_TRUE(Parse(JoinHeader(issue), h, error)) << platform::Cp437ToUtf8(error);
  EXPECT_EQ(h.IssueName, std::string(80, 'N'));
  EXPECT_EQ(h.FileStem, "TAV");  // the line after the long one
  EXPECT_EQ(h.IssueCaption, std::string(50, 'C'));
  EXPECT_EQ(h.MusicTitles[0], std::string(60, 'M'));
  EXPECT_EQ(h.Sections[0].title, std::string(40, 'S'));
}

TEST(ContentHeaderTest, SixteenBitFieldsKeepTheLowBits) {
  SplitIssue issue = SplitHeader(testing_support::BareIssueBytes(testing_support::SmallIssue()));
  // 65537 is 0x10001, a valid 32-bit number whose low 16 bits are 1.
  issue.lines[4] = "65537";   // CentreTitles
  ContentHeader h;
  std::string error;
  ASSERT_TRUE(Parse(JoinHeader(issue), h, error));
  EXPECT_EQ(h.CentreTitles, 1);
}

// The header's lines by role, for the SmallIssue (3 sections, 5 articles,
// 21 files, 2 music entries).
enum Line {
  kSectionListWidthLine = 2,
  kArticleListWidthLine = 3,
  kMusicCountLine = 6,
  kSectionCountLine = 9,
  kFirstArticle1 = 11,
  kFirstArticle2 = 13,
  kArticlesEndLine = 16,
  kArticleOffset2 = 20,
  kArticleOffset3 = 22,
  kTextsEndLine = 27,
  kFileCountLine = 28,
  kFileOffset5 = 33,
  // The offsets up to file 13 are equal because the files before it are empty, and file 14 has the
  // first higher one. File 15 is thus the first where a 0 goes backwards.
  kFileOffset15 = 43,   // behind file 13, the first with bytes
  kLastFileOffset = 50,
  kTextBaseLine = 51,
};

TEST(ContentHeaderTest, RefusesABrokenHeaderNamingTheFault) {
  const std::string refusal = "Hib\xA0s tartalomjegyz\x82k: ";
  const uint32_t windowPlusOne = kHeaderWindowBytes + 1;
  struct Case {
    const char* what;
    std::function<void(SplitIssue&)> breakIt;
    std::string message;
    // False where a case damages TextBase itself, so that JoinHeader leaves the damaged value in
    // place.
    bool fixTextBase = true;
  };
  // The returned lambda holds copies of line and value, because it runs in the loop below, long
  // after set has returned.
  auto set = [](int line, std::string value) {
    return [line, value](SplitIssue& s) { s.lines[line] = value; };
  };
  // Counts are read as unsigned, so "-1" is refused as too many, not as a bad number. The
  // articles' end is one past the last article: "401" means 400 articles, and "4" lies before the
  // third section's first article, 5. The empty number line has to be a blank, since a line with
  // no bytes would run on into the next one.
  const Case cases[] = {
      {"11 music entries", set(kMusicCountLine, "11"),
       "t\xA3l sok t\x82tel a zenemen\x81" "ben (legfeljebb 10)."},
      {"99 sections", set(kSectionCountLine, "99"), "t\xA3l sok rovat (legfeljebb 98)."},
      {"400 articles", set(kArticlesEndLine, "401"), "t\xA3l sok cikk (legfeljebb 399)."},
      {"300 files", set(kFileCountLine, "300"),
       "t\xA3l sok be\x82p\xA1tett file (legfeljebb 299)."},
      {"negative count", set(kSectionCountLine, "-1"), "t\xA3l sok rovat (legfeljebb 98)."},
      {"section list too wide", set(kSectionListWidthLine, "74"),
       "t\xA3l sz\x82les rovatlista (legfeljebb 73)."},
      {"article list too wide for its saved background", set(kArticleListWidthLine, "41"),
       "t\xA3l sz\x82les cikklista (legfeljebb 40)."},
      {"letter in a number", set(kFileOffset5, "12x"), "hib\xA0s sz\xA0m (34. sor)."},
      {"empty number line", set(kArticleOffset2, " "), "hib\xA0s sz\xA0m (21. sor)."},
      {"first article not 1", set(kFirstArticle1, "2"), "hib\xA0s els\x93 cikk (1. rovat)."},
      {"first articles backwards", set(kFirstArticle2, "0"),
       "hib\xA0s els\x93 cikk (2. rovat)."},
      {"articles end before the last section", set(kArticlesEndLine, "4"),
       "hib\xA0s a cikkek sz\xA0ma."},
      {"article offsets backwards", set(kArticleOffset3, "0"),
       "hib\xA0s cikkhely (3. cikk)."},
      {"texts end backwards", set(kTextsEndLine, "1"), "hib\xA0s a cikkek v\x82ge."},
      {"file offsets backwards", set(kFileOffset15, "0"), "hib\xA0s file-hely (15. file)."},
      {"TextBase inside the header", set(kTextBaseLine, "10"),
       "hib\xA0s a cikkek kezd\x93" "c\xA1me.", false},
      {"TextBase beyond the window", set(kTextBaseLine, std::to_string(windowPlusOne)),
       "hib\xA0s a cikkek kezd\x93" "c\xA1me.", false},
      {"texts past the end", set(kTextsEndLine, "4000000000"),
       "a cikkek t\xA3lny\xA3lnak a file v\x82g\x82n."},
      {"files past the end", set(kLastFileOffset, "4000000000"),
       "a be\x82p\xA1tett file-ok t\xA3lny\xA3lnak a file v\x82g\x82n."},
      {"header beyond the window",
       [](SplitIssue& s) {
         // 98 is the highest count allowed, so the count check passes. Each inserted section takes
         // 1002 + 3 bytes with its line ends, 98,490 in all, and the 60,000 byte window ends
         // before the sections do.
         s.lines[kSectionCountLine] = "98";
         for (int k = 0; k < 98; ++k) {
           // Looked up anew in each round, because insert can move the vector's storage and leave
           // an older iterator invalid.
           auto at = s.lines.begin() + kSectionCountLine + 1;
           s.lines.insert(at, {std::string(1000, 'x'), "1"});
         }
       },
       "hi\xA0nyos, vagy nem f\x82r el az els\x93 60000 b\xA0jtban."},
  };
  std::vector<uint8_t> valid = testing_support::BareIssueBytes(testing_support::SmallIssue());
  for (const Case& c : cases) {
    // Each case breaks a fresh split of the valid file, so faults do not add up.
    SplitIssue issue = SplitHeader(valid);
    c.breakIt(issue);
    ContentHeader h;
    std::string error;
    EXPECT_FALSE(Parse(JoinHeader(issue, c.fixTextBase), h, error)) << c.what;
    // The whole message is compared, so a header refused for some other reason than the intended
    // one fails the test.
    EXPECT_EQ(error, refusal + c.message) << c.what << ": " << platform::Cp437ToUtf8(error);
  }
}

TEST(ContentHeaderTest, RefusesAHeaderCutShortAtAnyByte) {
  std::vector<uint8_t> file = testing_support::BareIssueBytes(testing_support::SmallIssue());
  std::vector<uint8_t> window(file.begin(), file.begin() + kHeaderWindowBytes);
  ScrambleBytes(window);
  ContentHeader h;
  std::string error;
  // The uncut window must parse first: it proves that the refusals below come from the cut alone,
  // and it gives the header's length.
  ASSERT_TRUE(ParseContentHeader(window, kHeaderWindowBytes, h, error));
  // Copied out because h is handed to the parser again in the loop, which must not change its own
  // limit.
  uint32_t headerBytes = h.headerBytes;
  // The last round lacks just one byte of the header: the TextBase line then has no complete CR LF
  // and is not read.
  for (uint32_t n = 0; n < headerBytes; ++n) {
    ASSERT_FALSE(ParseContentHeader(std::span(window).first(n), kHeaderWindowBytes, h, error));
    ASSERT_EQ(error, "Hib\xA0s tartalomjegyz\x82k: hi\xA0nyos, vagy nem f\x82r el az els\x93 "
                     "60000 b\xA0jtban.") << n;
  }
}

// The palette, the cursors and the files each need their bytes in the
// block: a block one byte short of each area's end is refused for it.
TEST(ContentHeaderTest, RefusesAreasPastTheEndOfTheBlock) {
  IssueContents c = testing_support::SmallIssue();
  c.files.resize(19);   // nothing behind the cursors but the padding
  std::vector<uint8_t> file = testing_support::BareIssueBytes(c);
  ContentHeader h;
  std::string error;
  ASSERT_TRUE(Parse(file, h, error));
  std::vector<uint8_t> window(file.begin(), file.begin() + kHeaderWindowBytes);
  ScrambleBytes(window);
  struct Case {
    uint32_t blockBytes;
    std::string message;
  };
  // The areas are checked in block order, so the first one that does not fit is named: with the
  // end before PaletteStart the palette is missing too, but the message is about the texts. The
  // last case needs bytes in the remaining files, or its limit would be the same as that of the
  // cursors.
  const Case cases[] = {
      {h.PaletteStart() - 1, "a cikkek t\xA3lny\xA3lnak a file v\x82g\x82n."},
      {h.PaletteStart() + kPaletteBytes - 1, "a paletta t\xA3lny\xA3lik a file v\x82g\x82n."},
      {h.FilesBase() - 1, "az eg\x82rkurzorok t\xA3lny\xA3lnak a file v\x82g\x82n."},
      {h.FilesBase() + h.fileOffset.back() - 1,
       "a be\x82p\xA1tett file-ok t\xA3lny\xA3lnak a file v\x82g\x82n."},
  };
  // Only the length passed in changes; the window stays whole, so the header's lines are readable
  // in each case.
  for (const Case& k : cases) {
    EXPECT_FALSE(ParseContentHeader(window, k.blockBytes, h, error));
    EXPECT_EQ(error, "Hib\xA0s tartalomjegyz\x82k: " + k.message) << k.blockBytes;
  }
  // The limit is inclusive: a block that ends exactly with its last file is accepted.
  EXPECT_TRUE(ParseContentHeader(window, h.FilesBase() + h.fileOffset.back(), h, error));
}

TEST(ContentHeaderTest, AHeaderWithoutSectionsHasNoArticles) {
  IssueContents c = testing_support::SmallIssue();
  c.header.Sections.clear();
  c.header.Articles.clear();
  c.texts.clear();
  // File 20 holds the labels, which name articles; without articles it has to be an empty
  // database.
  c.files[19] = testing_support::LabelDatabase({});
  ContentHeader h;
  std::string error;
  ASSERT_TRUE(Parse(testing_support::BareIssueBytes(c), h, error));
  EXPECT_TRUE(h.Articles.empty());
  SplitIssue issue = SplitHeader(testing_support::BareIssueBytes(c));
  // Without sections the line behind the section count is already the articles' end. It must be 1,
  // for no articles; a 2 would claim one article that belongs to no section.
  issue.lines[kSectionCountLine + 1] = "2";   // firstArticle[1] with S = 0
  EXPECT_FALSE(Parse(JoinHeader(issue), h, error));
  EXPECT_EQ(error, "Hib\xA0s tartalomjegyz\x82k: hib\xA0s a cikkek sz\xA0ma.");
}

}  // namespace

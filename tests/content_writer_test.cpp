// The content writer: the exact layout of a ContentBlock, the issue file
// with its trailer, the way back to the contents, and what it refuses.
#include "content/content_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/content_header.h"
#include "platform/console.h"
#include "tests/issue_fixture.h"

namespace {

using testing_support::SmallIssue;

// Uses EXPECT because a function that returns a value cannot contain ASSERT; a refused write is
// reported and the test goes on.
std::vector<uint8_t> Block(const IssueContents& c) {
  std::vector<uint8_t> block;
  std::string error;
  EXPECT_TRUE(WriteContentBlock(c, block, error)) << platform::Cp437ToUtf8(error);
  return block;
}

// Needs a block of at least kHeaderWindowBytes, which the writer's padding provides. Only the
// copied window is descrambled, so callers can still compare the block's bytes as stored.
ContentHeader HeaderOf(const std::vector<uint8_t>& block) {
  std::vector<uint8_t> window(block.begin(), block.begin() + kHeaderWindowBytes);
  ScrambleBytes(window);
  ContentHeader h;
  std::string error;
  EXPECT_TRUE(ParseContentHeader(window, static_cast<uint32_t>(block.size()), h, error));
  return h;
}

// Takes its bytes by value, so the block they were copied from stays scrambled. Scrambling a
// second time gives the plain bytes back.
std::vector<uint8_t> Plain(std::vector<uint8_t> bytes) {
  ScrambleBytes(bytes);
  return bytes;
}

TEST(ContentWriterTest, LaysOutTheBlockAsTheReaderFindsIt) {
  IssueContents c = SmallIssue();
  c.files.push_back(std::vector<uint8_t>(70000, 0x55));   // a block past the window's size
  std::vector<uint8_t> block = Block(c);
  ContentHeader h = HeaderOf(block);
  // The first seven lines, up to the count of music titles.
  std::string header = "TAVIRON4\r\nTAV\r\n16\r\n30\r\n1\r\nTesztsz\xA0m\r\n2\r\n";
  EXPECT_EQ(Plain({block.begin(), block.begin() + header.size()}),
            std::vector<uint8_t>(header.begin(), header.end()));
  for (size_t k = 0; k < c.texts.size(); ++k) {
    // Article offsets count from TextBase, not from the block's start. Each text is descrambled
    // from its own first byte, without the bytes in front of it.
    auto start = block.begin() + h.TextBase + h.Articles[k].articleOffset;
    EXPECT_EQ(Plain({start, start + c.texts[k].size()}), c.texts[k]) << k;
  }
  // The palette, the cursors and the files are compared without Plain: they are stored
  // unscrambled.
  EXPECT_TRUE(std::equal(c.palette.begin(), c.palette.end(), block.begin() + h.PaletteStart()));
  EXPECT_TRUE(std::equal(c.cursors.begin(), c.cursors.end(), block.begin() + h.CursorsStart()));
  // fileOffset has one entry more than there are files. Entry n - 1 is where file n starts,
  // counted from FilesBase, and the last entry is where the last file ends.
  for (size_t n = 1; n <= c.files.size(); ++n)
    EXPECT_TRUE(std::equal(c.files[n - 1].begin(), c.files[n - 1].end(),
                           block.begin() + h.FilesBase() + h.fileOffset[n - 1]))
        << n;
  EXPECT_EQ(block.size(), h.FilesBase() + h.fileOffset.back());  // no padding needed
}

TEST(ContentWriterTest, PadsASmallBlockToTheWindow) {
  std::vector<uint8_t> block = Block(SmallIssue());
  ContentHeader h = HeaderOf(block);
  ASSERT_EQ(block.size(), kHeaderWindowBytes);
  // The contents end here; what follows up to the window's size is padding, stored as plain zeros.
  uint32_t end = h.FilesBase() + h.fileOffset.back();
  EXPECT_TRUE(std::all_of(block.begin() + end, block.end(), [](uint8_t b) { return b == 0; }));
}

// TextBase is written as the header's last line and counts its own digits:
// across header lengths that change its digit count it still points just
// behind the header.
TEST(ContentWriterTest, TextBaseIsTheHeadersOwnLength) {
  // Header lengths from under 100 to over 1,000 bytes, every length in
  // between: sections add 10 bytes each, the caption 1 to 50.
  std::vector<IssueContents> bases;
  // The shortest header: no sections, articles or files, which leaves only the fixed lines and the
  // music titles.
  IssueContents empty = SmallIssue();
  empty.header.Sections.clear();
  empty.header.Articles.clear();
  empty.texts.clear();
  empty.files.clear();
  bases.push_back(empty);
  // "Rovat" and "6" with their line ends are 7 + 3 = 10 bytes, so a step of four sections adds 40,
  // and the 50 caption lengths close the gap to the next step. At most 3 + 92 = 95 sections arise,
  // under the limit of 98. First article 6 is one past the five articles, which makes the added
  // sections empty.
  for (int extra = 0; extra <= 92; extra += 4) {
    IssueContents c = SmallIssue();
    c.header.Sections.resize(c.header.Sections.size() + extra, {"Rovat", 6});
    bases.push_back(c);
  }
  uint32_t shortest = UINT32_MAX, longest = 0;
  for (IssueContents& c : bases) {
    // Starts at 1 because an empty text line cannot be read back: the reader takes at least one
    // byte.
    for (size_t length = 1; length <= kIssueCaptionChars; ++length) {
      c.header.IssueCaption = std::string(length, 'c');
      ContentHeader h = HeaderOf(Block(c));
      // With 95 bytes in front, two digits and a CR LF make 99, which fits. With 96 they would
      // make 100, a number of three digits, so the line grows and the right value is 101.
      ASSERT_EQ(h.TextBase, h.headerBytes) << c.header.Sections.size() << " " << length;
      shortest = std::min(shortest, h.headerBytes);
      longest = std::max(longest, h.headerBytes);
    }
  }
  // These bounds prove that the lengths ran across both places where TextBase gains a digit, from
  // 99 to 100 and from 999 to 1000.
  EXPECT_LT(shortest, 95u);
  EXPECT_GT(longest, 1005u);
}

TEST(ContentWriterTest, RoundTripGivesTheSameBytes) {
  IssueContents c = SmallIssue();
  std::vector<uint8_t> reader(1000);
  // A changing pattern, so that reader bytes shifted or lost in the file would be noticed.
  for (size_t i = 0; i < reader.size(); ++i) reader[i] = static_cast<uint8_t>(i * 31);
  std::vector<uint8_t> file = WriteIssueFile(reader, Block(c));
  EXPECT_EQ(file, WriteIssueFile(reader, Block(c)));   // deterministic

  IssueContents back;
  std::string error;
  ASSERT_TRUE(ReadIssueContents(file, back, error)) << platform::Cp437ToUtf8(error);
  EXPECT_EQ(back.header.IssueName, c.header.IssueName);
  EXPECT_EQ(back.header.MusicTitles, c.header.MusicTitles);
  EXPECT_EQ(back.header.Sections[1].title, c.header.Sections[1].title);
  ASSERT_EQ(back.header.Articles.size(), c.header.Articles.size());
  for (size_t k = 0; k < c.header.Articles.size(); ++k)
    EXPECT_EQ(back.header.Articles[k].title, c.header.Articles[k].title);
  EXPECT_EQ(back.texts, c.texts);
  EXPECT_EQ(back.palette, c.palette);
  EXPECT_EQ(back.cursors, c.cursors);
  // The padding behind the last file must not come back as part of it.
  EXPECT_EQ(back.files, c.files);
  // Writing the contents read back must give the same file, which also covers what is not compared
  // one by one above, such as FileStem and the list widths.
  EXPECT_EQ(WriteIssueFile(reader, Block(back)), file);
}

TEST(ContentWriterTest, TheIssueFileEndsWithTheTrailer) {
  std::vector<uint8_t> block = Block(SmallIssue());
  std::vector<uint8_t> reader(1234, 0x7F);
  std::vector<uint8_t> file = WriteIssueFile(reader, block);
  uint32_t offset = 0;
  // A view, not a copy: file has to stay alive and unchanged while it is used.
  std::span<const uint8_t> located;
  std::string error;
  ASSERT_TRUE(LocateContentBlock(file, offset, located, error));
  EXPECT_EQ(offset, 1234u);
  // The located block ends before the trailer, so it equals what was written, byte for byte.
  EXPECT_TRUE(std::equal(block.begin(), block.end(), located.begin(), located.end()));
  EXPECT_EQ(WriteIssueFile({}, block).size(), block.size() + kTrailerBytes);
}

TEST(ContentWriterTest, ReadingBackRefusesWhatTheReaderRefuses) {
  std::vector<uint8_t> block = Block(SmallIssue());
  std::vector<uint8_t> file = WriteIssueFile({}, block);
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::string message;
  };
  // Without its last byte the trailer is no longer recognised, so the contents count as not found.
  std::vector<uint8_t> noTrailer(file.begin(), file.end() - 1);
  // The trailer is written for the shortened block and is found; the refusal comes from the block
  // being one byte under the window's size.
  std::vector<uint8_t> shortBlock = WriteIssueFile({}, std::span(block).first(59999));
  std::vector<uint8_t> brokenTrailer = file;
  // The trailer is still recognised after this change, so the refusal concerns the place it gives
  // and not a missing trailer.
  brokenTrailer[brokenTrailer.size() - kTrailerBytes + 3] = 0x01;   // offset beyond the file
  const Case cases[] = {
      {"no trailer", noTrailer, "Nem tal\xA0lhat\xA2 a lapsz\xA0m tartalma az .exe file-ban."},
      {"offset beyond the file", brokenTrailer,
       "Hib\xA0s a lapsz\xA0m tartalm\xA0nak helye az .exe file-ban."},
      {"block under 60,000 bytes", shortBlock, "Hiba az .exe file olvas\xA0s\xA0n\xA0l."},
  };
  for (const Case& c : cases) {
    IssueContents back;
    std::string error;
    EXPECT_FALSE(ReadIssueContents(c.file, back, error)) << c.what;
    EXPECT_EQ(error, c.message) << c.what << ": " << platform::Cp437ToUtf8(error);
  }
}

TEST(ContentWriterTest, RefusesContentsTheReaderCouldNotReadBack) {
  // The prefix is the one that a refused header gets when it is parsed.
  const std::string refusal = "Hib\xA0s tartalomjegyz\x82k: ";
  struct Case {
    const char* what;
    std::function<void(IssueContents&)> breakIt;
    std::string message;
  };
  // Counts and lengths go one past their limit where there is one. The numbers in the messages
  // count from 1, so MusicTitles[1] is reported as title 2. A section may start at article 6, one
  // past the five articles, and is then empty; 7 is refused.
  const Case cases[] = {
      {"11 music entries", [](IssueContents& c) { c.header.MusicTitles.resize(11, "m"); },
       "t\xA3l sok t\x82tel a zenemen\x81"
       "ben (legfeljebb 10)."},
      {"99 sections",
       [](IssueContents& c) {
         c.header.Sections.resize(99, {"s", 6});
       },
       "t\xA3l sok rovat (legfeljebb 98)."},
      {"400 articles",
       [](IssueContents& c) {
         // Titles and texts grow together; otherwise the differing counts would be a second fault
         // in the same contents.
         c.header.Articles.resize(400, {"a"});
         c.texts.resize(400);
       },
       "t\xA3l sok cikk (legfeljebb 399)."},
      {"a title without its text", [](IssueContents& c) { c.header.Articles.push_back({"a"}); },
       "hib\xA0s a cikkek sz\xA0ma."},
      {"a text without its title", [](IssueContents& c) { c.texts.emplace_back(); },
       "hib\xA0s a cikkek sz\xA0ma."},
      {"300 files", [](IssueContents& c) { c.files.resize(300); },
       "t\xA3l sok be\x82p\xA1tett file (legfeljebb 299)."},
      {"empty issue name", [](IssueContents& c) { c.header.IssueName.clear(); },
       "IssueName: \x81res."},
      {"long file stem", [](IssueContents& c) { c.header.FileStem = std::string(81, 'f'); },
       "FileStem: hosszabb 80 karaktern\x82l."},
      {"long caption", [](IssueContents& c) { c.header.IssueCaption = std::string(51, 'c'); },
       "IssueCaption: hosszabb 50 karaktern\x82l."},
      {"line end in a music title", [](IssueContents& c) { c.header.MusicTitles[1] = "a\r\nb"; },
       "zenec\xA1m (2.): sorv\x82ge-jelet tartalmaz."},
      {"long section title",
       [](IssueContents& c) { c.header.Sections[2].title = std::string(41, 's'); },
       "rovatc\xA1m (3.): hosszabb 40 karaktern\x82l."},
      {"empty article title", [](IssueContents& c) { c.header.Articles[4].title.clear(); },
       "cikkc\xA1m (5.): \x81res."},
      {"sections backwards", [](IssueContents& c) { c.header.Sections[2].firstArticle = 2; },
       "hib\xA0s els\x93 cikk (3. rovat)."},
      {"section beyond the articles",
       [](IssueContents& c) { c.header.Sections[2].firstArticle = 7; },
       "hib\xA0s a cikkek sz\xA0ma."},
      {"wide article list", [](IssueContents& c) { c.header.ArticleListWidth = 80; },
       "t\xA3l sz\x82les cikklista (legfeljebb 40)."},
  };
  for (const Case& k : cases) {
    // Fresh contents for each case, so that only one fault is present.
    IssueContents c = SmallIssue();
    k.breakIt(c);
    // Filled beforehand, so that the check for an empty block below proves that a refused write
    // clears it and leaves no old or half-written bytes.
    std::vector<uint8_t> block{1, 2, 3};
    std::string error;
    EXPECT_FALSE(WriteContentBlock(c, block, error)) << k.what;
    EXPECT_EQ(error, refusal + k.message) << k.what << ": " << platform::Cp437ToUtf8(error);
    EXPECT_TRUE(block.empty()) << k.what;
  }
}

}  // namespace

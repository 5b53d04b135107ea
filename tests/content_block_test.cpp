// Loading an issue at start-up: the ContentOffset from the trailer, the
// table of contents and its tables, the palette and cursors, the lookups,
// the FileCatalogue copy, and the refusals on the console.
#include "content/content_block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/content_writer.h"
#include "content/extended_store.h"
#include "content/issue_file.h"
#include "graphics/palette.h"
#include "input/cursors.h"
#include "platform/console.h"
#include "platform/files.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"

namespace {

using content_testing::ContentLoadTest;
using content_testing::RowOf;
using testing_support::BareIssueBytes;
using testing_support::SmallIssue;

// Sets readerBytes filler bytes of 0x90 in front of the block written from c, so the ContentOffset
// a test should find equals readerBytes. A failed write is only an EXPECT: the caller goes on with
// whatever block then holds.
std::vector<uint8_t> IssueFile(const IssueContents& c, size_t readerBytes = 0) {
  std::vector<uint8_t> block;
  std::string error;
  EXPECT_TRUE(WriteContentBlock(c, block, error)) << platform::Cp437ToUtf8(error);
  return WriteIssueFile(std::vector<uint8_t>(readerBytes, 0x90), block);
}

// Reads from the file at IssueFilePath, which Load has set, and not from memory. The bytes come
// back as they lie in the file, so an article's text is still scrambled here.
std::vector<uint8_t> ReadRange(IssueRange range) {
  platform::File file;
  std::vector<uint8_t> bytes(range.length);
  EXPECT_EQ(file.OpenRead(platform::IssueFilePath()), 0);
  EXPECT_EQ(file.Seek(range.position), 0);
  EXPECT_EQ(file.ReadExact(bytes.data(), range.length), 0);
  return bytes;
}

using ContentBlockTest = ContentLoadTest;

TEST_F(ContentBlockTest, LoadsTheTablesOfAnIssue) {
  IssueContents c = SmallIssue();
  // With centring off, article titles come back as written and can be compared directly.
  c.header.CentreTitles = 0;
  // The literal is split because B is a hex digit and would otherwise be taken into the escape
  // \xFA.
  c.header.Articles[0].title =
      "A\xFA"
      "B\xF9";
  ASSERT_EQ(Load(IssueFile(c, 5000)), std::nullopt) << platform::ConsoleText();

  // The row is checked against 0 first, since RowOf answers 0 for a missing line and row + 1 would
  // then name the top row.
  int row = RowOf("Loading Content... OK");
  ASSERT_NE(row, 0) << platform::ConsoleText();
  EXPECT_EQ(RowOf("Loading Palette... OK"), row + 1);
  EXPECT_EQ(RowOf("Loading Mouse cursors... OK"), row + 2);
  EXPECT_EQ(RowOf("Loading Hyper Text Database... OK"), row + 3);

  EXPECT_EQ(ContentOffset(), 5000u);
  const ContentHeader& h = Header();
  EXPECT_EQ(h.IssueName, "TAVIRON4");
  EXPECT_EQ(h.FileStem, "TAV");
  EXPECT_EQ(h.IssueCaption, c.header.IssueCaption);
  EXPECT_EQ(h.MusicTitles, c.header.MusicTitles);
  EXPECT_EQ(h.Sections.size(), 3u);
  EXPECT_EQ(SectionTitle(1), "H\xA1rek");
  EXPECT_EQ(SectionTitle(2), "Cikkek \x1A");  // 0xFA and 0xF9 in section titles only
  EXPECT_EQ(ArticleTitle(1),
            "A\xFA"
            "B\xF9");
  // Section k holds the list positions FirstArticle(k) up to FirstArticle(k + 1) - 1: section 2
  // has 3 and 4, section 3 only 5. The 6 behind the last section closes it, and 0 follows.
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(FirstArticle(k), (std::array<uint16_t, 5>{1, 3, 5, 6, 0}[k - 1])) << k;
  EXPECT_EQ(ArticleCount(), 5);
  EXPECT_EQ(ArticleAt(0), 0);
  for (uint16_t i = 1; i <= 5; ++i) EXPECT_EQ(ArticleAt(i), i);
  EXPECT_EQ(ArticleAt(6), 0);
  EXPECT_EQ(h.FileCount(), 21u);
  EXPECT_EQ(BasePalette(), c.palette);

  // Every article is found by its range, the empty one too.
  for (int k = 1; k <= 5; ++k) {
    IssueRange range = ArticleTextRange(k);
    std::vector<uint8_t> text = ReadRange(range);
    // ScrambleBytes undoes itself: a second pass over the stored text gives the plain text.
    ScrambleBytes(text);
    EXPECT_EQ(text, c.texts[k - 1]) << k;
  }
  EXPECT_EQ(ArticleTextRange(4).length, 0u);
  EXPECT_EQ(ArticleTextRange(6).length, 0u);
  EXPECT_EQ(ArticleTextRange(6).position, 0u);

  IssueRange file;
  // File numbers count from 1 and the vector from 0, so file 13 is c.files[12]. The bytes are
  // compared as read, because embedded files, unlike the texts, are not scrambled.
  ASSERT_TRUE(EmbeddedFileRange(13, file));
  EXPECT_EQ(ReadRange(file), c.files[12]);
  EXPECT_EQ(file.position, ContentOffset() + h.FilesBase() + h.fileOffset[12]);
  EXPECT_FALSE(EmbeddedFileRange(1, file));    // length 0
  EXPECT_FALSE(EmbeddedFileRange(22, file));   // beyond F
  EXPECT_FALSE(EmbeddedFileRange(0, file));
  EXPECT_EQ(h.FilesBase(), h.TextBase + h.textsEnd + kPaletteBytes + kCursorBytes);

  for (int shape = 1; shape <= 12; ++shape) {
    std::span<uint8_t> bitmap = CursorBitmap(shape);
    ASSERT_EQ(bitmap.size(), kCursorBitmapBytes);
    EXPECT_EQ((std::vector<uint8_t>{bitmap.begin(), bitmap.begin() + 4}),
              (std::vector<uint8_t>{18, 0, 18, 0}));
    // The issue stores the shapes without the four leading bytes, 324 bytes each: shape 3 starts
    // at byte 648 of c.cursors.
    auto expected = c.cursors.begin() + (shape - 1) * 324;
    EXPECT_TRUE(std::equal(expected, expected + 324, bitmap.begin() + 4)) << shape;
  }
  EXPECT_TRUE(CursorBitmap(13).empty());
  EXPECT_EQ(CursorBackground().size(), 4u + 19 * 19);
  EXPECT_EQ(PopUpLinkBuffer().size(), kPopUpLinkBufferBytes);

  // The FileCatalogue lies in block 12 at offset 40,000.
  std::vector<uint8_t> catalogue(c.files[20].size() + 1, 0xEE);
  uint16_t result = 0;
  FetchFromBlock(12, catalogue.data(), static_cast<uint32_t>(catalogue.size()), 40000, result);
  EXPECT_EQ(std::string(catalogue.begin(), catalogue.end() - 1), "B013.DAT 2\r\n");
  // The buffer is one byte longer than the catalogue and was filled with 0xEE, so a 0 here was
  // really fetched from the block.
  EXPECT_EQ(catalogue.back(), 0);
}

TEST_F(ContentBlockTest, ListsSectionsByTheSecretSetting) {
  struct Case {
    size_t sections;
    bool secretColumn;
    int visible;
    int top;
  };
  // visible is the number of sections less the hidden one, at most 18, and top is 246 - 10 *
  // visible. So 40 sections give 18 and 66, and a single hidden section gives 0 and 246.
  const Case cases[] = {
      {3, false, 2, 226}, {3, true, 3, 216},   {18, false, 17, 76}, {18, true, 18, 66},
      {19, false, 18, 66}, {40, true, 18, 66}, {1, false, 0, 246},
  };
  for (const Case& k : cases) {
    IssueContents c = SmallIssue();
    c.header.Sections.resize(k.sections, {"Rovat", 6});
    WritableSettings().hiddenSections = k.secretColumn ? 0 : 1;
    ASSERT_EQ(Load(IssueFile(c)), std::nullopt) << platform::ConsoleText();
    EXPECT_EQ(VisibleSections(), k.visible) << k.sections << " " << k.secretColumn;
    EXPECT_EQ(SectionListTop(), k.top) << k.sections << " " << k.secretColumn;
  }
}

TEST_F(ContentBlockTest, CentresArticleTitlesInTheListWidth) {
  struct Case {
    uint16_t centreTitles;
    uint16_t width;
    size_t length;
    size_t spaces;
  };
  // Half the width less half the length, each half rounded up by itself and never below 0: width
  // 31 and length 10 give 16 - 5 = 11, width 30 and length 11 give 15 - 6 = 9. Only the value 1
  // turns centring on; 2 leaves the title as it is.
  const Case cases[] = {
      {1, 30, 10, 10}, {1, 30, 11, 9}, {1, 30, 28, 1}, {1, 30, 29, 0}, {1, 30, 40, 0},
      {1, 31, 10, 11}, {1, 0, 5, 0},   {0, 30, 10, 0}, {2, 30, 10, 0},
      {1, 40, 37, 1},   // the widest list
  };
  for (const Case& k : cases) {
    IssueContents c = SmallIssue();
    c.header.CentreTitles = k.centreTitles;
    c.header.ArticleListWidth = k.width;
    std::string title(k.length, 't');
    c.header.Articles[2].title = title;
    ASSERT_EQ(Load(IssueFile(c)), std::nullopt) << platform::ConsoleText();
    std::string expected = (std::string(k.spaces, ' ') + title).substr(0, 40);
    EXPECT_EQ(ArticleTitle(3), expected) << k.width << " " << k.length;
  }
}

TEST_F(ContentBlockTest, CentresAHeadingsShownTextAndKeepsItsAtSignFirst) {
  struct Case {
    std::string title;
    uint16_t width;
    std::string expected;
  };
  const std::string eightPictures = "*001*002*003*004*005*006*007*008";
  // Only the shown text counts for the centring: "Itthon " has 7 characters, so 15 - 4 = 11
  // spaces. In the last case the halves would give 20 - 1 = 19, but the at sign, "Ab" and eight
  // pictures of 4 characters take 35 of the 40, which leaves 5.
  const Case cases[] = {
      {"@Itthon *093", 30, "@" + std::string(11, ' ') + "Itthon *093"},  // "Itthon " shown
      {"@*001H\xA1r", 30, "@" + std::string(13, ' ') + "*001H\xA1r"},
      // No more spaces than leave every picture in the 40 characters.
      {"@Ab" + eightPictures, 40, "@" + std::string(5, ' ') + "Ab" + eightPictures},
  };
  for (const Case& k : cases) {
    IssueContents c = SmallIssue();
    c.header.CentreTitles = 1;
    c.header.ArticleListWidth = k.width;
    c.header.Articles[2].title = k.title;
    ASSERT_EQ(Load(IssueFile(c)), std::nullopt) << platform::ConsoleText();
    EXPECT_EQ(ArticleTitle(3), k.expected) << k.title;
  }
}

TEST_F(ContentBlockTest, SearchResultsBecomeTheSectionBehindTheLast) {
  // Five articles in three sections: the results are section 4, their hits
  // list positions 6, 7, ... up to position 400.
  struct Case {
    std::vector<uint16_t> hits;
    size_t kept;
  };
  std::vector<uint16_t> many(400);
  for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<uint16_t>(i % 5 + 1);
  // The order matters: the single hit comes after the 395, so position 7 still held a hit from the
  // search before and must read 0 again.
  const Case cases[] = {{{2, 5, 1}, 3}, {many, 395}, {{4}, 1}};
  // Loaded once for all cases, so that each search replaces the results of the one before.
  ASSERT_EQ(Load(IssueFile(SmallIssue())), std::nullopt) << platform::ConsoleText();
  EXPECT_EQ(SectionTitle(4), "");
  EXPECT_EQ(FirstArticle(5), 0);
  // 53 characters, of which a section title keeps the first 40.
  const std::string longTitle = "Tal\xA0latok:  (" + std::string(40, '9');
  for (const Case& k : cases) {
    SetSearchResults(longTitle, k.hits);
    EXPECT_EQ(SectionTitle(4), longTitle.substr(0, 40)) << k.kept;
    EXPECT_EQ(FirstArticle(4), 6) << k.kept;
    // The position behind the last hit closes the results as it does a section: 6 + 395 = 401 for
    // the full list.
    EXPECT_EQ(FirstArticle(5), 6 + k.kept) << k.kept;
    // Position 0 answers 0 before a search and 5 after one, whatever the number of hits.
    EXPECT_EQ(ArticleAt(0), 5) << k.kept;
    for (size_t h = 0; h < k.kept; ++h) ASSERT_EQ(ArticleAt(6 + int(h)), k.hits[h]) << h;
    EXPECT_EQ(ArticleAt(6 + int(k.kept)), 0) << "left from an earlier search";
    EXPECT_EQ(ArticleAt(1), 1) << "the issue's own positions are kept";
  }
  EXPECT_EQ(ArticleAt(401), 0);
}

TEST_F(ContentBlockTest, FreedContentAnswersNoLookup) {
  ASSERT_EQ(Load(IssueFile(SmallIssue())), std::nullopt) << platform::ConsoleText();
  // TearDown frees the content once more, so FreeContent has to bear a second call.
  FreeContent();
  IssueRange range;
  EXPECT_FALSE(EmbeddedFileRange(13, range));
  EXPECT_EQ(ArticleTextRange(1).length, 0u);
  EXPECT_EQ(ArticleTitle(1), "");
  EXPECT_EQ(SectionTitle(1), "");
  EXPECT_EQ(ArticleAt(1), 0);
  EXPECT_TRUE(PopUpLinkBuffer().empty());
}

TEST_F(ContentBlockTest, ABlockUnderTheWindowFailsEvenInALongerFile) {
  std::vector<uint8_t> block;
  std::string error;
  ASSERT_TRUE(WriteContentBlock(SmallIssue(), block, error));
  block.resize(kHeaderWindowBytes - 1);   // the header and every area still inside
  // The 70,000 bytes in front make the file longer than the window, but only the bytes from the
  // ContentOffset on count.
  auto exit = Load(WriteIssueFile(std::vector<uint8_t>(70000, 0x90), block));
  ExpectRefusal(exit, "Hiba az .exe file olvas\xA0s\xA0n\xA0l.");
  // RowOf compares whole rows, so finding "Loading Content..." also shows that no OK was written
  // behind it.
  EXPECT_EQ(RowOf("Hiba az .exe file olvas\xA0s\xA0n\xA0l."), RowOf("Loading Content...") + 1);
}

TEST_F(ContentBlockTest, RefusesAnIssueItCannotUse) {
  std::vector<uint8_t> valid = BareIssueBytes(SmallIssue());
  std::vector<uint8_t> noTrailer(valid.begin(), valid.end() - kTrailerBytes);
  std::vector<uint8_t> beyond = valid;
  beyond[beyond.size() - kTrailerBytes + 2] = 0x10;   // ContentOffset past the file
  IssueContents manySections = SmallIssue();
  // The issue is written with the 98 sections still allowed; only the tenth header line, the
  // count, is then raised to 99, so the refusal comes from the count.
  manySections.header.Sections.resize(98, {"Rovat", 6});
  content_testing::SplitIssue split = content_testing::SplitHeader(BareIssueBytes(manySections));
  split.lines[9] = "99";
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::string message;
  };
  const Case cases[] = {
      {"no trailer", noTrailer, "Nem tal\xA0lhat\xA2 a lapsz\xA0m tartalma az .exe file-ban."},
      {"empty file", {}, "Nem tal\xA0lhat\xA2 a lapsz\xA0m tartalma az .exe file-ban."},
      {"offset beyond the file", beyond,
       "Hib\xA0s a lapsz\xA0m tartalm\xA0nak helye az .exe file-ban."},
      {"99 sections", content_testing::JoinHeader(split),
       "Hib\xA0s tartalomjegyz\x82k: t\xA3l sok rovat (legfeljebb 98)."},
  };
  // Each refusal gives the buffers and the store back, and the next Load takes them anew and
  // clears the console, so no message is found from an earlier case.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ExpectRefusal(Load(k.file), k.message);
  }
  // Looks at the console of the last case run, so "99 sections" has to stay at the end of the
  // table.
  EXPECT_EQ(RowOf("Hib\xA0s tartalomjegyz\x82k: t\xA3l sok rovat (legfeljebb 98)."),
            RowOf("Loading Content...") + 1);
}

TEST_F(ContentBlockTest, RefusesAnIssueFileThatCannotBeOpened) {
  platform::SetIssueFilePath(testing_support::MakeTempDir() + "missing.exe");
  // SetContentOffset runs alone here, because Load would first write the file that has to be
  // missing.
  auto exit = testing_support::RunUntilExit([] { SetContentOffset(); });
  ExpectRefusal(exit, "Nem tudom el\x82rni az .exe file-t.");
}

TEST_F(ContentBlockTest, CopiesTheFileCatalogueExactlyAndRefusesOneTooLong) {
  IssueContents c = SmallIssue();
  // The copy fills offsets 40,000 to 65,534, which leaves one byte of the block, 65,535, for a
  // marker.
  c.files[20].assign(25535, 'k');   // odd: up to the byte before the block's last
  uint16_t result = 0;
  uint8_t marker[2] = {0xEE, 0xEE};
  // The markers lie on both sides of the copy. They outlast Load because it allocates the store
  // only when block 1 has no handle.
  StoreToBlock(12, marker, 2, 39998, result);
  StoreToBlock(12, marker, 2, 65534, result);
  ASSERT_EQ(Load(IssueFile(c)), std::nullopt) << platform::ConsoleText();
  std::vector<uint8_t> stored(25537);
  // Fetches one byte more on each side, 39,999 to 65,535, so the first and the last must still be
  // the markers.
  FetchFromBlock(12, stored.data(), 25537, 39999, result);
  EXPECT_EQ(stored.front(), 0xEE);
  EXPECT_EQ(stored.back(), 0xEE);
  EXPECT_TRUE(std::all_of(stored.begin() + 1, stored.end() - 1,
                          [](uint8_t b) { return b == 'k'; }));

  // One byte more, 25,536, is over the limit and ends the start-up instead of being cut.
  c.files[20].push_back('k');
  ExpectRefusal(Load(IssueFile(c)),
                "T\xA3l nagy a file-katal\xA2gus (legfeljebb 25535 b\xA0jt).");
}

TEST_F(ContentBlockTest, AnIssueWithoutCatalogueCopiesNothing) {
  IssueContents c = SmallIssue();
  // File 21 now has length 0, which EmbeddedFileRange reports as no file; the start-up has to go
  // on without it.
  c.files[20].clear();
  EXPECT_EQ(Load(IssueFile(c)), std::nullopt) << platform::ConsoleText();
}

}  // namespace

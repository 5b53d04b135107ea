// A damaged issue never crashes the loaders and never makes them read
// outside the file: every truncation and byte flip either loads an issue
// whose ranges all lie in its ContentBlock, or ends the program with a
// message (exit code 0).
#include <gtest/gtest.h>

#include "content/content_block.h"
#include "content/content_header.h"
#include "content/content_writer.h"
#include "content/issue_file.h"
#include "content/label_table.h"
#include "platform/console.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"

namespace {

using content_testing::ContentLoadTest;

// Keeps one undamaged block and its parsed header. The tests derive damaged files from them, using
// the header to find the places worth damaging, and hand each file to LoadSafely.
class ContentRobustnessTest : public ContentLoadTest {
 protected:
  void SetUp() override {
    ContentLoadTest::SetUp();
    IssueContents c = testing_support::SmallIssue();
    c.files.push_back(std::vector<uint8_t>(15000, 0x33));   // the block reaches past the window
    std::string error;
    ASSERT_TRUE(WriteContentBlock(c, block, error));
    // Parsed on a descrambled copy, so block stays as it is stored and can be written to files
    // directly.
    std::vector<uint8_t> window(block.begin(), block.begin() + kHeaderWindowBytes);
    ScrambleBytes(window);
    ASSERT_TRUE(ParseContentHeader(window, static_cast<uint32_t>(block.size()), header, error));
  }

  // Loads the file; a run that ended must have ended with exit code 0, a
  // load that succeeded must only point into the block.
  void LoadSafely(const std::vector<uint8_t>& file, const std::string& what) {
    std::optional<int> exit = Load(file);
    if (exit) {
      // A failed ASSERT leaves only this helper, so the calling test goes on with its next damaged
      // file; what tells them apart in the output.
      ASSERT_EQ(*exit, 0) << what;
        return;
    }
    // Held in 64 bits so that a damaged offset near the 32-bit limit cannot wrap round and look
    // small.
    uint64_t start = ContentOffset(), end = start + ContentBlockBytes();
    ASSERT_LE(end + kTrailerBytes, file.size()) << what;
    // A range may end exactly at the block's end.
    auto inside = [&](IssueRange r) { return r.position >= start && r.position + r.length <= end; };
    const ContentHeader& loaded = Header();
    for (int k = 1; k <= ArticleCount(); ++k) ASSERT_TRUE(inside(ArticleTextRange(k))) << what;
    for (int n = 1; n <= static_cast<int>(loaded.FileCount()); ++n) {
      IssueRange r;
      // A file number without a range is skipped; only ranges that the loader hands out are
      // checked.
      if (EmbeddedFileRange(n, r)) {
        ASSERT_TRUE(inside(r)) << what << " file " << n;
      }
    }
    // The first operand is widened so that the whole sum is made in 64 bits; damaged 32-bit
    // offsets could otherwise overflow to a small total and pass.
    ASSERT_LE(uint64_t{loaded.TextBase} + loaded.textsEnd + 4656 + loaded.fileOffset.back(),
              ContentBlockBytes())
        << what;
    // Labels count from 1, and each must name an article that exists, since a damaged database
    // could hold other numbers.
    for (int k = 1; k <= LabelCount(); ++k) {
      ASSERT_GE(Labels().articles[k], 1) << what;
      ASSERT_LE(Labels().articles[k], ArticleCount()) << what;
    }
  }

  std::vector<uint8_t> block;
  ContentHeader header;
};

TEST_F(ContentRobustnessTest, TruncatedBlocksAndFiles) {
  std::vector<uint32_t> lengths;
  // Every cut through the header is tried, and a little beyond it; the bulk of the block is only
  // sampled, in steps of 499.
  for (uint32_t n = 0; n <= header.headerBytes + 16; ++n) lengths.push_back(n);
  for (uint32_t n = kHeaderWindowBytes - 2; n < block.size(); n += 499) lengths.push_back(n);
  // One byte before, at and behind each area's edge, where a wrong comparison would show.
  // fileOffset[19] and fileOffset[20] are the start and end of file 20, the label database.
  for (uint32_t boundary :
       {header.PaletteStart(), header.CursorsStart(), header.FilesBase(),
        header.FilesBase() + header.fileOffset[19], header.FilesBase() + header.fileOffset[20],
        static_cast<uint32_t>(block.size())})
    for (uint32_t n : {boundary - 1, boundary, boundary + 1})
      if (n <= block.size()) lengths.push_back(n);
  // The short block gets a trailer of its own, so the trailer is intact and the damage lies in the
  // block. The loops below cut the finished file instead, which takes the trailer away.
  for (uint32_t n : lengths)
    LoadSafely(WriteIssueFile({}, std::span(block).first(n)), "block of " + std::to_string(n));

  std::vector<uint8_t> file = WriteIssueFile(std::vector<uint8_t>(100, 0x90), block);
  for (size_t n = 0; n < file.size(); n += 4999)
    LoadSafely({file.begin(), file.begin() + n}, "file of " + std::to_string(n));
  // From a file with no trailer at all up to one that lacks its last byte.
  for (size_t n = file.size() - kTrailerBytes; n < file.size(); ++n)
    LoadSafely({file.begin(), file.begin() + n}, "file of " + std::to_string(n));
}

TEST_F(ContentRobustnessTest, FlippedBytesInTheHeaderDatabaseAndTrailer) {
  std::vector<uint8_t> file = WriteIssueFile({}, block);
  std::vector<size_t> positions;
  // There is no reader in front of the block, so positions in the block are also positions in the
  // file.
  for (size_t i = 0; i < header.headerBytes; ++i) positions.push_back(i);
  uint32_t database = header.FilesBase() + header.fileOffset[19];
  for (uint32_t i = database; i < header.FilesBase() + header.fileOffset[20]; ++i)
    positions.push_back(i);
  for (size_t i = file.size() - kTrailerBytes; i < file.size(); ++i) positions.push_back(i);
  for (size_t position : positions) {
    for (uint8_t flip : {0x01, 0x04, 0x80}) {
      // A fresh copy for each flip, so that exactly one bit differs from the valid file.
      std::vector<uint8_t> damaged = file;
      damaged[position] ^= flip;
      LoadSafely(damaged, "byte " + std::to_string(position) + " ^ " + std::to_string(flip));
    }
  }
}

}  // namespace

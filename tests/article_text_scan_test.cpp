// The current text read in bulk: the blocks of the window cover the text
// once with the look-ahead they promise, and the LineTable built from them
// is the one that walking the text byte by byte gives, wherever its line
// ends fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "article/line_table.h"
#include "article/text_scan.h"
#include "article/text_window.h"
#include "tests/article_fixture.h"

namespace {

using article_testing::Pattern;
using TextScanTest = article_testing::ArticleTest;
using Lines = std::vector<std::pair<uint32_t, uint32_t>>;  // start, end of 1 ... LineCount

// The LineTable by its definition: every CR LF at positions i, i + 1 with
// i < length ends a line, and a line whose first byte is '#' is a label line,
// which takes no entry.
Lines ByteWiseLineTable(const std::string& text) {
  auto byte = [&](uint32_t p) { return p >= 1 && p <= text.size() ? text[p - 1] : '\0'; };
  std::vector<uint32_t> starts{1}, ends{0};
  bool afterLabel = byte(1) == '#';
  if (afterLabel) starts.clear(), ends.clear();
  for (uint32_t i = 1; i < text.size(); ++i) {
    if (byte(i) != '\r' || byte(i + 1) != '\n') continue;
    if (!afterLabel) ends.back() = i - 1;
    afterLabel = byte(i + 2) == '#';
    if (afterLabel) continue;
    starts.push_back(i + 2);
    ends.push_back(0);
  }
  if (!starts.empty()) ends.back() = starts.back();
  Lines lines;
  for (size_t n = 0; n < starts.size(); ++n) lines.emplace_back(starts[n], ends[n]);
  return lines;
}

Lines CurrentLineTable() {
  Lines lines;
  for (int n = 1; n <= LineCount(); ++n) lines.emplace_back(LineStart(n), LineEnd(n));
  return lines;
}

// Lines of 98 bytes, and around every 64,000 bytes a run of line ends, label
// lines and lone CRs and LFs, moved by `shift` bytes so that each of its
// bytes falls on the window's edges in one text or another.
std::string EndsAtTheWindowEdges(uint32_t shift) {
  const std::string dense = "\r\n#\r\n\r\r\n\n\r\n#a\r\n\r\nb\r\n\r#\n\r\n";
  std::string text;
  for (uint32_t edge = 64000; edge <= 192000; edge += 64000) {
    const uint32_t denseStart = edge - 12 + shift;
    while (text.size() + 100 < denseStart) text += std::string(98, 'x') + "\r\n";
    text += std::string(denseStart - text.size(), 'z') + dense;
  }
  return text + "tail";
}

TEST_F(TextScanTest, LineTableIsTheByteWiseOne) {
  struct Case {
    std::string what;
    std::string text;
  };
  std::vector<Case> cases = {
      {"lone CRs and LFs, CR CR LF, LF CR LF", "a\rb\nc\r\r\nd\n\r\ne\n\r\r\n"},
      {"a CR as the last byte", "ab\r\ncd\r"},
      {"a CR LF as the last bytes", "ab\r\n"},
      {"a label mark as the last byte", "ab\r\n#"},
      {"line ends first", "\r\n\r\nab"},
      {"label lines only", "#a\r\n#b\r\n"},
      {"a label line without a line end", "#abc"},
      {"no line end in a text of several windows", Pattern(150000) + "\r\r\n\n\r" + Pattern(9)},
      {"no line end in a text of one window", Pattern(64000)},
  };
  for (uint32_t shift = 0; shift < 8; ++shift)
    cases.push_back({"line ends at the window's edges, shifted by " + std::to_string(shift),
                     EndsAtTheWindowEdges(shift)});
  for (const Case& c : cases) {
    LoadArticles({c.text});
    const Lines expected = ByteWiseLineTable(c.text);
    EXPECT_EQ(CurrentLineTable(), expected) << c.what;
    // Without the first window the scan fills it itself.
    LoadText(1, true, false);
    EXPECT_EQ(CurrentLineTable(), expected) << c.what << ", without the first window";
  }
}

TEST_F(TextScanTest, BlocksCoverTheTextOnceWithTheirLookAhead) {
  const std::string text = Pattern(200000);
  LoadArticles({text});
  struct Case {
    uint32_t from;
    uint32_t lookAhead;
  };
  for (const Case& c : {Case{1, 0}, Case{1, 2}, Case{1, 44}, Case{63999, 44}, Case{199990, 44}}) {
    LoadText(1, false, true);
    uint32_t next = c.from;
    ScanText(c.from, c.lookAhead, [&](const TextBlock& block) {
      EXPECT_EQ(block.first, next) << "from " << c.from;
      const uint32_t ownedEnd = block.first + block.owned - 1;
      const uint32_t lookAhead = std::min<uint32_t>(c.lookAhead, 200000 - ownedEnd);
      EXPECT_EQ(block.bytes.size(), block.owned + lookAhead) << "block at " << block.first;
      EXPECT_TRUE(
          std::equal(block.bytes.begin(), block.bytes.end(), text.begin() + (block.first - 1)))
          << "block at " << block.first;
      next = ownedEnd + 1;
      return true;
    });
    EXPECT_EQ(next, 200001u) << "from " << c.from << ": the blocks end with the text";
    for (uint32_t p : {1u, 64000u, 150000u, 199999u, 200000u})
      EXPECT_EQ(ReadTextByte(p), static_cast<uint8_t>(text[p - 1])) << "after the scan, " << p;
  }

  int blocks = 0;
  ScanText(1, 0, [&](const TextBlock&) { return ++blocks < 2; });
  EXPECT_EQ(blocks, 2) << "the walk stops when asked";
  ScanText(200001, 0, [&](const TextBlock&) { return ++blocks > 0; });
  EXPECT_EQ(blocks, 2) << "nothing past the end";
}

}  // namespace

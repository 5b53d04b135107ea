// The current text: the window over it with its refills, unscrambling and
// read errors, the LineTable with its label lines and tail, the lines it
// lets be walked, and the text too long for the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "article/line_table.h"
#include "article/line_walker.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "content/extended_store.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/screen.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "platform/console.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "tests/article_fixture.h"
#include "tests/test_platform.h"

namespace {

using article_testing::ArticleTest;
using article_testing::NumberedLines;
using article_testing::Pattern;
using article_testing::PatternByte;

using TextWindowTest = ArticleTest;

TEST_F(TextWindowTest, RefillsKeepLookBehindAndStayWithinTheText) {
  LoadArticles({Pattern(70000)});
  LoadText(1, false, true);  // building the LineTable walked the window to the end
  EXPECT_EQ(CurrentText().Base(), 0u);
  EXPECT_EQ(CurrentText().Count(), 64000u);
  struct Step {
    uint32_t position;
    uint32_t base;
    uint32_t count;
  };
  const Step steps[] = {
      {63999, 0, 64000},      // the first window serves up to 63,999
      {64000, 50000, 20000},  // 14,000 behind the wanted byte, up to the end
      {50001, 50000, 20000}, {70000, 50000, 20000}, {50000, 36000, 34000}, {1, 0, 64000},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(ReadTextByte(s.position), PatternByte(s.position)) << s.position;
    EXPECT_EQ(CurrentText().Base(), s.base) << s.position;
    EXPECT_EQ(CurrentText().Count(), s.count) << s.position;
  }
  for (uint32_t outside : {0u, 70001u, 0xFFFFFFFFu}) {
    EXPECT_EQ(ReadTextByte(outside), 0) << outside;
    EXPECT_EQ(CurrentText().Base(), 0u) << "no refill for " << outside;
  }
  for (uint32_t p = 70000; p >= 1; --p)
    ASSERT_EQ(ReadTextByte(p), PatternByte(p)) << "backwards at " << p;

  LoadArticles({Pattern(64000)});
  EXPECT_EQ(ReadTextByte(64000), PatternByte(64000));
  EXPECT_EQ(CurrentText().Base(), 50000u);
  EXPECT_EQ(CurrentText().Count(), 14000u);
}

TEST_F(TextWindowTest, LoadTextReadsWhatItIsAskedFor) {
  LoadArticles({"first\r\n", "second\r\nline\r\n"});
  EXPECT_TRUE(ArticleLoaded(1));

  // The issue-wide search: the window only; the LineTable is not article 2's.
  LoadText(2, false, true);
  EXPECT_EQ(CurrentArticle(), 2);
  EXPECT_EQ(CurrentText().Count(), 14u);
  EXPECT_FALSE(ArticleLoaded(2));
  EXPECT_FALSE(ArticleLoaded(1));
  EXPECT_EQ(LineCount(), 2);

  LoadText(2, true, false);
  EXPECT_TRUE(ArticleLoaded(2));
  EXPECT_EQ(LineCount(), 3);
  LoadText(2, false, false);
  EXPECT_TRUE(ArticleLoaded(2)) << "the same text keeps its table";
  EXPECT_EQ(CurrentText().Count(), 0u);
  EXPECT_EQ(ReadTextByte(1), 's') << "the first read fills the window";
  EXPECT_EQ(CurrentText().Count(), 14u);
}

TEST_F(TextWindowTest, LineTableSkipsLabelLinesAndKeepsTheTail) {
  using Lines = std::vector<std::pair<uint32_t, uint32_t>>;  // start, end of 1 ... LineCount
  struct Case {
    const char* what;
    std::string text;
    Lines lines;
  };
  const Case cases[] = {
      {"two lines", "ab\r\ncd\r\n", {{1, 2}, {5, 6}, {9, 9}}},
      {"no final CR LF: the last line is the tail", "ab\r\ncd", {{1, 2}, {5, 5}}},
      {"a label line first", "#lab\r\nab\r\n", {{7, 8}, {11, 11}}},
      {"label lines between", "ab\r\n#x\r\n#y\r\ncd\r\n", {{1, 2}, {13, 14}, {17, 17}}},
      {"empty lines end before they start", "\r\n\r\nx\r\n", {{1, 0}, {3, 2}, {5, 5}, {8, 8}}},
      {"a lone CR stays in its line", "a\rb\r\n", {{1, 3}, {6, 6}}},
      {"empty text", "", {{1, 1}}},
  };
  for (const Case& c : cases) {
    LoadArticles({c.text});
    Lines lines;
    for (int n = 1; n <= LineCount(); ++n) lines.emplace_back(LineStart(n), LineEnd(n));
    EXPECT_EQ(lines, c.lines) << c.what;
    EXPECT_EQ(LineStart(0), 0u);
    EXPECT_EQ(LineEnd(LineCount() + 1), 0u);
  }
}

// A line of the current text walked by its number: only lines 1 ...
// LineCount - 1 are displayed; any other gives nothing.
TEST_F(TextWindowTest, OnlyDisplayedLinesAreWalked) {
  LoadArticles({"ab\r\ntail"});
  PageWalk page;
  StartPageWalk(page);
  LineWalk walk;
  EXPECT_EQ(WalkLine(1, {}, page, walk), LineWalkError::None);
  EXPECT_EQ(walk.items.size(), 2u);
  for (int line : {0, 2, 3}) {
    EXPECT_EQ(WalkLine(line, {}, page, walk), LineWalkError::None);
    EXPECT_TRUE(walk.items.empty()) << line;
  }
}

// Truncating the issue file behind the reader's back makes its reads fail.
TEST_F(TextWindowTest, ReadErrorsEndTheProgram) {
  LoadArticles({Pattern(70000)});
  LoadText(1, false, true);
  uint32_t textStart = ArticleTextRange(1).position;

  std::filesystem::resize_file(issuePath, textStart + 60000);
  std::optional<int> exit = testing_support::RunUntilExit([] { ReadTextByte(65000); });
  EXPECT_EQ(exit, 0);
  EXPECT_NE(content_testing::RowOf("Hiba t\x94rt\x82nt egy file-m\x96velet k\x94zben. A hiba k\xA2"
                                   "dja: 100"),
            0)
      << platform::ConsoleText();

  LoadArticles({Pattern(70000)});
  std::filesystem::resize_file(issuePath, textStart + 100);
  platform::ConsoleClear();
  exit = testing_support::RunUntilExit([] { LoadText(1, true, true); });
  EXPECT_EQ(exit, 0);
  int row = content_testing::RowOf("File beolvas\xA0si hiba.");
  ASSERT_NE(row, 0) << platform::ConsoleText();
  EXPECT_EQ(platform::ConsoleGetCell(1, row).attribute & 0x0F, platform::kLightRed);
  EXPECT_EQ(BlockHandle(1), 0) << "the machine was not given back";
}

// More lines than the tables hold: the message box names the limit, a key
// closes it and the program ends; nothing is written beyond the tables.
class TooManyLinesTest : public ArticleTest {
 protected:
  static inline uint16_t boxLeft = 0;
  static inline int ticks = 0;
  static inline int seenAtTick = 0;
  static inline std::vector<uint8_t> shownRows;  // lines 234-265 while the box waits

  static uint8_t Pixel(uint32_t x, uint32_t y) { return platform::FrameBuffer()[y * 640 + x]; }

  static void PressAKeyUnderTheBox() {
    ++ticks;
    if (seenAtTick == 0 && Pixel(boxLeft, 234) == 131) {
      seenAtTick = ticks;
      shownRows.assign(platform::FrameBuffer() + 234 * 640, platform::FrameBuffer() + 266 * 640);
    }
    int pressAt = seenAtTick != 0 ? seenAtTick + 1 : 5000;  // no box: do not hang
    if (ticks == pressAt) platform::host::HostKey(0x39, false, true);
    if (ticks == pressAt + 2) platform::host::HostKey(0x39, false, false);
  }

  void TearDown() override {
    SetTickWork(nullptr);
    RemoveTickHandler();
    RemoveKeyboardHandler();
    SetDrawPage(0);
    ResetDrawingState();
    ArticleTest::TearDown();
  }
};

TEST_F(TooManyLinesTest, ShowsTheLimitAndEnds) {
  LoadArticles({NumberedLines(4999) + "#label\r\n"});
  EXPECT_EQ(LineCount(), 5000) << "4,999 displayed lines and the tail fit";

  LoadArticles({"short\r\n", NumberedLines(5000)});
  const std::string message =
      "A cikk t\x94"
      "bb, mint 5000 soros!";
  InitGraphics(1);
  boxLeft = static_cast<uint16_t>(312 - 4 * message.size());
  ticks = seenAtTick = 0;
  InstallKeyboardHandler();
  ResetTickCount();
  InstallTickHandler();
  SetTickWork(PressAKeyUnderTheBox);
  std::optional<int> exit = testing_support::RunUntilExit([] { LoadText(2, true, true); });
  SetTickWork(nullptr);
  EXPECT_EQ(exit, 0);
  ASSERT_NE(seenAtTick, 0) << "no message box";
  EXPECT_EQ(BlockHandle(1), 0) << "the machine was not given back";

  InitGraphics(1);
  SetDrawColour(68);
  DrawText(static_cast<uint16_t>(boxLeft + 8), 242, message);
  std::vector<uint8_t> expected(platform::FrameBuffer() + 234 * 640,
                                platform::FrameBuffer() + 266 * 640);
  for (size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(shownRows[i] == 68, expected[i] == 68)
        << "pixel " << i % 640 << ", " << 234 + i / 640;
}

}  // namespace

// The whole reader in a terminal: its pictures fit the terminal and stop
// coming when the screen stands still, a short terminal loses no row of the
// text screen, and the terminal's own F1 is the boss key.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "tests/main_loop_fixture.h"
#include "tests/terminal_pty_fixture.h"
#include "tests/test_platform.h"

namespace {

using main_loop_testing::DemoReader;
using terminal_testing::Count;
using terminal_testing::CursorMoves;
using terminal_testing::RunInTerminal;
using terminal_testing::TerminalRun;

constexpr const char* kFrameStart = "\x1b[?2026h";
constexpr const char* kLeaveAlternateScreen = "\x1b[?1049l";
const std::string kBanner = " TAVIRON #4  okt\xc3\xb3" "ber  (kernel v2.11)";
const std::string kClosingLine = "Viszontl\xc3\xa1t\xc3\xa1sra!";   // from the closing animation

class TerminalScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }

  // A headless run of the script on a terminal of columns x rows.
  TerminalRun Headless(DemoReader& reader, const std::string& script, int columns, int rows,
                       const std::vector<std::string>& extra = {}) {
    testing_support::WriteFile(reader.Directory() + "script.txt", script);
    std::vector<std::string> args = {"--headless", "--issue", reader.Directory() + "taviron4",
                                     "--script", reader.Directory() + "script.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("/nologo");
    return RunInTerminal(args, reader.Directory(), columns, rows);
  }
};

// From the contents screen into the first article, which then stands
// still until the run is stopped after maxTicks (with no fade to draw).
std::vector<std::string> IntoAnArticleUntil(int maxTicks) {
  return {"--term-graphics=symbols", "--max-ticks", std::to_string(maxTicks)};
}
constexpr const char* kIntoAnArticle = "wait 40\nkey Right\nkey Enter\nwait 1000000\n";
constexpr int kStopped = 3;

TEST_F(TerminalScreen, PicturesFitTheTerminalAndStopWhenTheScreenStandsStill) {
  DemoReader reader;
  TerminalRun brief = Headless(reader, kIntoAnArticle, 100, 30, IntoAnArticleUntil(150));
  TerminalRun still = Headless(reader, kIntoAnArticle, 100, 30, IntoAnArticleUntil(550));
  ASSERT_EQ(brief.exitCode, kStopped);
  ASSERT_EQ(still.exitCode, kStopped);

  EXPECT_GT(Count(still.out, kFrameStart), 3u) << "pictures were drawn";
  EXPECT_NE(still.out.find("\x1b[38;2;"), std::string::npos) << "in true colour";
  std::vector<terminal_testing::CursorMove> moves = CursorMoves(still.out);
  ASSERT_FALSE(moves.empty());
  for (const auto& move : moves) {
    EXPECT_LE(move.row, 30);
    EXPECT_LE(move.column, 100);
  }
  // 400 more ticks (22 seconds, 440 pictures if it kept drawing) on a still
  // page add none; the two runs differ only in pictures skipped while the
  // terminal was still taking an earlier one.
  size_t briefFrames = Count(brief.out, kFrameStart), stillFrames = Count(still.out, kFrameStart);
  EXPECT_LT(stillFrames, briefFrames + 50) << briefFrames << " then " << stillFrames;
}

// The text without its escape sequences, as lines (the terminal may add a
// CR to each line end).
std::vector<std::string> Lines(const std::string& out) {
  std::string plain;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\x1b') {
      size_t end = out.find_first_of("ABCDHJKmhlr", i + 2);
      if (end == std::string::npos) break;
      i = end;
    } else if (out[i] != '\r') {
      plain += out[i];
    }
  }
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = plain.find('\n'); at != std::string::npos; at = plain.find('\n', start)) {
    lines.push_back(plain.substr(start, at - start));
    start = at + 1;
  }
  lines.push_back(plain.substr(start));
  return lines;
}

TEST_F(TerminalScreen, AShortTerminalLosesNoRowAndThePromptLineStandsAlone) {
  for (int rows : {24, 12}) {
    SCOPED_TRACE(testing::Message() << rows << " rows");
    DemoReader reader;
    TerminalRun run = Headless(reader, "wait 30\nkey Esc\n", 80, rows);
    ASSERT_EQ(run.exitCode, 0);
    for (const auto& move : CursorMoves(run.out)) EXPECT_LE(move.row, rows);

    // Back in the normal screen, the last text screen follows as lines.
    size_t left = run.out.rfind(kLeaveAlternateScreen);
    ASSERT_NE(left, std::string::npos);
    std::vector<std::string> lines = Lines(run.out.substr(left));
    const std::string dir = reader.Directory();
    const std::string prompt = platform::Cp437ToUtf8(dir.substr(0, dir.size() - 1)) + ">";
    ASSERT_EQ(lines.size(), 25u) << "all 25 rows, the last one the cursor's";
    EXPECT_EQ(lines[lines.size() - 2], prompt);
    EXPECT_EQ(lines.back(), "") << "the shell's prompt starts a line of its own";
    EXPECT_EQ(lines[0].rfind(kBanner, 0), 0u) << "the banner, in the first row, too";
  }
}

TEST_F(TerminalScreen, InATerminalF1IsTheBossKey) {
  DemoReader reader;
  // No --headless: no display, so the terminal is screen, keyboard and mouse.
  TerminalRun run = RunInTerminal({"--issue", reader.Directory() + "taviron4", "/nologo"},
                                  reader.Directory(), 100, 30, {kFrameStart, "\x1bOP"}, 30);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_NE(run.out.find(kFrameStart), std::string::npos) << "the contents screen was drawn";
  EXPECT_EQ(run.out.find(kClosingLine), std::string::npos) << "no closing animation";
}

}  // namespace

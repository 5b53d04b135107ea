// The text-mode animations: each page typed onto blank rows 3 to 23 (also
// while it pauses), the page of 21 lines, the colour and pause commands, and the key
// that cuts an animation short.
#include "picture/text_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/timer_ticks.h"
#include "platform/console.h"
#include "platform/host/host_input.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"

namespace {

using content_testing::RowBytes;

// Embedded files count from 1: LoadAnimation makes the list kFile entries long and puts the text
// in the last, at index kFile - 1.
constexpr uint16_t kFile = kFirstOpeningAnimation;

class TextAnimationTest : public content_testing::ContentLoadTest {
 protected:
  // The tests hook their own functions into the timer ticks. Both the work and the handler go
  // before the base class tears down, so that no later test runs them, even when a test left
  // early.
  void TearDown() override {
    SetTickWork(nullptr);
    RemoveTickHandler();
    ContentLoadTest::TearDown();
  }

  // The small issue with the animation as embedded file 58, loaded; the
  // text screen filled with "x" so that every cell the animation writes
  // shows.
  void LoadAnimation(const std::string& text) {
    IssueContents contents = testing_support::SmallIssue();
    contents.files.resize(kFile);
    contents.files[kFile - 1].assign(text.begin(), text.end());
    ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
    for (int row = 1; row <= platform::kConsoleRows; ++row)
      for (int column = 1; column <= platform::kConsoleColumns; ++column)
        platform::ConsolePutCell(column, row, platform::Cell{'x', 0x07});
  }

  // The low four bits of an attribute are the text colour; the mask drops the background and blink
  // bits.
  static uint8_t Colour(int column, int row) {
    return platform::ConsoleGetCell(column, row).attribute & 0x0F;
  }
};

TEST_F(TextAnimationTest, ALineLeavesTheRestOfThePageBlank) {
  // 0 is an empty line, which must still blank the page; 77 to 79 come up to the edge of the 80
  // columns. The expected strings carry no trailing blanks, so an "x" left in a cell behind the
  // text makes the row differ.
  for (int characters : {0, 10, 77, 78, 79}) {
    LoadAnimation(std::string(characters, 'a') + "\r\n");
    EXPECT_FALSE(PlayTextAnimation(kFile));
    EXPECT_EQ(RowBytes(3), std::string(characters, 'a')) << characters << " characters";
    for (int row = 4; row <= 23; ++row) EXPECT_EQ(RowBytes(row), "") << "row " << row;
    for (int row : {1, 2, 24, 25})
      EXPECT_EQ(RowBytes(row), std::string(80, 'x')) << "row " << row << " is not the page's";
  }
}

// The text screen at every tick of a run, one string per row (index 0 is
// row 1).
std::vector<std::vector<std::string>> screens;
// Runs as tick work, so it sees the screen while PlayTextAnimation is still busy, which a check
// after the call could not. Screen row r lands at index r - 1.
void RecordScreen() {
  std::vector<std::string> rows;
  for (int row = 1; row <= platform::kConsoleRows; ++row) rows.push_back(RowBytes(row));
  screens.push_back(rows);
}

TEST_F(TextAnimationTest, APauseShowsNothingOfThePreviousPage) {
  std::string fullPage;
  // 21 lines fill rows 3 to 23, so "short" becomes the first line of the second page. The long
  // tail is there to show through behind "short" if row 3 were not blanked first.
  for (int line = 1; line <= 21; ++line)
    fullPage += "line " + std::to_string(line) + " of the page before, with a long tail\r\n";
  struct Case {
    std::string what, animation;
  } cases[] = {
      {"first page", "short\x7FV\r\n"},  // over what the screen held
      {"second page", fullPage + "short\x7FV\r\n"},
  };
  for (const Case& c : cases) {
    LoadAnimation(c.animation);
    ResetTickCount();
    InstallTickHandler();
    screens.clear();
    SetTickWork(RecordScreen);
    EXPECT_FALSE(PlayTextAnimation(kFile)) << c.what;
    SetTickWork(nullptr);
    int paused = 0;
    for (const std::vector<std::string>& rows : screens) {
      // Index 2 is row 3. Ticks before "short" is fully typed are skipped. Only the start of the
      // row is compared here, so a row with an old tail behind "short" still counts and then fails
      // the exact check below.
      if (rows[2].rfind("short", 0) != 0) continue;
      ++paused;
      EXPECT_EQ(rows[2], "short") << c.what << ": the rest of row 3";
      for (int row = 4; row <= 23; ++row) EXPECT_EQ(rows[row - 1], "") << c.what << ", row " << row;
    }
    // Without this count the test would pass with no screen checked, should the pause never come.
    EXPECT_GE(paused, 9) << c.what << ": the pause was not seen";
  }
}

TEST_F(TextAnimationTest, APageHoldsTwentyOneLinesFromRowThree) {
  std::string text;
  for (int line = 1; line <= 23; ++line) text += "line " + std::to_string(line) + "\r\n";
  LoadAnimation(text);
  ResetTickCount();
  InstallTickHandler();
  const uint32_t start = TickCount();
  EXPECT_FALSE(PlayTextAnimation(kFile));
  EXPECT_EQ(RowBytes(2), std::string(80, 'x')) << "rows 1 and 2 stay as they were";
  EXPECT_EQ(RowBytes(3), "line 22") << "the 22nd line starts the next page";
  EXPECT_EQ(RowBytes(4), "line 23");
  EXPECT_EQ(RowBytes(5), "") << "the next page replaces the whole page before";
  EXPECT_EQ(RowBytes(23), "");
  EXPECT_EQ(RowBytes(24), std::string(80, 'x'));
  EXPECT_GE(TickCount() - start, 2u) << "a new page waits 2 ticks";
  // The text ended on row 4, yet the cursor is left at the start of the page's last row, and
  // visible.
  EXPECT_EQ(platform::ConsoleCursorRow(), 23);
  EXPECT_EQ(platform::ConsoleCursorColumn(), 1);
  EXPECT_TRUE(platform::ConsoleCursorVisible());
}

TEST_F(TextAnimationTest, CommandsSetColoursPauseAndUnknownOnesDoNothing) {
  // The literals are split after some \x7F because a hex escape takes in every hex digit that
  // follows: "\x7FB" and "\x7F5" would each be one number. R, Q, V and N are no hex digits and
  // need no split.
  LoadAnimation("a\x7FRb\x7FQc\x7F" "Bd\x7FVe\x7F" "5f\x7FNg\r\n");
  ResetTickCount();
  InstallTickHandler();
  const uint32_t start = TickCount();
  EXPECT_FALSE(PlayTextAnimation(kFile));
  EXPECT_EQ(RowBytes(3), "abcdefg");
  // One colour per letter: R turns b light red, the unknown Q leaves c as it was, B turns d light
  // cyan, V only pauses before e, 5 turns f brown and N brings g back to light grey. The commands
  // themselves take no cell, so the seven letters stand in columns 1 to 7.
  const uint8_t expected[] = {platform::kLightGrey, platform::kLightRed,  platform::kLightRed,
                              platform::kLightCyan, platform::kLightCyan, platform::kBrown,
                              platform::kLightGrey};
  for (int column = 1; column <= 7; ++column)
    EXPECT_EQ(Colour(column, 3), expected[column - 1]) << "column " << column;
  EXPECT_GE(TickCount() - start, 9u) << "V pauses at least 9 ticks";
}

// Space goes down on the fourth tick (in the middle of the pause) and up on
// the fifth.
int ticksSeen = 0;
void PressSpaceOnTheFourthTick() {
  ++ticksSeen;
  if (ticksSeen == 4 || ticksSeen == 5) platform::host::HostKey(0x39, false, ticksSeen == 4);
}

TEST_F(TextAnimationTest, AKeyDuringTheAnimationCutsItShort) {
  // The run without a press is the control: the key struck before the start must not cut the
  // animation, and both lines appear.
  for (bool pressDuring : {false, true}) {
    LoadAnimation("first\x7FV\r\nsecond\r\n");
    ResetTickCount();
    InstallTickHandler();
    platform::host::HostKey(0x1E, false, true);  // pressed before the start: flushed
    platform::host::HostKey(0x1E, false, false);
    // The count lives outside the test, so each run has to start it again for the press to fall on
    // its fourth tick.
    ticksSeen = 0;
    SetTickWork(pressDuring ? PressSpaceOnTheFourthTick : nullptr);
    // The answer is true when a key cut the animation short and false when it played to its end.
    EXPECT_EQ(PlayTextAnimation(kFile), pressDuring);
    if (pressDuring) {
      EXPECT_EQ(RowBytes(1), "Anim\xA0" "ci\xA2 megszak\xA1tva.");
      EXPECT_EQ(Colour(1, 1), platform::kWhite);
      EXPECT_EQ(RowBytes(3), "") << "the screen was cleared; nothing after the pause";
    } else {
      EXPECT_EQ(RowBytes(4), "second");
    }
  }
}

}  // namespace

// The text-mode animations: lines padded to wipe the page below them, the
// page of 21 lines from row 3, the colour and pause commands, and the key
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

constexpr uint16_t kFile = kFirstOpeningAnimation;

class TextAnimationTest : public content_testing::ContentLoadTest {
 protected:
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

  static uint8_t Colour(int column, int row) {
    return platform::ConsoleGetCell(column, row).attribute & 0x0F;
  }
};

TEST_F(TextAnimationTest, LinesArePaddedUpToColumnSeventyNine) {
  struct Case {
    int characters;
    int paddedTo;  // the last column the line end blanks
  } cases[] = {{0, 78}, {10, 79}, {77, 79}, {78, 78}, {79, 79}};
  for (const Case& c : cases) {
    LoadAnimation(std::string(c.characters, 'a') + "\r\n");
    EXPECT_FALSE(PlayTextAnimation(kFile));
    const std::string expected = std::string(c.characters, 'a') +
                                 std::string(c.paddedTo - c.characters, ' ') +
                                 std::string(80 - c.paddedTo, 'x');
    EXPECT_EQ(RowBytes(3), expected) << c.characters << " characters";
    EXPECT_EQ(RowBytes(4), std::string(80, 'x')) << "the next line is untouched";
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
  EXPECT_EQ(RowBytes(3).substr(0, 8), "line 22 ") << "the 22nd line starts the next page";
  EXPECT_EQ(RowBytes(4).substr(0, 8), "line 23 ");
  EXPECT_EQ(RowBytes(5).substr(0, 7), "line 3 ");
  EXPECT_EQ(RowBytes(23).substr(0, 8), "line 21 ");
  EXPECT_EQ(RowBytes(24), std::string(80, 'x'));
  EXPECT_GE(TickCount() - start, 2u) << "a new page waits 2 ticks";
  EXPECT_EQ(platform::ConsoleCursorRow(), 23);
  EXPECT_EQ(platform::ConsoleCursorColumn(), 1);
  EXPECT_TRUE(platform::ConsoleCursorVisible());
}

TEST_F(TextAnimationTest, CommandsSetColoursPauseAndUnknownOnesDoNothing) {
  LoadAnimation("a\x7FRb\x7FQc\x7F" "Bd\x7FVe\x7F" "5f\x7FNg\r\n");
  ResetTickCount();
  InstallTickHandler();
  const uint32_t start = TickCount();
  EXPECT_FALSE(PlayTextAnimation(kFile));
  EXPECT_EQ(RowBytes(3).substr(0, 8), "abcdefg ");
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
  for (bool pressDuring : {false, true}) {
    LoadAnimation("first\x7FV\r\nsecond\r\n");
    ResetTickCount();
    InstallTickHandler();
    platform::host::HostKey(0x1E, false, true);  // pressed before the start: flushed
    platform::host::HostKey(0x1E, false, false);
    ticksSeen = 0;
    SetTickWork(pressDuring ? PressSpaceOnTheFourthTick : nullptr);
    EXPECT_EQ(PlayTextAnimation(kFile), pressDuring);
    if (pressDuring) {
      EXPECT_EQ(RowBytes(1), "Anim\xA0" "ci\xA2 megszak\xA1tva.");
      EXPECT_EQ(Colour(1, 1), platform::kWhite);
      EXPECT_EQ(RowBytes(3), "") << "the screen was cleared; nothing after the pause";
    } else {
      EXPECT_EQ(RowBytes(4).substr(0, 7), "second ");
    }
  }
}

}  // namespace

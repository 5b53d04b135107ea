// The conventional-memory check and the shared buffers reserved against the
// free-memory budget.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/shared_buffers.h"
#include "platform/console.h"
#include "platform/conventional_memory.h"
#include "settings/run_flags.h"
#include "tests/test_platform.h"

namespace {

using testing_support::RunUntilExit;

// Both messages are CP437 bytes, as the console cells hold them, so rows can be compared without
// conversion.
const std::string kNormalMessage =
    "Nincs el\x82g konvencion\xA0lis mem\xA2ria a program futtat\xA0s\xA0hoz.";
const std::string kLargeMessage =
    "Nincs el\x82g konvencion\xA0lis mem\xA2ria a \"large mode\"-hoz.";

std::string RowBytes(int row) {
  std::string bytes;
  for (int column = 1; column <= platform::kConsoleColumns; ++column)
    bytes += static_cast<char>(platform::ConsoleGetCell(column, row).character);
  // Trailing blanks are cut. For a blank row find_last_not_of answers npos, and npos + 1 is 0,
  // which gives an empty string.
  return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

// The budget and the shared buffers outlive a single test, so each test must return what it took;
// TearDown does this even after a failed assertion.
class ConventionalMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshConsole(); }
  void TearDown() override { GiveBack(); }
  // Text mode with one log line in the log colour.
  static void FreshConsole() {
    testing_support::StartHeadless();
    platform::ConsoleTextColour(platform::kLightGreen);
    platform::ConsoleWriteLine("log");
  }
  // The buffers and the padding of LeaveFree back to the budget.
  void GiveBack() {
    // Gives back the line tables as well as the three buffers.
    ReleaseSharedBuffers();
    platform::ReleaseConventional(held);
    // Cleared so that a second call, such as the one from TearDown, does not release the same
    // bytes again.
    held = 0;
  }
  // Takes from the budget so that exactly bytes stay free.
  void LeaveFree(uint32_t bytes) {
    // Needs at least bytes free, or the unsigned subtraction wraps. It also overwrites held, so an
    // earlier amount must go back through GiveBack first.
    held = platform::FreeConventionalBytes() - bytes;
    ASSERT_TRUE(platform::ReserveConventional(held));
  }
  // The out-of-memory stop: after the log line an empty line, the message in
  // light red on the next, then light grey.
  static void ExpectStop(std::optional<int> exit, const std::string& message) {
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(RowBytes(1), "log");
    EXPECT_EQ(RowBytes(2), "");
    EXPECT_EQ(RowBytes(3), message);
    // The low four bits are the text colour; the mask leaves the background out.
    EXPECT_EQ(platform::ConsoleGetCell(1, 3).attribute & 0x0F, platform::kLightRed);
    EXPECT_EQ(platform::ConsoleAttribute() & 0x0F, platform::kLightGrey);
  }
  uint32_t held = 0;
};

TEST_F(ConventionalMemoryTest, CheckStopsOnlyBelowTheAmount) {
  uint32_t free = platform::FreeConventionalBytes();
  // Asking for exactly the free amount passes. An empty result means that the function returned
  // without ending the program.
  EXPECT_EQ(RunUntilExit([&] { CheckConventionalMemory(free, false); }), std::nullopt);
  EXPECT_EQ(RowBytes(2), "");
  EXPECT_EQ(platform::FreeConventionalBytes(), free) << "a check takes nothing";

  for (bool large : {false, true}) {
    SCOPED_TRACE(large);
    // The stop writes to rows 2 and 3, so the second pass needs a clean screen again.
    FreshConsole();
    ExpectStop(RunUntilExit([&] { CheckConventionalMemory(free + 1, large); }),
               large ? kLargeMessage : kNormalMessage);
  }
}

TEST_F(ConventionalMemoryTest, SharedBuffersAreReservedAgainstTheBudget) {
  uint32_t free = platform::FreeConventionalBytes();
  ReserveSharedBuffers();
  EXPECT_EQ(WorkBuffer().size(), 65510u);
  EXPECT_EQ(ImageBuffer().size(), 36064u);
  EXPECT_EQ(HeadLineBuffer().size(), 7500u);
  // Together the three buffers take 109,074 bytes.
  EXPECT_EQ(platform::FreeConventionalBytes(), free - 65510 - 36064 - 7500);
  ReleaseSharedBuffers();
  // A second release must change nothing; counting the bytes twice would leave more free than at
  // the start.
  ReleaseSharedBuffers();
  EXPECT_EQ(platform::FreeConventionalBytes(), free);
  EXPECT_TRUE(WorkBuffer().empty());
}

// The check asks for more than the three buffers take.
TEST_F(ConventionalMemoryTest, SharedBuffersNeed114918FreeBytes) {
  // This is 5,844 bytes above the 109,074 that the buffers take, and exactly enough; one byte less
  // stops the program.
  LeaveFree(114918);
  EXPECT_EQ(RunUntilExit(ReserveSharedBuffers), std::nullopt);
  GiveBack();
  LeaveFree(114917);
  ExpectStop(RunUntilExit(ReserveSharedBuffers), kNormalMessage);
  // The stop comes before the work buffer is reserved.
  EXPECT_TRUE(WorkBuffer().empty());
}

TEST_F(ConventionalMemoryTest, LineTablesFollowTheMode) {
  struct Case {
    bool large;
    uint16_t lines;
    // Refers to the constants above, which live as long as the program.
    const std::string& message;
  } cases[] = {{false, 5000, kNormalMessage}, {true, 16000, kLargeMessage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.large);
    FreshConsole();
    // Two tables with 4 bytes for each line: 40,000 bytes for 5,000 lines and 128,000 for 16,000.
    uint32_t bytes = 2u * c.lines * 4;
    LeaveFree(bytes);
    EXPECT_EQ(RunUntilExit([&] { ReserveLineTables(c.large); }), std::nullopt);
    EXPECT_EQ(MaxTextLines(), c.lines);
    EXPECT_EQ(LineStartTable().size(), c.lines);
    EXPECT_EQ(LineEndTable().size(), c.lines);
    // Nothing is left, so the tables cost exactly the computed amount.
    EXPECT_EQ(platform::FreeConventionalBytes(), 0u);
    GiveBack();
    EXPECT_EQ(MaxTextLines(), 0) << "the tables are given back";

    FreshConsole();
    // One byte too few must stop the program with the message of the mode asked for.
    LeaveFree(bytes - 1);
    ExpectStop(RunUntilExit([&] { ReserveLineTables(c.large); }), c.message);
    GiveBack();
  }
}

}  // namespace

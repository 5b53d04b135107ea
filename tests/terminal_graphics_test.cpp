// The pictures a terminal gets: one when the screen changed, none while it
// stands still (and none announced), no more than 20 a second, and only
// the changed cells.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <string>

#include "platform/host/terminal_graphics.h"
#include "platform/host/terminal_output.h"
#include "platform/video.h"
#include "tests/test_platform.h"

namespace {

using namespace platform::host;

// The terminal output opened on a pseudo-terminal (standard output is one
// while it opens); what the terminal received is read from its other end.
class OnATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    savedStdout_ = dup(STDOUT_FILENO);
    dup2(slave_, STDOUT_FILENO);
    OpenTerminalOutput();
    dup2(savedStdout_, STDOUT_FILENO);
    close(savedStdout_);
  }
  void TearDown() override {
    CloseTerminalOutput();
    close(slave_);
    close(master_);
    platform::SetTextMode();
  }
  std::string Received() {
    TerminalOutputDrain();
    std::string out;
    char buffer[65536];
    pollfd ready{master_, POLLIN, 0};
    while (poll(&ready, 1, 50) > 0) {
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<size_t>(n));
    }
    return out;
  }
  int master_ = -1, slave_ = -1, savedStdout_ = -1;
};

TEST_F(OnATerminal, APictureComesOnlyWhenTheScreenChangedAndAtMostTwentyASecond) {
  platform::SetGraphicsMode();
  platform::WriteColour(7, 63, 63, 63);
  StartTerminalGraphics("symbols", TerminalSize{80, 24, 0, 0});
  RefreshTerminalGraphics(true, 1000000);
  std::string first = Received();
  EXPECT_NE(first.find("\x1b[?2026h"), std::string::npos) << "the first picture";

  RefreshTerminalGraphics(false, 1100000);
  RefreshTerminalGraphics(false, 1300000);
  EXPECT_EQ(Received(), "") << "the screen stood still";
  EXPECT_EQ(TerminalGraphicsDue(), UINT64_MAX) << "and no picture is to come";

  for (int y = 200; y < 216; ++y)
    for (int x = 300; x < 316; ++x) platform::FrameBuffer()[y * platform::kScreenWidth + x] = 7;
  EXPECT_EQ(TerminalGraphicsDue(), 1350000u) << "50 ms after the last look";
  RefreshTerminalGraphics(false, 1320000);
  EXPECT_EQ(Received(), "") << "20 ms after the last look: too soon";
  RefreshTerminalGraphics(false, 1350000);
  std::string change = Received();
  EXPECT_NE(change.find("\x1b[?2026h"), std::string::npos) << "50 ms on: the change";
  EXPECT_LT(change.size() * 10, first.size()) << "only the cells around the square";
}

}  // namespace

// The command line of tavpack: the commands with their arguments, the
// usage faults, and the exit codes of the executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tools/tavpack/command_line.h"

namespace {

// Options may stand before or after the source, "--output" means the same as "-o", and a value may
// follow an equals sign or come as the next argument.
TEST(TavpackCommandLine, ReadsTheCommands) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"build", "src", "-o", "out", "--reader=r"}, c, error)) << error;
  EXPECT_EQ(c.kind, CommandKind::kBuild);
  EXPECT_EQ(c.build.source, "src");
  EXPECT_EQ(c.build.output, "out");
  EXPECT_EQ(c.build.reader, "r");
  EXPECT_FALSE(c.build.bare);
  // Balancing page breaks is on unless "--no-page-balance" turns it off.
  EXPECT_TRUE(c.build.balancePages);
  ASSERT_TRUE(ParseCommandLine({"build", "src", "-o", "out", "--no-page-balance"}, c, error))
      << error;
  EXPECT_FALSE(c.build.balancePages);
  ASSERT_TRUE(ParseCommandLine({"build", "--bare", "--output", "out", "src"}, c, error)) << error;
  EXPECT_TRUE(c.build.bare);
  EXPECT_EQ(c.build.source, "src");
  ASSERT_TRUE(ParseCommandLine({"unpack", "issue", "dir"}, c, error)) << error;
  EXPECT_EQ(c.kind, CommandKind::kUnpack);
  EXPECT_EQ(c.folder, "dir");
  // A request for help wins even over a command that is complete without it.
  ASSERT_TRUE(ParseCommandLine({"list", "issue", "--help"}, c, error));
  EXPECT_EQ(c.kind, CommandKind::kHelp);
}

TEST(TavpackCommandLine, RefusesWhatIsNotACommand) {
  // Each row has a single fault, such as a build without an output, an option with no value after
  // it, a bare build that also names a reader, or an option that belongs to another command.
  const std::vector<std::vector<std::string>> faults = {
      {},
      {"pack", "src"},
      {"build", "src"},
      {"build", "src", "-o"},
      {"build", "src", "-o", "out", "extra"},
      {"build", "src", "-o", "out", "--bare", "--reader", "r"},
      {"list"},
      {"list", "issue", "-o", "out"},
      {"unpack", "issue", "dir", "--no-page-balance"},
      {"unpack", "issue"},
      {"list", "issue", "--colour"},
  };
  for (const auto& arguments : faults) {
    CommandLine c;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(arguments, c, error)) << ::testing::PrintToString(arguments);
    // A refusal must also give a reason, since the caller has nothing else to print.
    EXPECT_FALSE(error.empty());
  }
}

TEST(TavpackCommandLine, ExitCodes) {
  const std::string tavpack = TAVPACK_BINARY;
  // The shell's redirection keeps the usage text and the expected error messages out of the test's
  // own output.
  EXPECT_EQ(std::system((tavpack + " --help > /dev/null").c_str()), 0);
  // Only zero or non-zero is compared, because the status from std::system is not the plain exit
  // code on every platform.
  EXPECT_NE(std::system((tavpack + " build 2> /dev/null").c_str()), 0);
  EXPECT_NE(std::system((tavpack + " list /nonexistent/issue 2> /dev/null").c_str()), 0);
}

}  // namespace

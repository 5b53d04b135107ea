// The window backend is a module of its own: a headless run loads neither
// the module nor SDL, and a run that opens the terminal screen loads SDL as
// the module's own dependency, where the package tools look for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "tests/main_loop_fixture.h"
#include "tests/terminal_pty_fixture.h"

namespace {

using main_loop_testing::DemoReader;

// While it lives, the programs the test starts have the dynamic loader
// write every library it loads, and who needs it, to standard error:
// "file=NAME [0];  needed by PATH [0]".
class LoaderLog {
 public:
  LoaderLog() { setenv("LD_DEBUG", "files", 1); }
  ~LoaderLog() { unsetenv("LD_DEBUG"); }
};

class WindowModule : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
};

TEST_F(WindowModule, AHeadlessRunLoadsNeitherTheModuleNorSdl) {
  DemoReader reader;
  LoaderLog log;
  testing_support::ReaderRun run = reader.Run("wait 20\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_NE(run.err.find("file=libpng16"), std::string::npos) << "the loader wrote its list";
  EXPECT_EQ(run.err.find("libSDL2"), std::string::npos);
  EXPECT_EQ(run.err.find("taviron4-window.so"), std::string::npos);
}

TEST_F(WindowModule, TheTerminalScreenLoadsSdlAsTheModulesDependency) {
  DemoReader reader;
  LoaderLog log;
  // No --headless and no display: the terminal is the screen; F1 ends it.
  terminal_testing::TerminalRun run =
      terminal_testing::RunInTerminal({"--issue", reader.Directory() + "taviron4", "/nologo"},
                                      reader.Directory(), 100, 30, {"\x1b[?2026h", "\x1bOP"}, 30);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(std::regex_search(
      run.out, std::regex("file=libSDL2[^;\n]*;\\s+needed by [^\n]*/taviron4-window\\.so")))
      << "SDL comes with the module";
}

}  // namespace

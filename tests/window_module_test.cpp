// The window backend is a module that the program carries inside its own
// file: an issue copied alone into a folder of its own, as an editor sends
// it, opens its window with the module loaded from memory (or, where the
// system offers no memory files, from a private temporary file that is gone
// at once), with SDL as the module's dependency; a headless run loads
// neither the module nor SDL.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/main_loop_fixture.h"
#include "tests/terminal_pty_fixture.h"
#include "tests/test_platform.h"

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

// SDL, needed by the module loaded from memory.
const std::regex kSdlFromMemoryModule("file=libSDL2[^;\n]*;\\s+needed by /proc/self/fd/[0-9]+ ");

// The exit code of a child that cannot filter its system calls.
constexpr int kCannotFilter = 126;

// In the child about to start the issue: memfd_create fails with ENOSYS, as
// on a system without memory files.
void RefuseMemoryFiles() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_memfd_create, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    _exit(kCannotFilter);
}

// The copy of the demo issue in a folder of its own (with the settings file
// the reader would write there), started as a reader starts it: the issue
// itself, without --issue, its shots in the same folder, its temporary
// files under a runtime folder of the test's.
class CopiedIssue {
 public:
  CopiedIssue() : runtimeDir_(testing_support::MakeTempDir()) {}

  const std::string& Directory() const { return reader_.Directory(); }
  const std::string& RuntimeDirectory() const { return runtimeDir_; }

  // Starts the issue with script; a window on SDL's dummy driver unless
  // headless.
  void Start(const std::string& script, bool headless, bool memoryFiles = true) {
    testing_support::WriteFile(Directory() + "script.txt", script);
    pid_ = fork();
    if (pid_ != 0) return;
    if (chdir(Directory().c_str()) != 0 ||
        !freopen((Directory() + "stderr.txt").c_str(), "w", stderr) ||
        !freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "r", stdin))
      _exit(127);
    // SDL draws the dummy driver's window itself, without the GL libraries.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
    if (!memoryFiles) RefuseMemoryFiles();
    std::vector<std::string> args = {"./taviron4", "--script", "script.txt", "--shots", "."};
    if (headless) args.push_back("--headless");
    args.push_back("/nologo");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }

  // Waits until the run wrote the shot (true) or ended without it.
  bool AwaitShot(const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const std::string path = Directory() + name + ".png";
    std::error_code error;
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
      if (std::filesystem::exists(path, error)) return true;
      if (waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(path, error);
  }

  // The exit code of the run, which ends it first when kill is set.
  int Finish(bool kill = false) {
    if (pid_ > 0) {
      if (kill) ::kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      pid_ = -1;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  }

  std::string StandardError() const {
    return testing_support::ReadFile(Directory() + "stderr.txt");
  }

  ~CopiedIssue() { Finish(true); }

 private:
  DemoReader reader_;
  std::string runtimeDir_;
  pid_t pid_ = -1;
  int status_ = 0;
};

bool EmptyFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_empty(path, error) && !error;
}

class WindowModule : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
  LoaderLog log_;
};

TEST_F(WindowModule, AHeadlessRunLoadsNeitherTheModuleNorSdl) {
  CopiedIssue issue;
  issue.Start("wait 20\n", true);
  ASSERT_EQ(issue.Finish(), 0);
  const std::string err = issue.StandardError();
  ASSERT_NE(err.find("file=libpng16"), std::string::npos) << "the loader wrote its list";
  EXPECT_EQ(err.find("libSDL2"), std::string::npos);
  EXPECT_EQ(err.find("/proc/self/fd/"), std::string::npos);
  EXPECT_EQ(err.find("taviron4-window"), std::string::npos);
}

TEST_F(WindowModule, AnIssueCopiedAloneOpensAWindowWithTheModuleFromMemory) {
  CopiedIssue issue;
  // F1 ends the run at once.
  issue.Start("wait 20\nshot window\nkey F1\n", false);
  const bool shot = issue.AwaitShot("window");
  ASSERT_EQ(issue.Finish(), 0) << issue.StandardError();
  EXPECT_TRUE(shot) << "the window showed the contents screen";
  const std::string err = issue.StandardError();
  EXPECT_TRUE(std::regex_search(err, kSdlFromMemoryModule)) << "SDL comes with the module";
  EXPECT_TRUE(EmptyFolder(issue.RuntimeDirectory()));
}

TEST_F(WindowModule, WithoutMemoryFilesTheModuleComesFromATemporaryFileGoneAtOnce) {
  CopiedIssue issue;
  issue.Start("wait 20\nshot window\nwait 100000\n", false, false);
  const bool shot = issue.AwaitShot("window");
  // The run goes on: nothing of the module may be left by now.
  EXPECT_TRUE(EmptyFolder(issue.RuntimeDirectory()));
  if (issue.Finish(true) == kCannotFilter) GTEST_SKIP() << "system calls cannot be filtered here";
  EXPECT_TRUE(shot) << "the window showed the contents screen";
  const std::string err = issue.StandardError();
  EXPECT_NE(err.find("needed by " + issue.RuntimeDirectory() + "taviron4-window.so-"),
            std::string::npos)
      << "the module's libraries, SDL first, come from the temporary file";
}

TEST_F(WindowModule, TheTerminalScreenLoadsSdlAsTheModulesDependency) {
  DemoReader reader;
  // No --headless and no display: the terminal is the screen; F1 ends it.
  terminal_testing::TerminalRun run =
      terminal_testing::RunInTerminal({"--issue", reader.Directory() + "taviron4", "/nologo"},
                                      reader.Directory(), 100, 30, {"\x1b[?2026h", "\x1bOP"}, 30);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(std::regex_search(run.out, kSdlFromMemoryModule)) << "SDL comes with the module";
}

}  // namespace

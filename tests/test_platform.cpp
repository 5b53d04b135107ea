#include "tests/test_platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "kernel/layer_hooks.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/video.h"
#include "tests/temp_dirs.h"

namespace testing_support {
namespace {

struct ProgramExit {
  int code;
};

void ThrowOnExit(int code) { throw ProgramExit{code}; }

// Outside RunUntilExit an ending program is a fault of the test: a plain
// exit with code 0 would count as a pass.
void AbortOnExit(int code) {
  std::fprintf(stderr, "unexpected end of the program (exit code %d) during a test\n", code);
  std::abort();
}

}  // namespace

namespace {

// Every test runs with the hooks that the program installs at its start,
// so that a module reaches the layers above it as in a run.
class LayerHooks : public ::testing::Environment {
 public:
  void SetUp() override { InstallLayerHooks(); }
};
const ::testing::Environment* const layerHooks =
    ::testing::AddGlobalTestEnvironment(new LayerHooks);

}  // namespace

void StartHeadless(const platform::Options& options) {
  static bool started = false;
  if (!started) {
    platform::Options headless = options;
    headless.headless = true;
    headless.maxTicks = 100000000;
    headless.quitAtScriptEnd = false;
    headless.consoleToStdout = false;
    if (headless.cdPath.empty()) headless.cdPath = "none";  // never the machine's own drive
    started = platform::StartPlatform(headless);
    platform::SetExitHook(AbortOnExit);
  }
  platform::SetTextMode();
}

std::optional<int> RunUntilExit(const std::function<void()>& body) {
  platform::SetExitHook(ThrowOnExit);
  try {
    body();
  } catch (const ProgramExit& exit) {
    platform::SetExitHook(AbortOnExit);
    return exit.code;
  }
  platform::SetExitHook(AbortOnExit);
  return std::nullopt;
}

namespace {

// Keeps the directories a failing test made (see temp_dirs.h).
class KeepFailingTestDirs : public ::testing::EmptyTestEventListener {
 public:
  explicit KeepFailingTestDirs(TempDirs& dirs) : dirs_(dirs) {}
  void OnTestEnd(const ::testing::TestInfo& test) override {
    dirs_.EndTest(test.result()->Failed(), std::cerr);
  }

 private:
  TempDirs& dirs_;
};

TempDirs& BinaryTempDirs() {
  static TempDirs dirs(std::filesystem::temp_directory_path() /
                       ("taviron-test-" + std::to_string(::getpid())));
  static const bool watching = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new KeepFailingTestDirs(dirs));
    return true;
  }();
  (void)watching;
  return dirs;
}

}  // namespace

std::string MakeTempDir() { return BinaryTempDirs().Make(); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace testing_support

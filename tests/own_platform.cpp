/*
 * Forks a child to run a test's body, so changes to memory there never reach the parent, which
 * learns the outcome from the exit status.
 */
#include "tests/own_platform.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/exit.h"
#include "platform/host/platform_lifetime.h"

namespace testing_support {

platform::Options OwnHeadlessOptions(const std::string& dir) {
  platform::Options options;
  options.headless = true;
  options.shotsDir = dir;
  options.maxTicks = 100000000;
  options.quitAtScriptEnd = false;
  options.consoleToStdout = false;
  options.cdPath = "none";
  return options;
}

int RunOnOwnPlatform(const platform::Options& options, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    // The name is appended as is, so shotsDir must end in a slash; 101 means the redirection
    // failed.
    if (!freopen((options.shotsDir + "stderr.txt").c_str(), "w", stderr)) _exit(101);
    platform::SetExitHook(nullptr);
    int code = 100;
    if (platform::StartPlatform(options)) {
      code = body();
      platform::host::StopPlatform(code);
    }
    // _exit skips stdio's own flush, along with the exit handlers inherited from the parent.
    std::fflush(stderr);
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal gives 128 plus its number: SIGABRT, 6, becomes 134.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testing_support

/*
 * Forks a child that turns into the binary, with its output sent to files in a fresh temporary
 * directory, then waits for it to end before reading those files back.
 */
#include "tests/run_reader.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/test_platform.h"

namespace testing_support {

void ExecReader(std::vector<std::string> args) {
  args.insert(args.begin(), TAVIRON_BINARY);
  // argv points into the strings' own buffers, so args must not change after this loop.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails; _exit leaves the stdio buffers copied from the parent
  // unflushed.
  _exit(127);
}

ReaderRun RunReader(const std::vector<std::string>& args, const std::string& cwd) {
  std::string dir = MakeTempDir();
  std::string outPath = dir + "stdout.txt", errPath = dir + "stderr.txt";
  ReaderRun run;
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(127);
    if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr) ||
        !freopen("/dev/null", "r", stdin))
      _exit(127);
    // No run reads the machine's own CD drive unless the test names a disc
    // (a later --cd wins).
    std::vector<std::string> all = {"--headless", "--cd", "none"};
    all.insert(all.end(), args.begin(), args.end());
    ExecReader(all);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives 128 plus its number, so SIGSEGV (11) reads as 139.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  return run;
}

}  // namespace testing_support

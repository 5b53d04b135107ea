// Runs the taviron4 binary as a reader would, headless, and collects what
// it left behind.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ReaderRun {
  int exitCode = -1;
  std::string out;   // standard output
  std::string err;   // standard error
};

// In a forked child: replaces it with taviron4 and these arguments.
[[noreturn]] void ExecReader(std::vector<std::string> args);

// Runs taviron4 with --headless and the given arguments in directory cwd.
ReaderRun RunReader(const std::vector<std::string>& args, const std::string& cwd);

}  // namespace testing_support

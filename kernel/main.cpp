// The reader's entry: the platform options are taken out first, then the
// program runs its start-up with the DOS-style arguments that remain.
#include <vector>
#include <string>

#include "kernel/startup.h"
#include "platform/options.h"

int main(int argc, char** argv) {
  platform::Options options;
  std::vector<std::string> programArgs;
  switch (platform::ParseOptions(argc, argv, options, programArgs)) {
    case platform::ParseResult::ExitOk: return 0;
    case platform::ParseResult::ExitError: return 2;
    case platform::ParseResult::Run: break;
  }
  platform::SetProgramArguments(programArgs);
  if (!platform::StartPlatform(options)) return 2;
  RunProgram();
}

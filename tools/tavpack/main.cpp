// tavpack: the editors' tool that builds an issue from a source folder,
// lists an issue and takes one apart.
#include <iostream>

#include "tools/tavpack/command_line.h"
#include "tools/tavpack/commands.h"

int main(int argc, char** argv) {
  CommandLine command;
  std::string error;
  if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), command, error)) {
    std::cerr << "tavpack: " << error << "\nTry 'tavpack --help'.\n";
    return 1;
  }
  switch (command.kind) {
    case CommandKind::kHelp: std::cout << UsageText(); return 0;
    case CommandKind::kVersion: std::cout << "tavpack 2.11\n"; return 0;
    case CommandKind::kBuild: return RunBuild(command.build, std::cout, std::cerr);
    case CommandKind::kList: return RunList(command.issue, std::cout, std::cerr);
    case CommandKind::kUnpack:
      return RunUnpack(command.issue, command.folder, std::cout, std::cerr);
  }
  return 1;
}

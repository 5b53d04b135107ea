// The command line of tavpack.
#pragma once

#include <string>
#include <vector>

#include "tools/tavpack/commands.h"

enum class CommandKind { kHelp, kVersion, kBuild, kList, kUnpack };

struct CommandLine {
  CommandKind kind = CommandKind::kHelp;
  BuildRequest build;
  std::string issue;   // list, unpack
  std::string folder;  // unpack
};

// False with a message for an unknown command or option, a missing or
// surplus argument.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& command,
                      std::string& error);

std::string UsageText();

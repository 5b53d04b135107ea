/*
 * Turns the argument list into a Switches record. ReadProgramSwitches drops the program's path,
 * and ParseSwitches picks the mode from the first argument, looking further only after "/V".
 */
#include "kernel/command_line.h"

#include "platform/options.h"
#include "settings/case_tables.h"

namespace {

bool IsLarge(const std::string& argument) { return UpperCase(argument) == "/LARGE"; }

}  // namespace

Switches ParseSwitches(const std::vector<std::string>& args) {
  Switches line;
  if (args.empty()) return line;
  const std::string& first = args[0];
  const std::string upper = UpperCase(first);
  line.load = upper == "/LOAD";
  line.noLogo = first == "/nologo";
  line.external = upper.compare(0, 2, "/V") == 0;
  if (!line.external) return line;

  // Cut from first, not upper, so the file name keeps its case.
  line.fileName = first.substr(2, kExternalFileNameChars);
  line.large = args.size() >= 2 && IsLarge(args[1]);
  if (args.size() == 2 && !line.large) line.label = args[1];
  // "/Va.txt /LARGE intro" gives the label "intro"; "/Va.txt intro more" gives none.
  if (args.size() >= 3 && line.large) line.label = args[2];
  line.label = line.label.substr(0, kStartLabelChars);
  return line;
}

Switches ReadProgramSwitches() {
  const std::vector<std::string>& all = platform::ProgramArguments();
  return ParseSwitches(all.empty() ? all : std::vector<std::string>(all.begin() + 1, all.end()));
}

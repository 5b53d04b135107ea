/*
 * Turns the program's arguments into a CommandLine and supplies the help text. ParseCommandLine
 * goes through the arguments once, setting options as they come and gathering the other words, and
 * then checks the verb, the number of words and whether the options belong to that verb. Options
 * may therefore stand before or after the command. The verb's own fields are filled in last, when
 * nothing more can be refused.
 */
#include "tools/tavpack/command_line.h"

#include "tools/tavpack/hyphenation.h"

// The patterns' path is asked for when the text is made. The defaults of the options are written
// out by hand, so a change to one of them, such as the reader's name, has to be made here too.
std::string UsageText() {
  return "Usage: tavpack build SRC -o OUT [--reader PATH] [--bare] [--no-page-balance]\n"
         "       tavpack list ISSUE\n"
         "       tavpack unpack ISSUE DIR\n"
         "\n"
         "Builds an issue of the magazine from a source folder, shows what an issue\n"
         "holds, and takes an issue apart into a source folder again.\n"
         "\n"
         "  build SRC -o OUT   read the source folder SRC (its manifest issue.txt) and\n"
         "                     write the issue OUT: the reader, the content, the trailer\n"
         "                     (what SRC leaves out of the interface comes from the\n"
         "                     stock set, share/taviron4/interface beside tavpack)\n"
         "  --reader PATH      the reader to put in front (default: taviron4 beside tavpack)\n"
         "  --bare             write the content and the trailer only (for --issue)\n"
         "  --no-page-balance  leave the page breaks of text articles where they fall\n"
         "                     (by default build moves those that would leave a heading\n"
         "                     or a single line of a paragraph alone or split a block,\n"
         "                     and names the pages it changed)\n"
         "  list ISSUE         header fields, sections, articles, files and labels\n"
         "  unpack ISSUE DIR   write a source folder DIR that builds the same content\n"
         "  -h, --help         show this help\n"
         "  --version          show the version\n"
         "\n"
         "The source folder's format is described in docs/issue-sources.md. The\n"
         "paragraphs of text articles are hyphenated with the Hungarian patterns\n"
         "(hyphen-hu) of " +
         std::string(HyphenationPatternsPath()) +
         ";\nhyphenate = 0 in an [article] turns that off.\n"
         "Exit status: 0 done, 1 a fault in the sources, the issue or the command line.\n";
}

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& command,
                      std::string& error) {
  command = CommandLine{};
  std::vector<std::string> positional;
  bool sawOutput = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Takes the value after "=" or else the next argument, moving i on so that the loop does not
    // see it again. That argument is taken whatever it looks like: in "-o --bare" the output is
    // named "--bare".
    auto valueOf = [&](const std::string& name, std::string& value) {
      if (a.rfind(name + "=", 0) == 0) {
        value = a.substr(name.size() + 1);
        return true;
      }
      if (i + 1 >= arguments.size()) {
        error = "option " + name + " needs a value";
        return false;
      }
      value = arguments[++i];
      return true;
    };
    // Ends the parsing at once, so later arguments are not looked at; a fault in an earlier one
    // has already been reported.
    if (a == "-h" || a == "--help") {
      command.kind = CommandKind::kHelp;
      return true;
    }
    if (a == "--version") {
      command.kind = CommandKind::kVersion;
      return true;
    }
    // The short form takes its value only from the next argument; -oOUT and -o=OUT end up as
    // unknown options.
    if (a == "-o" || a == "--output" || a.rfind("--output=", 0) == 0) {
      if (!valueOf("--output", command.build.output)) return false;
      sawOutput = true;
    } else if (a == "--reader" || a.rfind("--reader=", 0) == 0) {
      if (!valueOf("--reader", command.build.reader)) return false;
    } else if (a == "--bare") {
      command.build.bare = true;
    } else if (a == "--no-page-balance") {
      command.build.balancePages = false;
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option '" + a + "'";
      return false;
    } else {
      // A lone "-" comes here too, since an option needs more than one character.
      positional.push_back(a);
    }
  }
  if (positional.empty()) {
    error = "no command given";
    return false;
  }
  const std::string verb = positional.front();
  // The counts include the verb: "build SRC" is 2, "unpack ISSUE DIR" is 3, and 0 marks a verb
  // that is not known.
  size_t wanted = verb == "build" ? 2 : verb == "list" ? 2 : verb == "unpack" ? 3 : 0;
  // Tested before the unknown verbs, as help has a count of 0 as well; words after it are ignored.
  if (verb == "help") {
    command.kind = CommandKind::kHelp;
    return true;
  }
  if (wanted == 0) {
    error = "unknown command '" + verb + "'";
    return false;
  }
  if (positional.size() != wanted) {
    error = verb + (positional.size() < wanted ? ": missing argument" : ": too many arguments");
    return false;
  }
  // Build options are noticed by having left their defaults. A new one has to be added here, or
  // list and unpack would accept it without a word.
  bool buildOptions = sawOutput || command.build.bare || !command.build.reader.empty() ||
                      !command.build.balancePages;
  if (verb != "build" && buildOptions) {
    error = "-o, --reader, --bare and --no-page-balance belong to build";
    return false;
  }
  if (verb == "build") {
    // An empty name, as in "--output=", is refused like a missing option.
    if (!sawOutput || command.build.output.empty()) {
      error = "build needs -o OUT";
      return false;
    }
    if (command.build.bare && !command.build.reader.empty()) {
      error = "--bare writes no reader, so --reader does not go with it";
      return false;
    }
    command.kind = CommandKind::kBuild;
    command.build.source = positional[1];
  } else if (verb == "list") {
    command.kind = CommandKind::kList;
    command.issue = positional[1];
  } else {
    // Only unpack is left here, as the count above let no other verb through.
    command.kind = CommandKind::kUnpack;
    command.issue = positional[1];
    command.folder = positional[2];
  }
  return true;
}

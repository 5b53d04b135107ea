// How the terminal's pictures are chosen: --term-graphics, else the
// TAVIRON_TERM_GRAPHICS environment variable, else the terminal itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/terminal_graphics.h"
#include "platform/options.h"

namespace {

using platform::host::ChosenTerminalPictures;
using platform::host::TerminalPictures;

// Runs whole command lines through the parser. The last two rows must fail: one names an unknown
// mode, the other ends before the value that the form without an equals sign takes from the next
// argument.
TEST(TerminalOptions, TheOptionTakesEveryModeWithOrWithoutAnEqualsSign) {
  struct Case {
    std::vector<const char*> argv;
    platform::ParseResult result;
    // Stays empty when the option is absent, which differs from an explicit "auto".
    std::string mode;
  };
  const Case kCases[] = {
      {{"taviron4", "--term-graphics=sixel"}, platform::ParseResult::Run, "sixel"},
      {{"taviron4", "--term-graphics", "off", "/nologo"}, platform::ParseResult::Run, "off"},
      {{"taviron4", "--term-graphics=auto"}, platform::ParseResult::Run, "auto"},
      {{"taviron4"}, platform::ParseResult::Run, ""},
      {{"taviron4", "--term-graphics=ascii"}, platform::ParseResult::ExitError, ""},
      {{"taviron4", "--term-graphics"}, platform::ParseResult::ExitError, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.argv.back());
    std::vector<char*> argv;
    // ParseOptions takes a main-style array of char*, so the constness of the literals has to be
    // cast away.
    for (const char* a : c.argv) argv.push_back(const_cast<char*>(a));
    platform::Options options;
    std::vector<std::string> programArgs;
    EXPECT_EQ(platform::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, programArgs),
              c.result);
    // After an error the options are not compared, so the mode in those rows is only a filler.
    if (c.result == platform::ParseResult::Run) {
      EXPECT_EQ(options.termGraphics, c.mode);
    }
  }
}

// Covers the order of precedence: a mode in the option wins over the environment, yet "auto" there
// also sets the environment's "sixel" aside. An unset, empty or unknown variable chooses nothing.
TEST(TerminalOptions, TheOptionOutranksTheEnvironmentAndAutoAsksTheTerminal) {
  struct Case {
    const char* option;
    const char* environment;
    bool chosen;
    TerminalPictures pictures;
  };
  constexpr Case kCases[] = {
      {"kitty", "sixel", true, TerminalPictures::Kitty},
      {"", "symbols", true, TerminalPictures::Symbols},
      {"", "off", true, TerminalPictures::Off},
      {"auto", "sixel", false, TerminalPictures::Off},
      {"", nullptr, false, TerminalPictures::Off},
      {"", "", false, TerminalPictures::Off},
      {"", "bogus", false, TerminalPictures::Off},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "'" << c.option << "' '" << (c.environment ? c.environment : "(unset)") << "'");
    // Starts as Off, so only the returned flag tells a chosen "off" from no choice at all.
    TerminalPictures pictures = TerminalPictures::Off;
    EXPECT_EQ(ChosenTerminalPictures(c.option, c.environment, pictures), c.chosen);
    EXPECT_EQ(pictures, c.pictures);
  }
}

}  // namespace

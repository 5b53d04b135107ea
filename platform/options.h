// Start and stop of the platform layer, and the options it takes from the
// command line before the program sees its own DOS-style arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Options {
  std::string issueFile;         // --issue FILE; empty: the program's own file
  bool headless = false;         // --headless
  std::string scriptFile;        // --script FILE
  std::string shotsDir = ".";    // --shots DIR
  int scale = 0;                 // --scale N; 0: the largest that fits the display
  bool fullscreen = false;       // --fullscreen
  uint32_t xmsKb = 4096;         // --xms-kb N: largest free extended block
  bool xmsPresent = true;        // --no-xms: no extended-memory driver
  uint32_t dosKb = 600;          // --dos-kb N: free conventional memory
  bool bigVideo = true;          // --no-big-video: card without the 1 MB mode
  bool mousePresent = true;      // --no-mouse: no mouse driver
  uint32_t maxTicks = 20000;     // --max-ticks N: headless runs end after this
  std::string termGraphics;      // --term-graphics=MODE; empty: TAVIRON_TERM_GRAPHICS, else auto
  std::string audioOut;          // --audio-out FILE.wav: everything played, written there
  bool audioPresent = true;      // --no-audio: no audio device can be opened
  int64_t diskFree = -1;         // --disk-free N: bytes writes may take; -1: no limit
  std::string cdPath;            // --cd PATH: a CD-ROM drive or a disc image; "none": no
                                 // drive; empty: the first drive the host reports
  // Not options of the command line: in-process tests keep the run going
  // after the (empty) script and keep standard output quiet.
  bool quitAtScriptEnd = true;
  bool consoleToStdout = true;
};

enum class ParseResult { Run, ExitOk, ExitError };

// Takes the platform options (those beginning with "--") out of argv.
// programArgs receives argv[0] followed by the program's own arguments.
// --help and --version print their text and answer ExitOk; a bad option
// prints a message to standard error and answers ExitError.
ParseResult ParseOptions(int argc, char** argv, Options& options,
                         std::vector<std::string>& programArgs);

// Brings up the chosen backend. Answers false with a message on standard
// error when it cannot (no display for a window, an unreadable script).
bool StartPlatform(const Options& options);

// The options the platform was started with.
const Options& ActiveOptions();

// The program's own arguments, argv[0] first (DOS ParamStr).
const std::vector<std::string>& ProgramArguments();
void SetProgramArguments(std::vector<std::string> args);

}  // namespace platform

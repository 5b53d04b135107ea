/*
 * Turns the command line into Options and program arguments, then starts, holds and stops the
 * services behind the program. ParseOptions only fills what its caller hands in; StartPlatform and
 * SetProgramArguments store such results in the state kept here, which ActiveOptions and
 * ProgramArguments read back. StartPlatform prepares the video and console state, then the
 * optional audio recording, and then a headless or SDL backend. ActiveBackend needs a backend to
 * exist, which HasBackend tells: from a successful StartPlatform until StopPlatform drops it.
 */
#include "platform/options.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/host/audio_capture.h"
#include "platform/host/backend.h"
#include "platform/host/cd_drive.h"
#include "platform/host/console_state.h"
#include "platform/host/platform_lifetime.h"
#include "platform/host/terminal.h"
#include "platform/host/terminal_graphics.h"
#include "platform/host/video_state.h"
#include "platform/video.h"

namespace platform {
namespace {

Options active;
std::vector<std::string> programArguments;
std::unique_ptr<host::Backend> backend;

// Written by hand, apart from the parser: an option, range or default that changes elsewhere has
// to be changed in this text as well.
constexpr const char* kHelp =
    "Usage: taviron4 [platform options] [program switches]\n"
    "\n"
    "Reads the magazine issue held in this file (or in --issue FILE).\n"
    "\n"
    "Platform options:\n"
    "  --issue FILE      read the issue from FILE instead of the program's own file\n"
    "  --headless        no window; virtual clock; ends when the script is done\n"
    "  --script FILE     input events, one command a line (also with a window)\n"
    "  --shots DIR       where the script's shot and text commands write\n"
    "  --scale N         window size as a multiple of 640 x 480 (default: the\n"
    "                    largest that fits the display)\n"
    "  --fullscreen      start in full screen (Alt+Enter switches)\n"
    "  --xms-kb N        largest free extended-memory block in KB (default 4096)\n"
    "  --no-xms          run as without an extended-memory driver\n"
    "  --dos-kb N        free conventional memory in KB (default 600)\n"
    "  --no-big-video    a video card without the 1 MB mode (page-turn effect off)\n"
    "  --no-mouse        run as without a mouse driver\n"
    "  --max-ticks N     end a headless run after N timer ticks (default 20000)\n"
    "  --term-graphics=auto|sixel|kitty|symbols|off\n"
    "                    how a terminal without a window shows the pictures\n"
    "                    (default: TAVIRON_TERM_GRAPHICS, else auto)\n"
    "  --audio-out FILE.wav\n"
    "                    write everything the program plays to FILE.wav\n"
    "  --no-audio        run as on a machine where no audio device can be opened\n"
    "  --cd PATH         the CD-ROM drive: a device such as /dev/sr0, or a disc\n"
    "                    image (cue/bin, cdrdao toc, nrg); none: no drive\n"
    "                    (default: the first drive the system reports)\n"
    "  --disk-free N     let writes take only N more bytes, as on a nearly full\n"
    "                    disk (a save then fails and keeps the older file)\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "\n"
    "Program switches:\n"
    "  /SETUP or /S      run the setup program (sound card) before starting\n"
    "  /nologo           skip the logo pictures\n"
    "  /LOAD             resume the saved reading state\n"
    "  /Vfile [/LARGE] [label]\n"
    "                    show an external text file in the article markup\n"
    "\n"
    "Input script commands: wait N, key NAME, down NAME, up NAME, type TEXT,\n"
    "moveto X Y, click left|right X Y [HOLD], close, shot NAME, text NAME, audio NAME,\n"
    "eject, insert PATH.\n";

// Accepts a decimal number only if it fills the whole text: "12" passes, "12x" stops at the x and
// is refused, as is an empty text. value is written only on success, so a refused number leaves
// the caller's setting as it was.
bool ParseNumber(const char* text, uint32_t low, uint32_t high, uint32_t& value) {
  if (!text || !*text) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(text, &end, 10);
  if (*end != '\0' || v < low || v > high) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

}  // namespace

// Works from left to right and writes each option as it is met, so a repeated option keeps its
// last value, and settings read before an error stay in options. The first --help, --version or
// error ends the parse, and what follows it is not looked at.
ParseResult ParseOptions(int argc, char** argv, Options& options,
                         std::vector<std::string>& programArgs) {
  programArgs.clear();
  // Entry 0 is the program name, as in argv, so the program's own switches start at 1.
  programArgs.emplace_back(argc > 0 ? argv[0] : "taviron4");
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Only a leading "--" marks a platform option. /LOAD, a file name or a word with a single dash
    // goes to the program unchanged and in order.
    if (arg.rfind("--", 0) != 0) {
      programArgs.emplace_back(arg);
      continue;
    }
    // Takes the next argument, whatever it looks like, and moves i past it so that the loop does
    // not read it again as an option. On null the message is already printed, and the caller only
    // has to return ExitError.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "taviron4: %s needs a value\n", name);
        return nullptr;
      }
      return argv[++i];
    };
    // Joins value and ParseNumber and prints the message for either failure, with the allowed
    // range in it.
    auto number = [&](const char* name, uint32_t low, uint32_t high, uint32_t& out) {
      const char* text = value(name);
      if (!text) return false;
      if (!ParseNumber(text, low, high, out)) {
        std::fprintf(stderr, "taviron4: %s wants a number from %u to %u, not '%s'\n", name,
                     low, high, text);
        return false;
      }
      return true;
    };
    // Holds the numbers for --scale and --disk-free on their way to their fields; the other
    // numeric options are parsed straight into theirs.
    uint32_t n = 0;
    if (arg == "--help") {
      std::fputs(kHelp, stdout);
      return ParseResult::ExitOk;
    } else if (arg == "--version") {
      std::puts("taviron4 kernel v2.11");
      return ParseResult::ExitOk;
    } else if (arg == "--issue") {
      const char* text = value("--issue");
      if (!text) return ParseResult::ExitError;
      options.issueFile = text;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--script") {
      const char* text = value("--script");
      if (!text) return ParseResult::ExitError;
      options.scriptFile = text;
    } else if (arg == "--shots") {
      const char* text = value("--shots");
      if (!text) return ParseResult::ExitError;
      options.shotsDir = text;
    } else if (arg == "--scale") {
      if (!number("--scale", 1, 8, n)) return ParseResult::ExitError;
      options.scale = static_cast<int>(n);
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--xms-kb") {
      // The upper limit is 4194304 KB, which is 4 GB. Size and presence are separate settings, so
      // --no-xms holds whether it comes before or after this option.
      if (!number("--xms-kb", 0, 1u << 22, options.xmsKb)) return ParseResult::ExitError;
    } else if (arg == "--no-xms") {
      options.xmsPresent = false;
    } else if (arg == "--dos-kb") {
      if (!number("--dos-kb", 0, 640, options.dosKb)) return ParseResult::ExitError;
    } else if (arg == "--no-big-video") {
      options.bigVideo = false;
    } else if (arg == "--no-mouse") {
      options.mousePresent = false;
    } else if (arg == "--term-graphics" || arg.rfind("--term-graphics=", 0) == 0) {
      // Both spellings are taken: the value as the next argument, or after the equals sign.
      // "--term-graphics=" is 16 characters long, so argv[i] + 16 points at the value, which may
      // be empty and then goes through the same mode check.
      const char* text = arg == "--term-graphics" ? value("--term-graphics") : argv[i] + 16;
      if (!text) return ParseResult::ExitError;
      if (!host::IsTerminalGraphicsMode(text)) {
        std::fprintf(stderr, "taviron4: --term-graphics wants auto, sixel, kitty, symbols or off, not '%s'\n", text);
        return ParseResult::ExitError;
      }
      options.termGraphics = text;
    } else if (arg == "--audio-out") {
      const char* text = value("--audio-out");
      if (!text) return ParseResult::ExitError;
      options.audioOut = text;
    } else if (arg == "--no-audio") {
      options.audioPresent = false;
    } else if (arg == "--cd") {
      const char* text = value("--cd");
      if (!text) return ParseResult::ExitError;
      options.cdPath = text;
    } else if (arg == "--disk-free") {
      if (!number("--disk-free", 0, UINT32_MAX, n)) return ParseResult::ExitError;
      options.diskFree = n;
    } else if (arg == "--max-ticks") {
      if (!number("--max-ticks", 1, 100000000, options.maxTicks)) return ParseResult::ExitError;
    } else {
      std::fprintf(stderr, "taviron4: unknown option '%s' (see --help)\n", argv[i]);
      return ParseResult::ExitError;
    }
  }
  return ParseResult::Run;
}

// Answers false when the audio file or the backend cannot be started; no backend is held then.
// StopPlatform may still be called, as it checks for one.
bool StartPlatform(const Options& options) {
  // A copy, so the caller's object need not outlive this call, and later changes to it have no
  // effect here.
  active = options;
  LimitDiskSpace(options.diskFree);
  // The frame buffer gets its full size, all colour 0, before a backend exists that could show it.
  host::video.frame.assign(kFrameBufferBytes, 0);
  host::video.bigMemory = options.bigVideo;
  host::LoadDefaultTextColours();
  host::ResetConsole();
  if (!options.audioOut.empty() && !host::StartAudioFile(options.audioOut)) return false;
  bool ok = false;
  // The maker reports through ok, not through the pointer: an object may come back even when it
  // could not start, so ok is what gets tested.
  backend = options.headless ? host::MakeHeadlessBackend(options, ok)
                             : host::MakeSdlBackend(options, ok);
  if (!ok) {
    // Without this HasBackend would answer true for a backend that failed to start.
    backend.reset();
    return false;
  }
  if (options.consoleToStdout) host::TerminalStart();
  return true;
}

const Options& ActiveOptions() { return active; }

const std::vector<std::string>& ProgramArguments() { return programArguments; }
// Replaces the whole list. References from ProgramArguments see the new list, but pointers or
// iterators into the old one no longer hold.
void SetProgramArguments(std::vector<std::string> args) { programArguments = std::move(args); }

}  // namespace platform

namespace platform::host {

// Dereferences without a test, so callers that may run before the start or after the stop have to
// ask HasBackend first.
Backend& ActiveBackend() { return *backend; }
bool HasBackend() { return backend != nullptr; }

// The backend goes last, after the drive, the audio and the terminal. Shutdown gets exitCode by
// reference and may replace it, so the caller has to use the value as it stands after this call.
// With no backend exitCode is left alone by that step.
void StopPlatform(int& exitCode) {
  CloseCdDrive();
  CloseAudioOutput();
  FinishAudioCapture();
  TerminalFinish();
  if (backend) {
    backend->Shutdown(exitCode);
    backend.reset();
  }
}

}  // namespace platform::host

/*
 * Takes over the terminal for a run and gives it back at the end, on a fatal signal and around a
 * suspension. BeginTerminalSession comes first, since AddTerminalModes does nothing before it; the
 * modes and input settings recorded later are what the signal handlers replay. Ordinary output
 * queues through TerminalSend, while the handlers write straight to standard output. A resize, the
 * first interrupt and a resume leave flags, which the Take functions read and clear outside the
 * handlers.
 */
#include "platform/host/terminal_session.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/host/terminal_output.h"

namespace platform::host {
namespace {

// Alternate screen, no line wrap (a narrow terminal clips), hidden cursor.
constexpr const char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?25l";
// Resets the text attributes, then undoes kEnter in reverse order.
constexpr const char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l";

bool active = false;
// Read by the signal handlers, so kept in plain buffers.
char modesOn[128] = "";
char modesOff[128] = "";
bool rawSet = false;
termios savedInput{}, rawInput{};
volatile sig_atomic_t resized = 0, interrupted = 0, resumed = 0;

// Continues after a partial write but gives up on an error, so that a handler cannot loop on a
// closed terminal.
void WriteAll(const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    ssize_t n = write(STDOUT_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

// Async-signal-safe: only write and tcsetattr.
void RestoreNow() {
  WriteAll("\x1b\\");   // ends a picture sequence that was cut off
  WriteAll(modesOff);
  WriteAll(kLeave);
  if (rawSet) tcsetattr(STDIN_FILENO, TCSANOW, &savedInput);
}

void ReenterNow() {
  if (rawSet) tcsetattr(STDIN_FILENO, TCSANOW, &rawInput);
  WriteAll(kEnter);
  WriteAll(modesOn);
}

// Restores first, because the raised signal ends the process. It is blocked while its own handler
// runs, so it takes effect on return, and the parent still sees a death by that signal.
void OnFatalSignal(int signal) {
  RestoreNow();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The first Ctrl+C asks the reader to close; one more before it has taken
// the first ends the run at once.
void OnInterrupt(int signal) {
  if (interrupted) OnFatalSignal(signal);
  interrupted = 1;
}

// Stopping needs the default action, so the handler steps aside here and OnContinue installs it
// again.
void OnSuspend(int) {
  RestoreNow();
  std::signal(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);
}

void OnContinue(int) {
  std::signal(SIGTSTP, OnSuspend);
  ReenterNow();
  resumed = 1;
  // The size may have changed while the process was stopped.
  resized = 1;
}

void OnResize(int) { resized = 1; }

// With onlyOverDefault an ignored signal stays ignored too, such as SIGHUP under nohup.
void Install(int signal, void (*handler)(int), bool onlyOverDefault) {
  struct sigaction old{};
  sigaction(signal, nullptr, &old);
  // Keep a handler somebody else installed (SDL turns Ctrl+C into a close).
  if (onlyOverDefault && old.sa_handler != SIG_DFL) return;
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void CopyInto(char (&buffer)[128], const std::string& text) {
  size_t used = std::strlen(buffer);
  // Appends whole sequences or nothing, and counts the closing zero: with 120 bytes used, 7 more
  // fit and 8 do not.
  if (used + text.size() < sizeof buffer) std::memcpy(buffer + used, text.c_str(), text.size() + 1);
}

}  // namespace

void BeginTerminalSession() {
  if (active) return;
  active = true;
  OpenTerminalOutput();
  TerminalSend(kEnter);
  Install(SIGINT, OnInterrupt, true);
  Install(SIGTERM, OnFatalSignal, true);
  Install(SIGHUP, OnFatalSignal, true);
  Install(SIGTSTP, OnSuspend, false);
  Install(SIGCONT, OnContinue, false);
  Install(SIGWINCH, OnResize, false);
}

void AddTerminalModes(const std::string& enable, const std::string& disable) {
  if (!active) return;
  CopyInto(modesOn, enable);
  CopyInto(modesOff, disable);
  TerminalSend(enable);
}

// Only records the settings; the caller switches the input itself. rawSet lets the handlers and
// EndTerminalSession apply them.
void SetTerminalRawInput(const termios& saved, const termios& raw) {
  savedInput = saved;
  rawInput = raw;
  rawSet = true;
}

void EndTerminalSession() {
  if (!active) return;
  TerminalSend(modesOff);
  TerminalSend(kLeave);
  // Drains the queue before the input settings go back, so the closing sequences follow any
  // picture still going out.
  CloseTerminalOutput();
  if (rawSet) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedInput);
    tcflush(STDIN_FILENO, TCIFLUSH);   // late mouse reports are not the shell's input
  }
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH}) {
    struct sigaction old{};
    sigaction(signal, nullptr, &old);
    // Resets only the handlers of this session; one that Install left in place stays.
    if (old.sa_handler == OnInterrupt || old.sa_handler == OnFatalSignal ||
        old.sa_handler == OnSuspend || old.sa_handler == OnContinue || old.sa_handler == OnResize)
      std::signal(signal, SIG_DFL);
  }
  modesOn[0] = modesOff[0] = '\0';
  rawSet = false;
  active = false;
}

// Keeps the default 80 x 24 when the query fails or reports zero, so CellPixels can divide by the
// result.
TerminalSize QueryTerminalSize() {
  TerminalSize size;
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    size.columns = ws.ws_col;
    size.rows = ws.ws_row;
    size.pixelWidth = ws.ws_xpixel;
    size.pixelHeight = ws.ws_ypixel;
  }
  return size;
}

// Several resizes before a call count as one.
bool TakeTerminalResized() {
  if (!resized) return false;
  resized = 0;
  return true;
}

bool TakeTerminalInterrupted() {
  if (!interrupted) return false;
  interrupted = 0;
  return true;
}

bool TakeTerminalResumed() {
  if (!resumed) return false;
  resumed = 0;
  return true;
}

}  // namespace platform::host

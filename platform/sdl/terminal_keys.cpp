/*
 * Turns what a terminal sends on standard input into host key and pointer events.
 * StartTerminalKeys saves the terminal's settings, switches to raw input and, when standard output
 * is a terminal too, sends the queries. PollTerminalKeys then pushes the bytes that have come into
 * the decoder, and Deliver hands each decoded event, answers to the queries included, to the host
 * layer. Polling does nothing until a start has succeeded, and Restore puts the saved settings
 * back at a stop or at exit.
 */
#include "platform/sdl/terminal_keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/host/host_input.h"
#include "platform/host/terminal.h"
#include "platform/host/terminal_graphics.h"
#include "platform/host/terminal_mouse.h"
#include "platform/host/terminal_output.h"
#include "platform/host/terminal_session.h"
#include "platform/options.h"
#include "platform/sdl/terminal_key_decoder.h"
#include "platform/timer.h"

namespace platform::sdl {
namespace {

// Every motion (1003) in SGR form (1006), in pixels where offered (1016).
constexpr const char* kMouseOn = "\x1b[?1003h\x1b[?1006h\x1b[?1016h";
constexpr const char* kMouseOff = "\x1b[?1016l\x1b[?1006l\x1b[?1003l";
// Device attributes (do sixels come?), the cell size in pixels, and
// whether mouse reports come in pixels.
constexpr const char* kQueries = "\x1b[c\x1b[16t\x1b[?1016$p";

// Set only once the raw settings are in force, so that saved holds the terminal's own settings
// whenever this is true.
bool active = false;
termios saved{};
TerminalKeyDecoder decoder;

// Reached from StopTerminalKeys and again from atexit: clearing the flag makes the second call
// leave the terminal alone.
void Restore() {
  if (active) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  active = false;
}

void HostTap(host::KeyCode key, bool down) { host::HostKey(key.make, key.extended, down); }

// The event carries no release, so both edges are made here, with the modifiers around the key:
// Ctrl+Shift+A gives Ctrl, Shift, A down, then A, Shift, Ctrl up.
void Tap(const TerminalEvent& event) {
  constexpr host::KeyCode kShift{0x2A, false}, kCtrl{0x1D, false}, kAlt{0x38, false};
  if (event.ctrl) HostTap(kCtrl, true);
  if (event.alt) HostTap(kAlt, true);
  if (event.shift) HostTap(kShift, true);
  HostTap(event.key, true);
  HostTap(event.key, false);
  if (event.shift) HostTap(kShift, false);
  if (event.alt) HostTap(kAlt, false);
  if (event.ctrl) HostTap(kCtrl, false);
}

void Deliver(const TerminalEvent& event) {
  switch (event.kind) {
    case TerminalEvent::Kind::Key: Tap(event); break;
    case TerminalEvent::Kind::Pointer:
      host::TerminalPointer(event.x, event.y, event.inPixels, event.buttons);
      break;
    case TerminalEvent::Kind::SixelsOffered: host::TerminalOffersSixels(); break;
    case TerminalEvent::Kind::CellPixels: host::TerminalCellPixels(event.x, event.y); break;
  }
}

}  // namespace

bool StartTerminalKeys() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return false;
  if (!decoder.Open(std::getenv("TERM"))) return false;
  termios raw = saved;
  // Bytes as typed: no line editing, no echo, Enter as CR; Ctrl+C and
  // Ctrl+Z keep their signals.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IXON));
  // With VMIN and VTIME both 0, read returns at once even when no byte has come, so polling never
  // blocks.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return false;
  active = true;
  std::atexit(Restore);
  host::TerminalInPlaceOfWindow();
  if (isatty(STDOUT_FILENO)) {
    host::BeginTerminalSession();
    host::SetTerminalRawInput(saved, raw);
    if (ActiveOptions().mousePresent) host::AddTerminalModes(kMouseOn, kMouseOff);
    // The answers arrive on standard input like typed bytes, so echo must already be off or they
    // would show on the screen.
    host::TerminalSend(kQueries);
  }
  return true;
}

void PollTerminalKeys() {
  if (!active) return;
  uint64_t now = NowMicros();
  char buffer[4096];
  ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  // Without new bytes the loop below still runs, since a waiting Esc becomes a key by the passing
  // of time alone.
  if (n > 0) decoder.Push(std::string_view(buffer, static_cast<size_t>(n)), now);
  TerminalEvent event;
  while (decoder.Next(event, now)) Deliver(event);
}

void WaitTerminalKeys(uint64_t micros) {
  // Rounded up, so that a wait of 1 microsecond becomes 1 ms and not 0, which would have the
  // caller spin until the time is reached.
  const int milliseconds = static_cast<int>((micros + 999) / 1000);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // While inactive, poll gets no descriptor and is a plain sleep.
  poll(active ? &input : nullptr, active ? 1 : 0, milliseconds);
}

uint64_t TerminalKeysDue() { return decoder.LoneEscapeDue(); }

void StopTerminalKeys() { Restore(); }

}  // namespace platform::sdl

#include "platform/sdl/terminal_keys.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/host/host_input.h"
#include "platform/host/scan_codes.h"

namespace platform::sdl {
namespace {

bool active = false;
termios saved{};
std::string pending;

void Restore() {
  if (active) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  active = false;
}

void OnSignal(int signal) {
  Restore();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Tap(host::KeyCode key, bool shift = false) {
  if (shift) host::HostKey(0x2A, false, true);
  host::HostKey(key.make, key.extended, true);
  host::HostKey(key.make, key.extended, false);
  if (shift) host::HostKey(0x2A, false, false);
}

// Takes one key off the front of pending; false when more bytes are needed.
bool TakeKey() {
  unsigned char c = static_cast<unsigned char>(pending[0]);
  if (c == 0x1B) {
    if (pending.size() >= 3 && pending[1] == '[') {
      static constexpr struct { char code; uint8_t make; } kArrows[] = {
          {'A', 0x48}, {'B', 0x50}, {'C', 0x4D}, {'D', 0x4B}, {'H', 0x47}, {'F', 0x4F}};
      for (auto arrow : kArrows)
        if (pending[2] == arrow.code) {
          Tap(host::KeyCode{arrow.make, true});
          pending.erase(0, 3);
          return true;
        }
      size_t end = pending.find('~', 2);
      if (end == std::string::npos) return pending.size() < 6 ? false : (pending.erase(0, 1), true);
      int number = std::atoi(pending.substr(2, end - 2).c_str());
      static constexpr struct { int number; uint8_t make; } kTilde[] = {
          {2, 0x52}, {3, 0x53}, {5, 0x49}, {6, 0x51}, {1, 0x47}, {4, 0x4F}};
      for (auto k : kTilde)
        if (k.number == number) Tap(host::KeyCode{k.make, true});
      pending.erase(0, end + 1);
      return true;
    }
    if (pending.size() >= 2 && pending[1] != '[') {
      Tap(host::KeyCode{0x01, false});
      pending.erase(0, 1);
      return true;
    }
    return false;
  }
  pending.erase(0, 1);
  if (c == '\r' || c == '\n') {
    Tap(host::KeyCode{0x1C, false});
  } else if (c == 0x7F || c == 8) {
    Tap(host::KeyCode{0x0E, false});
  } else {
    host::KeyCode key;
    bool shift = false;
    if (host::KeyForCharacter(static_cast<char>(c), key, shift)) Tap(key, shift);
  }
  return true;
}

}  // namespace

bool StartTerminalKeys() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return false;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return false;
  active = true;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::atexit(Restore);
  return true;
}

void PollTerminalKeys() {
  if (!active) return;
  char buffer[64];
  ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) pending.append(buffer, static_cast<size_t>(n));
  bool lone = n <= 0 && pending == "\x1b";   // nothing followed: Esc by itself
  if (lone) {
    Tap(host::KeyCode{0x01, false});
    pending.clear();
  }
  while (!pending.empty() && TakeKey()) {
  }
}

void StopTerminalKeys() { Restore(); }

}  // namespace platform::sdl

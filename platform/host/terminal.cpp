#include "platform/host/terminal.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/host/console_state.h"
#include "platform/timer.h"

namespace platform::host {
namespace {

bool tty = false;
bool started = false;
bool dirty = false;
bool midLine = false;   // plain output: the last line is not ended yet
bool everDrawn = false;
uint64_t lastRefresh = 0;
std::array<Cell, kConsoleColumns * kConsoleRows> shown{};
bool rowShown[kConsoleRows] = {};

// DOS colour numbers run blue, green, red; ANSI numbers red, green, blue.
int AnsiColour(int dos) { return ((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2); }

void AppendAttribute(std::string& out, uint8_t attribute) {
  int fg = attribute & 0x0F;
  int bg = (attribute >> 4) & 0x07;
  out += "\x1b[0;";
  out += std::to_string((fg & 8 ? 90 : 30) + AnsiColour(fg & 7));
  out += ';';
  out += std::to_string(40 + AnsiColour(bg));
  out += 'm';
}

void DrawRow(std::string& out, int row) {
  out += "\x1b[" + std::to_string(row) + ";1H";
  int last = -1;
  for (int col = 1; col <= kConsoleColumns; ++col) {
    const Cell& cell = CellAt(col, row);
    if (cell.attribute != last) {
      AppendAttribute(out, cell.attribute);
      last = cell.attribute;
    }
    char c = static_cast<char>(cell.character);
    out += Cp437ToUtf8(std::string_view(&c, 1));
  }
  out += "\x1b[0m";
}

}  // namespace

void TerminalStart() {
  tty = isatty(STDOUT_FILENO) == 1;
  started = true;
}

bool TerminalIsTty() { return tty; }

void TerminalTeletype(std::string_view utf8) {
  if (!started || tty || utf8.empty()) return;
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
  midLine = utf8.back() != '\n';
}

void TerminalBreakLine() {
  if (!started || tty || !midLine) return;
  std::fputc('\n', stdout);
  std::fflush(stdout);
  midLine = false;
}

void TerminalMarkDirty() { dirty = true; }

void TerminalRefresh() {
  if (!started || !tty || !dirty) return;
  uint64_t now = NowMicros();
  if (everDrawn && lastRefresh != 0 && now - lastRefresh < 30000) return;
  lastRefresh = now;
  dirty = false;
  std::string out;
  if (!everDrawn) {
    out += "\x1b[2J";
    everDrawn = true;
  }
  out += "\x1b[?25l";
  for (int row = 1; row <= kConsoleRows; ++row) {
    bool same = rowShown[row - 1];
    for (int col = 1; same && col <= kConsoleColumns; ++col) {
      const Cell& a = CellAt(col, row);
      const Cell& b = shown[(row - 1) * kConsoleColumns + col - 1];
      same = a.character == b.character && a.attribute == b.attribute;
    }
    if (same) continue;
    DrawRow(out, row);
    for (int col = 1; col <= kConsoleColumns; ++col)
      shown[(row - 1) * kConsoleColumns + col - 1] = CellAt(col, row);
    rowShown[row - 1] = true;
  }
  out += "\x1b[" + std::to_string(console.cursorRow) + ";" +
         std::to_string(console.cursorColumn) + "H";
  if (console.cursorVisible) out += "\x1b[?25h";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void TerminalFinish() {
  if (!started) return;
  if (tty) {
    if (dirty) {
      lastRefresh = 0;
      TerminalRefresh();
    }
    std::string out = "\x1b[0m\x1b[?25h";
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  std::fflush(stdout);
  started = false;
}

}  // namespace platform::host

/*
 * Mirrors the console on standard output, in one of two ways chosen by TerminalStart. On a
 * terminal, TerminalRefresh compares the text screen with the cells last sent and redraws the rows
 * that differ, or hands over to the picture code while a graphics mode is on; TerminalRefreshDue
 * tells the caller when to come back. Elsewhere TerminalTeletype writes plain text as it comes.
 * TerminalInPlaceOfWindow has to be called before TerminalStart, which reads its flag, and
 * TerminalFinish prints the last text screen.
 */
#include "platform/host/terminal.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/host/console_state.h"
#include "platform/host/host_input.h"
#include "platform/host/terminal_graphics.h"
#include "platform/host/terminal_output.h"
#include "platform/host/terminal_session.h"
#include "platform/host/video_state.h"
#include "platform/options.h"
#include "platform/timer.h"

namespace platform::host {
namespace {

constexpr uint64_t kTextRefreshMicros = 30000;
// A slow line is offered the rest of the output this often.
constexpr uint64_t kOutputRetryMicros = 5000;
constexpr const char* kNoPictures =
    "taviron4: the pictures need a window or a graphics terminal; Esc quits.";

bool tty = false;
bool started = false;
uint64_t textShown = 0;   // the text screen's change count the terminal shows
bool midLine = false;   // plain output: the last line is not ended yet
bool inPlaceOfWindow = false;
bool picturesWanted = false;
bool graphicsShown = false;
bool noticeShown = false;
// Makes the next draw wipe the terminal and send everything again; set whenever the cells in shown
// may no longer match it.
bool clearNeeded = true;
bool everDrawn = false;
uint64_t lastRefresh = 0;
TerminalSize size;
int firstRow = 1;   // the text screen's row at the terminal's top
// The cells last sent, by row and column of the text screen. A row counts only while its rowShown
// flag is set.
std::array<Cell, kConsoleColumns * kConsoleRows> shown{};
bool rowShown[kConsoleRows] = {};

// DOS colour numbers run blue, green, red; ANSI numbers red, green, blue.
int AnsiColour(int dos) { return ((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2); }

// Bit 7 of the attribute is left out, and foregrounds 8 to 15 take the bright codes from 90 up.
// Attribute 0x1F, for instance, has foreground 15 and background 1, which gives 0;97;44.
void AppendAttribute(std::string& out, uint8_t attribute) {
  int fg = attribute & 0x0F;
  int bg = (attribute >> 4) & 0x07;
  out += "\x1b[0;";
  out += std::to_string((fg & 8 ? 90 : 30) + AnsiColour(fg & 7));
  out += ';';
  out += std::to_string(40 + AnsiColour(bg));
  out += 'm';
}

// The row's cells from column 1 up to, not including, column `end`.
void AppendCells(std::string& out, int row, int end) {
  // No attribute equals -1, so the first cell sets its colours; after that they are sent just
  // where they change.
  int last = -1;
  for (int col = 1; col < end; ++col) {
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

// Rows and columns count from 1, the shown array from 0. Without the flag the stored cells say
// nothing about the terminal, so the row counts as not drawn.
bool RowDrawn(int row) {
  if (!rowShown[row - 1]) return false;
  for (int col = 1; col <= kConsoleColumns; ++col) {
    const Cell& a = CellAt(col, row);
    const Cell& b = shown[(row - 1) * kConsoleColumns + col - 1];
    if (a.character != b.character || a.attribute != b.attribute) return false;
  }
  return true;
}

// Rows the terminal shows of the text screen; the cursor's row among them.
int VisibleRows() { return std::clamp(size.rows, 1, kConsoleRows); }

// Moves the visible part no further than the cursor needs. On a terminal of 10 rows with firstRow
// 1, a cursor in row 18 gives first = 18 - 10 + 1 = 9, so rows 9 to 18 are shown.
void FollowCursor() {
  int visible = VisibleRows();
  int first = firstRow;
  if (console.cursorRow < first) first = console.cursorRow;
  if (console.cursorRow > first + visible - 1) first = console.cursorRow - visible + 1;
  first = std::clamp(first, 1, kConsoleRows - visible + 1);
  // Every row changes its place on the terminal, so comparing with the old cells would no longer
  // hold.
  if (first != firstRow) clearNeeded = true;
  firstRow = first;
}

bool TextWaiting() { return video.textChanges != textShown || clearNeeded; }

void RefreshText() {
  if (!TextWaiting()) return;
  uint64_t now = NowMicros();
  // Changes that come faster than the pace stay waiting, since textShown is not yet updated. The
  // first draw and a wipe do not wait.
  if (everDrawn && !clearNeeded && now - lastRefresh < kTextRefreshMicros) return;
  lastRefresh = now;
  everDrawn = true;
  textShown = video.textChanges;
  // Has to run before clearNeeded is tested, because scrolling sets it.
  FollowCursor();
  std::string out;
  if (clearNeeded) {
    out += "\x1b[0m\x1b[2J";
    std::fill(std::begin(rowShown), std::end(rowShown), false);
    clearNeeded = false;
  }
  // The cursor is hidden while rows are drawn and comes back, if the console shows it, once it
  // stands in its place.
  out += "\x1b[?25l";
  for (int row = firstRow; row < firstRow + VisibleRows(); ++row) {
    if (RowDrawn(row)) continue;
    out += "\x1b[" + std::to_string(row - firstRow + 1) + ";1H";
    AppendCells(out, row, kConsoleColumns + 1);
    for (int col = 1; col <= kConsoleColumns; ++col)
      shown[(row - 1) * kConsoleColumns + col - 1] = CellAt(col, row);
    rowShown[row - 1] = true;
  }
  out += "\x1b[" + std::to_string(console.cursorRow - firstRow + 1) + ";" +
         std::to_string(console.cursorColumn) + "H";
  if (console.cursorVisible) out += "\x1b[?25h";
  TerminalSend(out);
}

// Pictures switched off: the last text frame stays, with one line below it.
void ShowNotice() {
  if (noticeShown) return;
  noticeShown = true;
  // The line goes right below the text screen, or on the terminal's last row when there is no room
  // below.
  int row = std::min(size.rows, kConsoleRows + 1);
  TerminalSend("\x1b[?25l\x1b[" + std::to_string(row) + ";1H\x1b[0;1m" + kNoPictures +
               "\x1b[0m\x1b[K");
}

void RefreshGraphics() {
  if (ActiveTerminalPictures() == TerminalPictures::Off) {
    RefreshText();
    ShowNotice();
    return;
  }
  // Kept before the flag is reset. Even if the pace holds the picture back now,
  // RefreshTerminalGraphics has by then forgotten the old one, so the next picture is drawn in
  // full.
  bool all = clearNeeded;
  if (clearNeeded) TerminalSend("\x1b[0m\x1b[?25l\x1b[2J");
  clearNeeded = false;
  RefreshTerminalGraphics(all, NowMicros());
}

// A space on a coloured background can be seen, so it does not count as blank.
bool RowBlank(int row) {
  for (int col = 1; col <= kConsoleColumns; ++col) {
    const Cell& cell = CellAt(col, row);
    if (cell.character != ' ' || (cell.attribute & 0x70) != 0) return false;
  }
  return true;
}

// The column of the last visible cell, or 0 for a blank row.
int RowLength(int row) {
  int end = kConsoleColumns;
  while (end > 0 && CellAt(end, row).character == ' ' && (CellAt(end, row).attribute & 0x70) == 0)
    --end;
  return end;
}

// The text screen as lines in the normal screen, where the terminal
// scrolls them as it needs: no row is lost whatever its height, and the
// cursor ends where the console's cursor is.
std::string FinalScreen() {
  // The output ends at the cursor's row or at the lowest row below it that has something visible.
  int last = console.cursorRow;
  for (int row = kConsoleRows; row > last; --row)
    if (!RowBlank(row)) {
      last = row;
      break;
    }
  std::string out;
  for (int row = 1; row <= last; ++row) {
    int end = RowLength(row);
    // The cursor may stand beyond the text: with 5 visible columns and the cursor in column 10,
    // cells up to column 9 are written.
    if (row == console.cursorRow) end = std::max(end, console.cursorColumn - 1);
    AppendCells(out, row, end + 1);
    if (row < last) out += "\r\n";
  }
  if (console.cursorRow == last) {
    out += '\r';
    // Column 1 needs no move, and terminals take a count of 0 as 1, so nothing is sent for it.
    if (console.cursorColumn > 1) out += "\x1b[" + std::to_string(console.cursorColumn - 1) + 'C';
  } else {
    out += "\r\n";
  }
  return out;
}

}  // namespace

void TerminalStart() {
  tty = isatty(STDOUT_FILENO) == 1;
  started = true;
  if (!tty) return;
  const Options& options = ActiveOptions();
  // A headless run shows pictures when a mode was given in the options; a missing window asks for
  // them by itself.
  picturesWanted = inPlaceOfWindow || (options.headless && !options.termGraphics.empty());
  BeginTerminalSession();
  size = QueryTerminalSize();
  if (picturesWanted) StartTerminalGraphics(options.termGraphics, size);
}

void TerminalInPlaceOfWindow() { inPlaceOfWindow = true; }

bool TerminalIsTty() { return tty; }

// On a terminal this does nothing, as TerminalRefresh draws the same text from the screen's cells.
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

void TerminalRefresh() {
  if (!started || !tty) return;
  if (TakeTerminalInterrupted()) HostQuit();
  // After a stop the terminal may show anything, so queued output is dropped and the screen drawn
  // afresh.
  if (TakeTerminalResumed()) {
    TerminalOutputDiscard();
    clearNeeded = true;
    noticeShown = false;
  }
  if (TakeTerminalResized()) {
    size = QueryTerminalSize();
    if (picturesWanted) ResizeTerminalGraphics(size);
    clearNeeded = true;
    noticeShown = false;
  }
  TerminalOutputPending();
  bool graphics = picturesWanted && video.graphics;
  if (graphics != graphicsShown) {
    if (graphicsShown) LeaveTerminalGraphics();
    graphicsShown = graphics;
    noticeShown = false;
    // Text and pictures replace each other whole, hence the wipe; with pictures off the text is to
    // stay in view.
    if (ActiveTerminalPictures() != TerminalPictures::Off) clearNeeded = true;
  }
  if (graphics)
    RefreshGraphics();
  else
    RefreshText();
}

// Follows the same choices as TerminalRefresh, in the same order, so the two must be changed
// together. A caller that sleeps until this time would otherwise wake too late or for nothing.
uint64_t TerminalRefreshDue(uint64_t now) {
  if (!started || !tty) return UINT64_MAX;
  if (TerminalOutputPending()) return now + kOutputRetryMicros;
  const bool graphics = picturesWanted && video.graphics;
  if (graphics != graphicsShown) return now;
  if (graphics && ActiveTerminalPictures() != TerminalPictures::Off)
    return clearNeeded ? now : TerminalGraphicsDue();
  // Also reached in a graphics mode with pictures off, where RefreshText does the drawing.
  if (!TextWaiting()) return UINT64_MAX;
  // With the last refresh at 100000 the next is due at 130000; the result may already lie in the
  // past.
  return everDrawn && !clearNeeded ? lastRefresh + kTextRefreshMicros : now;
}

void TerminalFinish() {
  if (!started) return;
  if (tty) {
    if (graphicsShown) LeaveTerminalGraphics();
    // The session must end first, since the final screen is meant for the normal screen and is
    // written straight to standard output.
    EndTerminalSession();
    std::string out = FinalScreen();
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  std::fflush(stdout);
  // A second call, and teletype output that comes later, then does nothing.
  started = false;
}

}  // namespace platform::host

/*
 * Keeps a text screen as an array of character and attribute cells, with a window that bounds
 * writing, wrapping and scrolling. Written text goes byte by byte into the cells at the cursor,
 * while a UTF-8 copy is gathered and handed to the terminal in one call. Cursor and window are
 * held in absolute, 1-based coordinates; ConsoleGotoXY, ConsoleWhereX and ConsoleWhereY convert to
 * and from window-relative ones, whereas ConsolePutCell and ConsoleGetCell take screen positions.
 */
#include "platform/console.h"

#include <algorithm>
#include <array>

#include "platform/host/console_state.h"
#include "platform/host/terminal.h"
#include "platform/host/video_state.h"

namespace platform {
namespace {

using host::console;

void ScrollWindowUp() {
  // Goes from the top down, so that a row is copied before it is overwritten; in a one-row window
  // nothing is copied and the row is just blanked.
  for (int row = console.top; row < console.bottom; ++row)
    for (int col = console.left; col <= console.right; ++col)
      host::CellAt(col, row) = host::CellAt(col, row + 1);
  for (int col = console.left; col <= console.right; ++col)
    host::CellAt(col, console.bottom) = Cell{' ', console.attribute};
}

void LineFeed() {
  if (console.cursorRow < console.bottom) {
    ++console.cursorRow;
  } else {
    ScrollWindowUp();
  }
}

// Writes one character at the cursor; echo receives what a line-oriented
// reader of standard output should see of it.
void PutCharacter(uint8_t c, std::string& echo) {
  switch (c) {
    // A carriage return adds nothing to the echo; the line feed alone ends the line there.
    case '\r': console.cursorColumn = console.left; return;
    // Moves down without touching the column, so a fresh line needs a carriage return as well,
    // which ConsoleWriteLine sends.
    case '\n':
      LineFeed();
      echo += '\n';
      return;
    case 8:
      if (console.cursorColumn > console.left) --console.cursorColumn;
      return;
    case 7: return;
    default: break;
  }
  host::CellAt(console.cursorColumn, console.cursorRow) = Cell{c, console.attribute};
  char byte = static_cast<char>(c);
  echo += Cp437ToUtf8(std::string_view(&byte, 1));
  // The wrap comes at once, not with the next character: filling the window's bottom right cell
  // already scrolls it.
  if (++console.cursorColumn > console.right) {
    console.cursorColumn = console.left;
    LineFeed();
    echo += '\n';
  }
}

}  // namespace

void ConsoleTextColour(uint8_t colour) {
  // Mask 0x70 keeps the background and drops bit 7: colour 12 on 0x17 gives 0x1C.
  console.attribute = static_cast<uint8_t>((console.attribute & 0x70) | (colour & 0x0F));
}
void ConsoleTextBackground(uint8_t colour) {
  // Background 1 on 0x07 gives 0x17; bit 7 is cleared here too.
  console.attribute = static_cast<uint8_t>((console.attribute & 0x0F) | ((colour & 0x07) << 4));
}
void ConsoleTextAttribute(uint8_t attribute) { console.attribute = attribute; }
uint8_t ConsoleAttribute() { return console.attribute; }

void ConsoleClear() {
  for (int row = console.top; row <= console.bottom; ++row)
    for (int col = console.left; col <= console.right; ++col)
      host::CellAt(col, row) = Cell{' ', console.attribute};
  console.cursorColumn = console.left;
  console.cursorRow = console.top;
  host::TerminalBreakLine();
  host::MarkTextChanged();
}

void ConsoleWindow(int left, int top, int right, int bottom) {
  // A window that is off the screen or inverted is ignored and the old one stays; the loops over
  // the window rely on this, as CellAt checks no bounds.
  if (left < 1 || top < 1 || right > kConsoleColumns || bottom > kConsoleRows ||
      left > right || top > bottom)
    return;
  console.left = left;
  console.top = top;
  console.right = right;
  console.bottom = bottom;
  console.cursorColumn = left;
  console.cursorRow = top;
  host::TerminalBreakLine();
}

void ConsoleGotoXY(int column, int row) {
  // In a window whose left is 10, column 1 becomes 10; a target outside the window leaves the
  // cursor where it was.
  int col = console.left + column - 1;
  int line = console.top + row - 1;
  if (col < console.left || col > console.right || line < console.top || line > console.bottom)
    return;
  console.cursorColumn = col;
  console.cursorRow = line;
  host::TerminalBreakLine();
  host::MarkTextChanged();
}

int ConsoleWhereX() { return console.cursorColumn - console.left + 1; }
int ConsoleWhereY() { return console.cursorRow - console.top + 1; }

void ConsoleClearToEndOfLine() {
  for (int col = console.cursorColumn; col <= console.right; ++col)
    host::CellAt(col, console.cursorRow) = Cell{' ', console.attribute};
  host::MarkTextChanged();
}

void ConsoleWrite(std::string_view text) {
  std::string echo;
  for (char c : text) PutCharacter(static_cast<uint8_t>(c), echo);
  host::TerminalTeletype(echo);
  host::MarkTextChanged();
}

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\r\n");
}

void ConsolePutCell(int column, int row, Cell cell) {
  if (column < 1 || column > kConsoleColumns || row < 1 || row > kConsoleRows) return;
  host::CellAt(column, row) = cell;
  host::MarkTextChanged();
}

Cell ConsoleGetCell(int column, int row) {
  if (column < 1 || column > kConsoleColumns || row < 1 || row > kConsoleRows) return Cell{};
  return host::CellAt(column, row);
}

int ConsoleCursorColumn() { return console.cursorColumn; }
int ConsoleCursorRow() { return console.cursorRow; }
bool ConsoleCursorVisible() { return console.cursorVisible; }

std::string ConsoleText() {
  std::string out;
  for (int row = 1; row <= kConsoleRows; ++row) {
    std::string line;
    for (int col = 1; col <= kConsoleColumns; ++col)
      line.push_back(static_cast<char>(host::CellAt(col, row).character));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += Cp437ToUtf8(line);
    out += '\n';
  }
  return out;
}

}  // namespace platform

namespace platform::host {

ConsoleState console;

Cell& CellAt(int column, int row) {
  // Rows lie one after another; the caller must keep both numbers within the screen.
  return console.cells[(row - 1) * kConsoleColumns + (column - 1)];
}

void ResetConsole() {
  console.cells.fill(Cell{' ', 0x07});
  console.attribute = 0x07;
  console.left = 1;
  console.top = 1;
  console.right = kConsoleColumns;
  console.bottom = kConsoleRows;
  console.cursorColumn = 1;
  console.cursorRow = 1;
  console.cursorVisible = true;
  MarkTextChanged();
}

}  // namespace platform::host

// The 80 x 25 text console: a cell model with attributes, a cursor and a
// text window, as the DOS text screen. Texts are code page 437 bytes with
// the Hungarian letters, shown in UTF-8 through platform/code_page.h.
// Teletype output also goes to standard output (ANSI colours on a
// terminal, plain UTF-8 lines otherwise).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace platform {

constexpr int kConsoleColumns = 80;
constexpr int kConsoleRows = 25;

struct Cell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;   // background << 4 | foreground
};

// Text colours of the CRT unit.
enum Colour : uint8_t {
  kBlack = 0, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta,
  kYellow, kWhite
};

void ConsoleTextColour(uint8_t colour);       // foreground 0..15
void ConsoleTextBackground(uint8_t colour);   // background 0..7
void ConsoleTextAttribute(uint8_t attribute);
uint8_t ConsoleAttribute();

// Clears the current window with the current attribute; cursor to its
// top-left cell.
void ConsoleClear();
// The current window, corners 1-based inclusive; the whole screen is
// (1, 1, 80, 25).
void ConsoleWindow(int left, int top, int right, int bottom);
// Cursor position relative to the current window, 1-based.
void ConsoleGotoXY(int column, int row);
int ConsoleWhereX();
int ConsoleWhereY();
// Clears from the cursor to the end of the line in the window.
void ConsoleClearToEndOfLine();

// Teletype output at the cursor: CR, LF, BS and BEL act as on DOS; the text
// wraps at the window's right edge and scrolls the window at its bottom.
void ConsoleWrite(std::string_view text);
// Writes text, then CR LF.
void ConsoleWriteLine(std::string_view text = {});

// Direct cell access, 1-based screen coordinates, independent of the window.
void ConsolePutCell(int column, int row, Cell cell);
Cell ConsoleGetCell(int column, int row);

// Absolute cursor position on the screen, 1-based.
int ConsoleCursorColumn();
int ConsoleCursorRow();
bool ConsoleCursorVisible();

// The text screen as UTF-8, one line per row, trailing blanks cut.
std::string ConsoleText();

}  // namespace platform

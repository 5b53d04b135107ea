// The text screen's cells, cursor and window, shared by the console service,
// the renderers and the terminal mirror.
#pragma once

#include <array>
#include <cstdint>

#include "platform/console.h"

namespace platform::host {

struct ConsoleState {
  std::array<Cell, kConsoleColumns * kConsoleRows> cells{};
  uint8_t attribute = 0x07;
  int left = 1, top = 1, right = kConsoleColumns, bottom = kConsoleRows;
  int cursorColumn = 1, cursorRow = 1;   // absolute, 1-based
  bool cursorVisible = true;
  uint8_t cursorStart = 6, cursorEnd = 7;
};

// One text screen for the whole host layer; only platform/host includes this header.
extern ConsoleState console;
Cell& CellAt(int column, int row);
// Mode 3 was set: blank screen, light grey, whole-screen window.
void ResetConsole();

}  // namespace platform::host

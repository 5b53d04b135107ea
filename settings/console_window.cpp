/*
 * Draws framed windows by writing single character cells. DrawTextWindow paints in layers, fill,
 * edges, corners, then shadow, and a later layer overwrites an earlier one. Only after that does
 * it set the text attribute and narrow the console window to the inside of the frame.
 */
#include "settings/console_window.h"

#include "platform/console.h"

namespace {

void Put(int column, int row, uint8_t character, uint8_t attribute) {
  platform::ConsolePutCell(column, row, platform::Cell{character, attribute});
}

// Reads the cell back and changes only its attribute, so the character stays.
void Shade(int column, int row) {
  platform::Cell cell = platform::ConsoleGetCell(column, row);
  cell.attribute = console_window::kShadow;
  platform::ConsolePutCell(column, row, cell);
}

}  // namespace

void DrawTextWindow(int left, int top, int right, int bottom) {
  using namespace console_window;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) Put(column, row, ' ', kFill);
  for (int column = left + 1; column < right; ++column) {
    Put(column, top, 0xC4, kFrame);
    Put(column, bottom, 0xC4, kFrame);
  }
  for (int row = top + 1; row < bottom; ++row) {
    Put(left, row, 0xB3, kFrame);
    Put(right, row, 0xB3, kFrame);
  }
  Put(left, top, 0xDA, kFrame);
  Put(right, top, 0xBF, kFrame);
  Put(left, bottom, 0xC0, kFrame);
  Put(right, bottom, 0xD9, kFrame);
  // The shadow is shifted two columns right and one row down: for corners (10, 5) and (30, 12) it
  // covers columns 12 to 32 of row 13, and columns 31 and 32 of rows 6 to 13.
  for (int column = left + 2; column <= right + 2; ++column) Shade(column, bottom + 1);
  for (int row = top + 1; row <= bottom + 1; ++row) {
    Shade(right + 1, row);
    Shade(right + 2, row);
  }
  platform::ConsoleTextAttribute(kText);
  platform::ConsoleWindow(left + 1, top + 1, right - 1, bottom - 1);
}

void PutConsoleText(int column, int row, std::string_view text, uint8_t attribute) {
  for (char c : text) Put(column++, row, static_cast<uint8_t>(c), attribute);
}

// Where the 640 x 480 screen sits in a terminal, and how a pointer report
// of the terminal (a cell or a pixel) becomes a screen position.
#pragma once

#include "platform/host/terminal_session.h"

namespace platform::host {

struct PictureLayout {
  int column = 1, row = 1;         // top-left cell, 1-based
  int columns = 1, rows = 1;       // cells the picture covers
  int cellWidth = 8, cellHeight = 16;   // pixels of one cell
};

// The pixels of one cell: what the terminal says, else what it answered
// to a query (answerWidth, answerHeight; 0 when it did not), else 8 x 16.
void CellPixels(const TerminalSize& size, int answerWidth, int answerHeight, int& width,
                int& height);

// The largest picture of the screen's proportions that fits, centred.
// Pixel pictures (sixel, kitty) stay within twice the screen's size and off
// the last row, whose use would scroll the terminal.
PictureLayout FitPicture(const TerminalSize& size, int cellWidth, int cellHeight, bool pixels);

// x, y: a 1-based cell, or a 1-based pixel when inPixels; the answer is
// clamped to the screen (0-639, 0-479).
void PointerToScreen(const PictureLayout& layout, int x, int y, bool inPixels, int& screenX,
                     int& screenY);

}  // namespace platform::host

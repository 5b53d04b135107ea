/*
 * Turns a terminal's size into a picture rectangle of whole cells, and a pointer report back into
 * a screen position. CellPixels settles the size of one cell, FitPicture places the picture with
 * it, and PointerToScreen reverses that placement from the same PictureLayout. No state is kept
 * here, so a resized terminal needs a new layout before its reports map correctly.
 */
#include "platform/host/terminal_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/video.h"

namespace platform::host {
namespace {

constexpr double kMostPixelScale = 2.0;

int Clamp(int v, int low, int high) { return std::max(low, std::min(v, high)); }

}  // namespace

void CellPixels(const TerminalSize& size, int answerWidth, int answerHeight, int& width,
                int& height) {
  // Divides by columns and rows, so neither may be zero.
  if (size.pixelWidth > 0 && size.pixelHeight > 0) {
    width = std::max(1, size.pixelWidth / size.columns);
    height = std::max(1, size.pixelHeight / size.rows);
  } else if (answerWidth > 0 && answerHeight > 0) {
    width = answerWidth;
    height = answerHeight;
  } else {
    width = 8;
    height = 16;
  }
}

PictureLayout FitPicture(const TerminalSize& size, int cellWidth, int cellHeight, bool pixels) {
  PictureLayout layout;
  layout.cellWidth = std::max(1, cellWidth);
  layout.cellHeight = std::max(1, cellHeight);
  int columns = std::max(1, size.columns);
  int rows = std::max(1, pixels && size.rows > 1 ? size.rows - 1 : size.rows);
  double areaWidth = double(columns) * layout.cellWidth;
  double areaHeight = double(rows) * layout.cellHeight;
  double scale = std::min(areaWidth / kScreenWidth, areaHeight / kScreenHeight);
  if (pixels) scale = std::min(scale, kMostPixelScale);
  // The 1e-9 saves a cell when rounding lands just under a whole number. 80 x 24 cells of 8 x 16
  // with pixels: 23 rows give a scale of 368 / 480, so 61 columns (490.67 / 8) and 23 rows.
  layout.columns = Clamp(int(std::floor(kScreenWidth * scale / layout.cellWidth + 1e-9)), 1, columns);
  layout.rows = Clamp(int(std::floor(kScreenHeight * scale / layout.cellHeight + 1e-9)), 1, rows);
  // An odd spare cell goes to the right or bottom: 19 spare columns put the picture at column 10.
  layout.column = 1 + (size.columns - layout.columns) / 2;
  layout.row = 1 + (rows - layout.rows) / 2;
  return layout;
}

void PointerToScreen(const PictureLayout& layout, int x, int y, bool inPixels, int& screenX,
                     int& screenY) {
  double fx, fy;   // position within the picture, 0 to 1
  if (inPixels) {
    double left = double(layout.column - 1) * layout.cellWidth;
    double top = double(layout.row - 1) * layout.cellHeight;
    fx = (x - 1 - left) / (double(layout.columns) * layout.cellWidth);
    fy = (y - 1 - top) / (double(layout.rows) * layout.cellHeight);
  } else {
    // The middle of the cell: a cell stands for the pixels it shows.
    fx = (x - layout.column + 0.5) / layout.columns;
    fy = (y - layout.row + 0.5) / layout.rows;
  }
  // A pointer beside the picture gives a fraction outside 0 to 1, which ends up on the nearest
  // edge.
  screenX = Clamp(int(std::floor(fx * kScreenWidth)), 0, kScreenWidth - 1);
  screenY = Clamp(int(std::floor(fy * kScreenHeight)), 0, kScreenHeight - 1);
}

}  // namespace platform::host

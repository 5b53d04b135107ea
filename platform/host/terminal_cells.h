// A picture made of coloured character cells, and the escapes that change
// what the terminal shows into it, touching only the cells that differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::host {

enum class ColourDepth { Direct, Indexed256, Indexed16 };

struct SymbolCell {
  uint32_t character = ' ';   // a Unicode code point
  uint32_t foreground = 0;    // 0xRRGGBB, or a palette index
  uint32_t background = 0;
  bool operator==(const SymbolCell&) const = default;
};

struct SymbolFrame {
  int columns = 0, rows = 0;
  std::vector<SymbolCell> cells;   // row by row
  bool operator==(const SymbolFrame&) const = default;
};

// Appends the escapes that turn `shown` into `next` on the terminal, with
// the frame's top-left cell at (column, row), 1-based. A `shown` of another
// size counts as nothing shown: every cell is drawn.
void AppendChangedCells(std::string& out, const SymbolFrame& shown, const SymbolFrame& next,
                        int column, int row, ColourDepth depth);

}  // namespace platform::host

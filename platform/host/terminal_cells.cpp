/*
 * Writes the escapes that turn one frame of coloured cells into another. AppendChangedCells walks
 * each row, gathers changed cells into runs, moves the cursor to the start of a run and sends its
 * characters, with colours from AppendColour where they differ from those in force.
 */
#include "platform/host/terminal_cells.h"

#include "platform/code_page.h"

namespace platform::host {
namespace {

// Unchanged cells shorter than this between two changes are drawn again:
// cheaper than a cursor move.
constexpr int kShortGap = 4;

// Gives just the parameters, so the caller can join foreground and background in one escape.
// Direct 0xFF8000 becomes 38;2;255;128;0 as a foreground; index 12 of 16 becomes 90 + 4 = 94, or
// 104 as a background.
void AppendColour(std::string& out, bool foreground, uint32_t colour, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::Direct:
      out += foreground ? "38;2;" : "48;2;";
      out += std::to_string((colour >> 16) & 0xFF) + ';' + std::to_string((colour >> 8) & 0xFF) +
             ';' + std::to_string(colour & 0xFF);
      break;
    case ColourDepth::Indexed256:
      out += foreground ? "38;5;" : "48;5;";
      out += std::to_string(colour & 0xFF);
      break;
    case ColourDepth::Indexed16: {
      int index = static_cast<int>(colour & 0x0F);
      int base = (foreground ? 30 : 40) + (index >= 8 ? 60 : 0);
      out += std::to_string(base + (index & 7));
      break;
    }
  }
}

}  // namespace

void AppendChangedCells(std::string& out, const SymbolFrame& shown, const SymbolFrame& next,
                        int column, int row, ColourDepth depth) {
  // When the sizes differ, changed answers true without looking into shown.cells, whose indices
  // would not fit.
  bool all = shown.columns != next.columns || shown.rows != next.rows;
  bool colourKnown = false;
  // The colours last sent. They stay in force across cursor moves and rows, so they are not reset
  // for each run.
  SymbolCell pen;
  for (int y = 0; y < next.rows; ++y) {
    const SymbolCell* line = &next.cells[static_cast<size_t>(y) * next.columns];
    auto changed = [&](int x) {
      return all || !(shown.cells[static_cast<size_t>(y) * next.columns + x] == line[x]);
    };
    int x = 0;
    while (x < next.columns) {
      if (!changed(x)) {
        ++x;
        continue;
      }
      out += "\x1b[" + std::to_string(row + y) + ';' + std::to_string(column + x) + 'H';
      int end = x;   // one past the last cell to draw
      // With changes at 2 and 5, the gap of two is bridged; the scan stops after cells 6 to 9, and
      // the step back leaves cells 2 to 5 to draw.
      for (int gap = 0; end < next.columns && gap < kShortGap; ++end)
        gap = changed(end) ? 0 : gap + 1;
      while (end > x && !changed(end - 1)) --end;
      for (; x < end; ++x) {
        const SymbolCell& cell = line[x];
        bool fg = !colourKnown || cell.foreground != pen.foreground;
        bool bg = !colourKnown || cell.background != pen.background;
        if (fg || bg) {
          out += "\x1b[";
          if (fg) AppendColour(out, true, cell.foreground, depth);
          if (fg && bg) out += ';';
          if (bg) AppendColour(out, false, cell.background, depth);
          out += 'm';
          pen = cell;
          colourKnown = true;
        }
        AppendUtf8(out, cell.character);
      }
    }
  }
  // Equal frames add nothing at all, not even this reset.
  if (colourKnown) out += "\x1b[0m";
}

}  // namespace platform::host

/*
 * Draws the current video or console state into a ScreenImage and helps a viewer redraw only what
 * changed. RenderScreen picks graphics or text by the current mode, and both turn colour-table
 * entries into RGB through DacColour. For a change of colours alone, RecolourRows repaints just
 * the rows that use a changed entry; for two finished pictures, DifferingRows finds the span to
 * update. The cursor functions derive the blink from the clock alone and keep no state.
 */
#include "platform/host/screen_image.h"

#include <algorithm>
#include <cstddef>

#include "platform/host/console_state.h"
#include "platform/host/video_state.h"
#include "platform/timer.h"
#include "platform/video.h"

namespace platform::host {
namespace {

constexpr uint8_t kConsoleFont[256][16] = {
#include "platform/host/console_font.inc"
};

constexpr uint64_t kBlinkMicros = 266000;   // the text cursor's half period

// The colour-table entries the sixteen text attributes point to.
constexpr uint8_t kTextColourEntry[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// An entry is three bytes, red, green and blue, of 6 bits each. Components 63, 32 and 0 expand to
// 255, 129 and 0, which gives 0x00FF8100.
uint32_t DacColour(uint8_t index) {
  const uint8_t* c = &video.dac[index * 3];
  return (uint32_t{Expand6(c[0])} << 16) | (uint32_t{Expand6(c[1])} << 8) | Expand6(c[2]);
}

using ColourValues = std::array<uint32_t, 256>;

ColourValues CurrentColourValues() {
  ColourValues colours;
  for (int i = 0; i < 256; ++i) colours[i] = DacColour(static_cast<uint8_t>(i));
  return colours;
}

// Calls take(x, index) for the pixels of visible row y, left to right;
// lines past the end of the frame buffer show colour 0.
template <typename Take>
void ForEachIndex(int y, Take take) {
  const uint8_t* frame = video.frame.data();
  const size_t frameBytes = video.frame.size();
  // displayStart counts lines, not bytes, so the visible picture can start anywhere in the buffer.
  const size_t line = (size_t{video.displayStart} + y) * kScreenWidth;
  // A row that lies wholly inside the buffer needs no test for each pixel; only a row that crosses
  // or passes the end takes the slower loop.
  if (line + kScreenWidth <= frameBytes) {
    const uint8_t* in = frame + line;
    for (int x = 0; x < kScreenWidth; ++x) take(x, in[x]);
  } else {
    for (int x = 0; x < kScreenWidth; ++x) take(x, line + x < frameBytes ? frame[line + x] : 0);
  }
}

// Writes a full row without a size test, so image must already have the size of the graphics
// screen.
void DrawRow(const ColourValues& colours, int y, ScreenImage& image) {
  uint32_t* out = &image.pixels[static_cast<size_t>(y) * kScreenWidth];
  ForEachIndex(y, [&](int x, uint8_t index) { out[x] = colours[index]; });
}

void RenderGraphics(ScreenImage& image) {
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.pixels.resize(size_t{kScreenWidth} * kScreenHeight);
  // Converted once for the whole picture, so a pixel costs only a lookup.
  const ColourValues colours = CurrentColourValues();
  for (int y = 0; y < kScreenHeight; ++y) DrawRow(colours, y, image);
}

void RenderText(ScreenImage& image, bool showCursor) {
  image.width = kConsoleColumns * 8;
  image.height = kConsoleRows * 16;
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = DacColour(kTextColourEntry[i]);
  for (int row = 0; row < kConsoleRows; ++row)
    for (int col = 0; col < kConsoleColumns; ++col) {
      const Cell& cell = console.cells[row * kConsoleColumns + col];
      // The low four bits choose the text colour and the next three the background; the top bit is
      // not used. Attribute 1Eh gives text colour 14, through entry 62, on background 1.
      uint32_t fg = colours[cell.attribute & 0x0F];
      uint32_t bg = colours[(cell.attribute >> 4) & 0x07];
      for (int line = 0; line < 16; ++line) {
        uint8_t bits = kConsoleFont[cell.character][line];
        uint32_t* out = &image.pixels[static_cast<size_t>(row * 16 + line) * image.width + col * 8];
        // The highest bit of a font byte is the leftmost pixel.
        for (int bit = 0; bit < 8; ++bit) out[bit] = (bits & (0x80 >> bit)) ? fg : bg;
      }
    }
  if (showCursor && TextCursorShownAt(NowMicros())) {
    // The console counts columns and rows from 1, the cell array from 0.
    int col = console.cursorColumn - 1, row = console.cursorRow - 1;
    uint8_t attribute = console.cells[row * kConsoleColumns + col].attribute;
    uint32_t fg = colours[attribute & 0x0F];
    for (int line = console.cursorStart; line <= console.cursorEnd && line < 16; ++line) {
      // Scan lines 6-7 of an 8-line cell sit at 13-14 of a 16-line one.
      int y = row * 16 + line * 2 + 1;
      if (y >= image.height) break;
      for (int bit = 0; bit < 8; ++bit) image.pixels[static_cast<size_t>(y) * image.width + col * 8 + bit] = fg;
    }
  }
}

// The colour table's entries that changed, and the range they lie in.
struct ChangedEntries {
  std::array<uint8_t, 256> changed{};
  // These start values mean that nothing changed, and the first entry found replaces both. highest
  // below 0 is the test for an empty set.
  int lowest = 256, highest = -1;
};

ChangedEntries EntriesChangedSince(const ColourTable& coloursShown) {
  ChangedEntries entries;
  for (int i = 0; i < 256; ++i) {
    const auto at = static_cast<ptrdiff_t>(i * 3);
    if (std::equal(video.dac.begin() + at, video.dac.begin() + at + 3, coloursShown.begin() + at))
      continue;
    entries.changed[i] = 1;
    entries.lowest = std::min(entries.lowest, i);
    entries.highest = std::max(entries.highest, i);
  }
  return entries;
}

// Whether visible row y uses a changed entry: first a test of the range
// that the compiler runs on many pixels at once, then entry by entry.
bool RowUsesChanged(int y, const ChangedEntries& entries) {
  // Needs at least one changed entry, which RecolourRows makes sure of; the empty set's 256 would
  // not fit a byte.
  const auto lowest = static_cast<uint8_t>(entries.lowest);
  const auto span = static_cast<uint8_t>(entries.highest - entries.lowest);
  unsigned inRange = 0;
  // One comparison covers both ends, because an index below lowest wraps round to a large byte.
  // With entries 10 to 20 span is 10: index 15 gives 5 and is inside, index 5 gives 251 and is
  // outside.
  ForEachIndex(y, [&](int, uint8_t index) { inRange |= static_cast<uint8_t>(index - lowest) <= span; });
  if (!inRange) return false;
  unsigned uses = 0;
  // The range may hold unchanged entries too: if only 10 and 20 changed, a row full of 15 passes
  // the first test and is turned down here.
  ForEachIndex(y, [&](int, uint8_t index) { uses |= entries.changed[index]; });
  return uses != 0;
}

}  // namespace

// The span runs from the first to the last differing row and may hold equal rows between: if only
// rows 3 and 7 differ, it is first 3, count 5.
RowSpan DifferingRows(const ScreenImage& next, const ScreenImage& shown) {
  if (next.width != shown.width || next.height != shown.height) return {0, next.height};
  const auto row = [](const ScreenImage& image, int y) {
    return image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width;
  };
  const auto same = [&](int y) { return std::equal(row(next, y), row(next, y + 1), row(shown, y)); };
  int first = 0;
  while (first < next.height && same(first)) ++first;
  if (first == next.height) return {};
  // Needs no lower bound: row first is known to differ, so the search upwards stops there at the
  // latest.
  int last = next.height - 1;
  while (same(last)) --last;
  return {first, last - first + 1};
}

// Returns a copy, which a viewer can keep and hand to RecolourRows as the colours it showed.
ColourTable CurrentColours() { return video.dac; }

// Works only while the frame buffer and the display start are as they were when image was drawn,
// since rows without a changed colour are left alone. The span may include such rows: redrawing 10
// and 20 answers first 10, count 11. It is empty when no visible row uses a changed colour.
RowSpan RecolourRows(ScreenImage& image, const ColourTable& coloursShown) {
  const ChangedEntries entries = EntriesChangedSince(coloursShown);
  if (entries.highest < 0) return {};
  const ColourValues colours = CurrentColourValues();
  int first = -1, last = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    if (!RowUsesChanged(y, entries)) continue;
    DrawRow(colours, y, image);
    if (first < 0) first = y;
    last = y;
  }
  return first < 0 ? RowSpan{} : RowSpan{first, last - first + 1};
}

// The mode is part of the comparison, so a switch between text and graphics counts as a change
// even if no counter moved.
ScreenChanges CurrentScreenChanges() {
  return ScreenChanges{video.pictureChanges, video.colourChanges, video.textChanges,
                       video.graphics};
}

bool TextCursorBlinks() { return !video.graphics && console.cursorVisible; }

// Shown in even half periods: on from 0 to 265999 microseconds, off from 266000 to 531999, and so
// on.
bool TextCursorShownAt(uint64_t now) { return TextCursorBlinks() && (now / kBlinkMicros) % 2 == 0; }

// The answer is later than now even exactly on a change: 266000 gives 532000, so a caller that
// sleeps until then does not spin.
uint64_t NextCursorBlinkMicros(uint64_t now) { return (now / kBlinkMicros + 1) * kBlinkMicros; }

// Both ways set the image's size and fill all its pixels, so the same image can be reused across a
// change of mode.
void RenderScreen(ScreenImage& image, bool showCursor) {
  if (video.graphics)
    RenderGraphics(image);
  else
    RenderText(image, showCursor);
}

}  // namespace platform::host

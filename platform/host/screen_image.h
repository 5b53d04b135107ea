// The picture the monitor would show: the visible frame-buffer lines
// through the colour table, or the text screen drawn with an 8 x 16 font.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform::host {

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;   // 0x00RRGGBB, row by row
};

// showCursor: draw the blinking text cursor (windows do, shots do not).
void RenderScreen(ScreenImage& image, bool showCursor);

// The rows from the first to the last in which two pictures differ: none
// when they are the same, all of next's when their sizes differ.
struct RowSpan {
  int first = 0;
  int count = 0;
};
RowSpan DifferingRows(const ScreenImage& next, const ScreenImage& shown);

// The colour table's 6-bit components, as it stands now.
using ColourTable = std::array<uint8_t, 768>;
ColourTable CurrentColours();
// After a change of the colour table alone: image, the graphics screen as
// it looked with the colours coloursShown, gets the rows that use a colour
// whose value changed drawn anew. Answers the rows from the first to the
// last of them.
RowSpan RecolourRows(ScreenImage& image, const ColourTable& coloursShown);

// How often what the monitor shows may have changed, and in which mode: a
// viewer keeps the counts it showed last and draws again when they moved.
struct ScreenChanges {
  uint64_t picture = 0, colours = 0, text = 0;
  bool graphics = false;
  bool operator==(const ScreenChanges&) const = default;
};
ScreenChanges CurrentScreenChanges();

// Whether the text screen shows a blinking cursor; whether it is on at
// that time, and when it next comes or goes.
bool TextCursorBlinks();
bool TextCursorShownAt(uint64_t nowMicros);
uint64_t NextCursorBlinkMicros(uint64_t nowMicros);

// 8-bit component of a 6-bit colour-table value.
inline uint8_t Expand6(uint8_t v) { return static_cast<uint8_t>((v & 63) * 255 / 63); }

}  // namespace platform::host

/*
 * Rewrites pixels in place, one row at a time: ForEachFrameRow hands over each row as a span and
 * the lambda decides every pixel from its present value. Nothing is kept of the old colours, so a
 * caller that needs them back must save the area first.
 */
#include "graphics/recolour.h"

#include "graphics/frame_rows.h"

namespace {

// The order of the tests matters: F0h and above must be let through before the E0h test, or adding
// 16 would wrap them round to 0 ... 0Fh. E3h, for instance, becomes F3h, and a second pass leaves
// it there.
uint8_t ShadowOf(uint8_t pixel, uint8_t markColour, uint8_t restColour) {
  if (pixel >= 0xF0 || pixel == 0) return pixel;
  if (pixel >= 0xE0) return static_cast<uint8_t>(pixel + 16);
  switch (pixel) {
    case 0x87:
    case 0xA8:
    case 0xBA:
    case 0x88:
    case 0x45:
    case 0x47:
    case 0x7F: return markColour;
    default: return restColour;
  }
}

}  // namespace

void ReplaceColor(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t from,
                  uint8_t to) {
  ForEachFrameRow(x, y, width, height, [=](std::span<uint8_t> run, uint32_t) {
    for (uint8_t& pixel : run)
      if (pixel == from) pixel = to;
  });
}

void ShiftColors(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t keepA,
                 uint8_t keepB) {
  ForEachFrameRow(x, y, width, height, [=](std::span<uint8_t> run, uint32_t) {
    for (uint8_t& pixel : run)
      if (pixel != keepA && pixel != keepB) pixel = static_cast<uint8_t>(pixel + 16);
  });
}

void ShadowArea(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t markColour,
                uint8_t restColour) {
  ForEachFrameRow(x, y, width, height, [=](std::span<uint8_t> run, uint32_t) {
    for (uint8_t& pixel : run) pixel = ShadowOf(pixel, markColour, restColour);
  });
}

void ShadeBands(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t key,
                uint8_t startColour, uint8_t darkSteps, uint8_t bandHeight) {
  // The counters are bytes: with a bandHeight of 0 the line count comes
  // round to 0 after 256 lines.
  uint8_t colour = startColour, lineCount = 0, stepCount = 0;
  // Captured by reference, because the colour and the counters must carry over from one row to the
  // next.
  ForEachFrameRow(x, y, width, height, [&](std::span<uint8_t> run, uint32_t) {
    // The count goes up before the comparison, so the first band is one line shorter than the
    // others. With startColour 50, darkSteps 2 and bandHeight 3, two lines get 50, then three each
    // get 49, 48 and 49.
    if (++lineCount == bandHeight) {
      lineCount = 0;
      ++stepCount;
      colour = static_cast<uint8_t>(stepCount <= darkSteps ? colour - 1 : colour + 1);
    }
    for (uint8_t& pixel : run)
      if (pixel != key) pixel = colour;
  });
}

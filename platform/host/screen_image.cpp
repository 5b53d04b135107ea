#include "platform/host/screen_image.h"

#include "platform/host/console_state.h"
#include "platform/host/video_state.h"
#include "platform/timer.h"
#include "platform/video.h"

namespace platform::host {
namespace {

constexpr uint8_t kConsoleFont[256][16] = {
#include "platform/host/console_font.inc"
};

// The colour-table entries the sixteen text attributes point to.
constexpr uint8_t kTextColourEntry[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

uint32_t DacColour(uint8_t index) {
  const uint8_t* c = &video.dac[index * 3];
  return (uint32_t{Expand6(c[0])} << 16) | (uint32_t{Expand6(c[1])} << 8) | Expand6(c[2]);
}

void RenderGraphics(ScreenImage& image) {
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.pixels.resize(size_t{kScreenWidth} * kScreenHeight);
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = DacColour(static_cast<uint8_t>(i));
  for (int y = 0; y < kScreenHeight; ++y) {
    uint32_t line = (uint32_t{video.displayStart} + y) * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) {
      uint32_t address = line + x;
      uint8_t index = address < video.frame.size() ? video.frame[address] : 0;
      image.pixels[static_cast<size_t>(y) * kScreenWidth + x] = colours[index];
    }
  }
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
      uint32_t fg = colours[cell.attribute & 0x0F];
      uint32_t bg = colours[(cell.attribute >> 4) & 0x07];
      for (int line = 0; line < 16; ++line) {
        uint8_t bits = kConsoleFont[cell.character][line];
        uint32_t* out = &image.pixels[static_cast<size_t>(row * 16 + line) * image.width + col * 8];
        for (int bit = 0; bit < 8; ++bit) out[bit] = (bits & (0x80 >> bit)) ? fg : bg;
      }
    }
  bool blinkOn = (NowMicros() / 266000) % 2 == 0;
  if (showCursor && console.cursorVisible && blinkOn) {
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

}  // namespace

void RenderScreen(ScreenImage& image, bool showCursor) {
  if (video.graphics)
    RenderGraphics(image);
  else
    RenderText(image, showCursor);
}

}  // namespace platform::host

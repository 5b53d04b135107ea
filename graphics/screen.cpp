/*
 * Passes the display operations on to the platform layer and keeps one value of its own, whether
 * the card has the big video memory. InitGraphics comes first: it fills that value and registers
 * LeaveGraphics, which undoes the mode at the end of the run.
 */
#include "graphics/screen.h"

#include "graphics/drawing_state.h"
#include "platform/exit.h"

namespace {
bool bigVideoMemory = false;
}  // namespace

bool BigVideoMemory() { return bigVideoMemory; }

bool InitGraphics(uint16_t mainFont) {
  SetMainFont(mainFont);
  if (!platform::SetGraphicsMode()) return false;
  // Reached only once the mode is set; after a failure the answer stays as it was and nothing is
  // registered for release.
  bigVideoMemory = platform::HasBigVideoMemory();
  platform::RegisterRelease(platform::ReleaseStage::VideoMode, "video mode", &LeaveGraphics);
  return true;
}

void RestoreTextMode() { platform::SetTextMode(); }

void LeaveGraphics() {
  // The mode is tested first, so a call after RestoreTextMode does not set text mode again.
  if (platform::InGraphicsMode()) RestoreTextMode();
  TextCursorOn();
}

uint16_t DisplayStartLine() { return platform::DisplayStartLine(); }
void SetDisplayStart(uint16_t line) { platform::SetDisplayStartLine(line); }

void SetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  platform::WriteColour(index, red, green, blue);
}

PaletteColour GetPaletteEntry(uint8_t index) {
  PaletteColour colour;
  platform::ReadColour(index, colour.red, colour.green, colour.blue);
  return colour;
}

void WaitRetrace(uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) platform::WaitVerticalRetrace();
}

void TextCursorOn() { platform::SetTextCursor(true, 6, 7); }
void TextCursorOff() { platform::SetTextCursor(false); }

// The display: the FrameBuffer every primitive draws into, the visible
// window over it, the colour table and the retrace clock.
#pragma once

#include <cstdint>

#include "platform/video.h"

// The card lists the 1024 x 768 x 256 mode (at least 1 MB of video memory);
// known after InitGraphics.
bool BigVideoMemory();

constexpr uint32_t kHiddenPageOffset = 5 * 65536;

// Sets 640 x 480 x 256, clearing the whole FrameBuffer, and takes mainFont
// as the drawing state's MainFontSetting; false when the card cannot.
// Registers LeaveGraphics as the run's release of the video mode.
bool InitGraphics(uint16_t mainFont);
void RestoreTextMode();
// Text mode when the graphics mode is still on, and the text cursor shown.
void LeaveGraphics();

uint16_t DisplayStartLine();
void SetDisplayStart(uint16_t line);

void SetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
struct PaletteColour {
  uint8_t red = 0, green = 0, blue = 0;
};
PaletteColour GetPaletteEntry(uint8_t index);

// Waits count displayed frames.
void WaitRetrace(uint16_t count);

void TextCursorOn();
void TextCursorOff();

// The byte at a linear FrameBuffer address (DrawPage not added); writes
// beyond the FrameBuffer are dropped and reads there give 0.
inline uint8_t ReadFrameByte(uint32_t address) {
  return address < platform::kFrameBufferBytes ? platform::FrameBuffer()[address] : 0;
}
inline void WriteFrameByte(uint32_t address, uint8_t value) {
  if (address < platform::kFrameBufferBytes) platform::FrameBuffer()[address] = value;
}

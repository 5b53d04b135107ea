// The video card: a 256-colour frame buffer 640 bytes a line and taller than
// the screen, the 6-bit colour table, the display start line, the vertical
// retrace and the switch between text and graphics mode.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kFrameBufferLines = 1024;
constexpr uint32_t kFrameBufferBytes = kScreenWidth * kFrameBufferLines;

// The frame buffer's bytes (kFrameBufferBytes of them). Taking them counts
// as drawing, which the window shows at its next present: take them anew
// for each drawing, never keep them across a poll.
uint8_t* FrameBuffer();

// Mode 101h (640 x 480 x 256): clears the whole frame buffer and sets the
// display start to 0. Answers false when the card does not offer it.
bool SetGraphicsMode();
// Mode 3 (80 x 25 text): clears the text screen and loads the default
// colour table.
void SetTextMode();
bool InGraphicsMode();
// Whether the card lists the 1024 x 768 x 256 mode (1 MB of video memory).
bool HasBigVideoMemory();

void SetDisplayStartLine(uint16_t line);
uint16_t DisplayStartLine();

// The colour table (DAC): components 0..63; higher bits are dropped.
void WriteColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
void ReadColour(uint8_t index, uint8_t& red, uint8_t& green, uint8_t& blue);

// Waits for the start of the next vertical retrace and its end (one frame),
// presenting the screen.
void WaitVerticalRetrace();

// Text cursor shape: scan lines start..end, or hidden.
void SetTextCursor(bool visible, uint8_t startLine = 6, uint8_t endLine = 7);

}  // namespace platform

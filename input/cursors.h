// The 12 mouse-cursor images, read from the IssueFile at start-up, and the
// buffer that keeps the screen area under the drawn cursor.
#pragma once

#include <cstdint>
#include <span>

// The issue stores kCursorCount images of kCursorSide x kCursorSide pixels.
constexpr uint32_t kCursorCount = 12;
constexpr uint32_t kCursorSide = 18;

// Room reserved per cursor Bitmap: more than its 4 + 18 x 18 bytes.
constexpr uint32_t kCursorBitmapBytes = 442;
// The saved area: one pixel more than the image in each direction.
constexpr uint16_t kCursorBackgroundSide = 19;
constexpr uint32_t kCursorBackgroundBytes = 4 + kCursorBackgroundSide * kCursorBackgroundSide;

// Reserves the Bitmaps and reads the images from issueFilePosition (12 x 324
// bytes, row by row), with their console line; false, with nothing read,
// when conventional memory is short. A file error ends the program through
// DiskErrorCheck.
bool LoadCursors(uint32_t issueFilePosition);
// Gives the Bitmaps and the background buffer back; safe to repeat.
// LoadCursors registers it as the run's release of the cursor images.
void FreeCursors();

// Cursor shape 1 ... 12 as a Bitmap (16-bit width 18, 16-bit height 18,
// little-endian, then the pixels; colour 32 is transparent); empty before
// LoadCursors or for another number.
std::span<uint8_t> CursorBitmap(int shape);
// The Bitmap that receives the 19 x 19 area under the cursor.
std::span<uint8_t> CursorBackground();

/*
 * Keeps the cursor images and the saved background in memory reserved as one block. LoadCursors
 * reserves first, then allocates, then reads the images one after another from the issue;
 * FreeCursors undoes all of it, and the lookups hand out views that are valid only until then.
 */
#include "input/cursors.h"

#include <array>
#include <vector>

#include "graphics/bitmap.h"
#include "input/disk_error_check.h"
#include "platform/console.h"
#include "platform/conventional_memory.h"
#include "platform/exit.h"
#include "platform/files.h"

namespace {

constexpr uint32_t kCursorPixels = kCursorSide * kCursorSide;
constexpr uint32_t kCursorMemoryBytes = kCursorCount * kCursorBitmapBytes + kCursorBackgroundBytes;

std::array<std::vector<uint8_t>, kCursorCount> cursorBitmaps;
std::vector<uint8_t> background;

}  // namespace

bool LoadCursors(uint32_t issueFilePosition) {
  // Gives up an earlier load first, so that loading again does not reserve the memory twice.
  FreeCursors();
  if (!platform::ReserveConventional(kCursorMemoryBytes)) return false;
  // Registered before any reading, since a file error ends the program from within DiskErrorCheck.
  platform::RegisterRelease(platform::ReleaseStage::CursorImages, "cursor images", &FreeCursors);
  background.assign(kCursorBackgroundBytes, 0);
  for (std::vector<uint8_t>& bitmap : cursorBitmaps) bitmap.assign(kCursorBitmapBytes, 0);

  platform::ConsoleWrite("Loading Mouse cursors...");
  platform::File file;
  DiskErrorCheck(file.OpenRead(platform::IssueFilePath()));
  DiskErrorCheck(file.Seek(issueFilePosition));
  for (std::vector<uint8_t>& bitmap : cursorBitmaps) {
    SetBitmapSize(bitmap, kCursorSide, kCursorSide);
    // The pixels follow the header, so the 324 bytes of an image fill only part of its 442-byte
    // buffer.
    DiskErrorCheck(file.ReadExact(bitmap.data() + kBitmapHeaderBytes, kCursorPixels));
  }
  file.Close();
  platform::ConsoleWriteLine(" OK");
  return true;
}

void FreeCursors() {
  // A background that is not empty marks the reservation as held, so a repeated call does not
  // release it twice.
  if (!background.empty()) platform::ReleaseConventional(kCursorMemoryBytes);
  background = {};
  for (std::vector<uint8_t>& bitmap : cursorBitmaps) bitmap = {};
}

std::span<uint8_t> CursorBitmap(int shape) {
  if (shape < 1 || shape > static_cast<int>(kCursorCount)) return {};
  return cursorBitmaps[shape - 1];
}

std::span<uint8_t> CursorBackground() { return background; }

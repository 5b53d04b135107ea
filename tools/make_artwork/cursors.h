// The twelve mouse cursors, 18 x 18 pixels each, colour 32 transparent.
// The reader draws a cursor with its top-left pixel at the pointer, so
// every pointing shape has its tip there.
#pragma once

#include <array>
#include <cstdint>

#include "content/content_layout.h"

namespace art {

constexpr uint8_t kCursorClear = 32;

// Cursor n (1-12) is bytes 324 (n - 1) ... 324 n - 1, rows from the top.
std::array<uint8_t, kCursorBytes> CursorImages();

}  // namespace art

// The 64 KB window of the FrameBuffer that window copies of the
// ExtendedStore go through: window k covers FrameBuffer bytes
// k * 65,536 ... k * 65,536 + 65,535.
#pragma once

#include <cstdint>

#include "platform/video.h"

constexpr uint32_t kFrameWindowBytes = 65536;
constexpr uint8_t kFrameWindowCount = platform::kFrameBufferBytes / kFrameWindowBytes;

// The window selected last (0 at start).
uint8_t CurrentWindow();

// Makes window n the current one; callers select it before a window copy.
void SelectWindow(uint8_t n);

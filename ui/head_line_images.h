// Where the small interface images and the saved head-line backgrounds lie
// in the head-line buffer (kernel/shared_buffers.h), each as a Bitmap.
#pragma once

#include <cstdint>
#include <span>

#include "content/shared_buffers.h"

constexpr uint32_t kThumbLeftEnd = 0;  // the position bar's thumb, 10 x 4
constexpr uint32_t kThumbRightEnd = 99;
constexpr uint32_t kPreviousArrow = 199;  // head-line page arrows, 13 x 13
constexpr uint32_t kNextArrow = 499;
constexpr uint32_t kSmallMark = 799;           // 8 x 8, cut with the others
constexpr uint32_t kCaptionBackground = 999;   // (140, 51)-(460, 67)
constexpr uint32_t kCounterBackground = 6499;  // (464, 51)-(520, 67)
// The page counter stands at x = 480; the room left of it holds an
// article's three-digit counts (16,000 lines make at most 762 pages),
// which end where "03/12" does.
constexpr uint16_t kCounterBackgroundLeft = 464;
static_assert(kCounterBackground + 4 + (520 - kCounterBackgroundLeft + 1) * 17 <=
              kHeadLineBufferBytes);

// The Bitmap at offset in the head-line buffer (empty before it is reserved).
inline std::span<uint8_t> HeadLineImage(uint32_t offset) {
  std::span<uint8_t> buffer = HeadLineBuffer();
  return offset < buffer.size() ? buffer.subspan(offset) : std::span<uint8_t>();
}

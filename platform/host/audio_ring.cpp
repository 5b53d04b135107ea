/*
 * Moves bytes through a fixed buffer by two running counts: a count modulo the buffer size is the
 * position. Each side stores its own count with release after copying, so the other side's acquire
 * load also sees the copied bytes, or the space given back.
 */
#include "platform/host/audio_ring.h"

#include <algorithm>
#include <cstring>

namespace platform::host {

void AudioRing::Reserve(size_t capacity) {
  buffer_.assign(capacity, 0);
  put_.store(0);
  taken_.store(0);
  dropped_.store(0);
}

void AudioRing::Put(const uint8_t* bytes, size_t count) {
  if (count == 0) return;
  const size_t put = put_.load(std::memory_order_relaxed);
  const size_t held = put - taken_.load(std::memory_order_acquire);
  if (count > buffer_.size() - held) {
    dropped_.fetch_add(count, std::memory_order_relaxed);
    return;
  }
  // A run past the end wraps: with size 10, put 8 and count 5, two bytes go to 8 and three to 0.
  const size_t at = put % buffer_.size();
  const size_t first = std::min(count, buffer_.size() - at);
  std::memcpy(&buffer_[at], bytes, first);
  std::memcpy(buffer_.data(), bytes + first, count - first);
  put_.store(put + count, std::memory_order_release);
}

size_t AudioRing::Take(uint8_t* out, size_t capacity) {
  if (buffer_.empty()) return 0;
  const size_t taken = taken_.load(std::memory_order_relaxed);
  const size_t count = std::min(capacity, put_.load(std::memory_order_acquire) - taken);
  const size_t at = taken % buffer_.size();
  const size_t first = std::min(count, buffer_.size() - at);
  std::memcpy(out, &buffer_[at], first);
  std::memcpy(out + first, buffer_.data(), count - first);
  taken_.store(taken + count, std::memory_order_release);
  return count;
}

}  // namespace platform::host

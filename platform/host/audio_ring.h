// A ring of bytes between one producer thread and one consumer thread (the
// capture: the audio thread and the main thread), without locks: the
// producer never waits, and what does not fit is dropped and counted.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::host {

class AudioRing {
 public:
  // Makes room for capacity bytes and empties the ring; only while no
  // producer runs.
  void Reserve(size_t capacity);
  size_t Capacity() const { return buffer_.size(); }

  // Producer: adds the bytes, or drops them all when they do not fit.
  void Put(const uint8_t* bytes, size_t count);
  // Producer: how many bytes a Put takes now.
  size_t Room() const {
    return buffer_.size() -
           (put_.load(std::memory_order_relaxed) - taken_.load(std::memory_order_acquire));
  }
  // Consumer: moves up to capacity bytes into out; answers how many.
  size_t Take(uint8_t* out, size_t capacity);
  // Consumer: the bytes dropped since the last call.
  size_t TakeDropped() { return dropped_.exchange(0, std::memory_order_relaxed); }

 private:
  std::vector<uint8_t> buffer_;
  // Bytes put and taken since Reserve; their difference is what the ring
  // holds.
  std::atomic<size_t> put_{0};
  std::atomic<size_t> taken_{0};
  std::atomic<size_t> dropped_{0};
};

}  // namespace platform::host

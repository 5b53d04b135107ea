// The extended-memory driver: heap blocks behind a budget (--xms-kb) stand
// in for it, with its presence, largest free block, allocate, free and move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace platform {

bool XmsDriverPresent();
// Size in KB of the largest free block.
uint32_t XmsLargestFreeKb();
// A new block of the given size, zero-filled, under the lowest handle not in
// use (a handle given back is taken again); 0 when refused.
uint16_t XmsAllocate(uint32_t kilobytes);
void XmsFree(uint16_t handle);
// Moves between ordinary memory and a block. Answers false (the driver's
// result 0) for an unknown handle or a range outside the block.
bool XmsMoveIn(uint16_t handle, uint32_t offset, const void* source, uint32_t length);
bool XmsMoveOut(uint16_t handle, uint32_t offset, void* destination, uint32_t length);

// Memory that is moved to and from the blocks whole (the frame buffer, the
// shared buffers) starts on a page, as the blocks do: the host's memcpy is
// many times slower when source and destination lie 8 or 16 bytes out of
// line with each other.
constexpr size_t kPageBytes = 4096;

template <typename T>
struct PageAlignedAllocator {
  using value_type = T;
  PageAlignedAllocator() = default;
  template <typename U>
  PageAlignedAllocator(const PageAlignedAllocator<U>&) {}
  T* allocate(size_t count) {
    return static_cast<T*>(::operator new (count * sizeof(T), std::align_val_t{kPageBytes}));
  }
  void deallocate(T* pointer, size_t) { ::operator delete (pointer, std::align_val_t{kPageBytes}); }
  bool operator==(const PageAlignedAllocator&) const = default;
};

template <typename T>
using PageAlignedVector = std::vector<T, PageAlignedAllocator<T>>;

// For tests: the driver's presence and its budget in KB, as --no-xms and
// --xms-kb would set them, in place of the options the run started with.
void SetXmsBudget(bool present, uint32_t kilobytes);

}  // namespace platform

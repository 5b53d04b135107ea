// The extended-memory driver: heap blocks behind a budget (--xms-kb) stand
// in for it, with its presence, largest free block, allocate, free and move.
#pragma once

#include <cstdint>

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

// For tests: the driver's presence and its budget in KB, as --no-xms and
// --xms-kb would set them, in place of the options the run started with.
void SetXmsBudget(bool present, uint32_t kilobytes);

}  // namespace platform

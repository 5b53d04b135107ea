// The ExtendedStore: numbered blocks of extended memory, allocated once at
// start-up, that screens, images and the FileCatalogue are parked in. Every
// user owns fixed blocks and fixed offsets in them; the store only copies
// ranges between a block and memory or the current FrameBuffer window.
//
// Every copy stores the driver's result (1 done, 0 refused) in the caller's
// word. A refused copy (unknown or missing block, a range outside the block
// or outside the current window) ends the program with "Hiba: XMSBE (0)".
// Odd lengths are copied exactly: no byte outside the given ranges is read
// or changed on either side.
#pragma once

#include <cstdint>

constexpr int kStoreBlocks = 23;          // blocks 1 to 23 in full mode
constexpr int kSmallStoreBlocks = 18;     // blocks 1 to 18, present in both modes
constexpr uint32_t kSmallBlockKb = 64;    // blocks 1 to 18
constexpr uint32_t kScreenBlockKb = 320;  // blocks 19 to 23: five FrameBuffer windows
constexpr uint32_t kLowMemoryModeKb = kSmallStoreBlocks * kSmallBlockKb;  // 1,152
constexpr uint32_t kFullModeKb =
    kLowMemoryModeKb + (kStoreBlocks - kSmallStoreBlocks) * kScreenBlockKb;  // 2,752

// lowMemoryMode, chosen by StartExtendedStore: blocks 19 to 23 do not exist
// (no screen stack).
bool LowMemoryMode();

// Start-up of the store: checks the driver and the free extended memory,
// chooses the mode, allocates the blocks and logs it all on the console.
// Ends the program (exit code 0) when there is no driver or too little
// memory.
void StartExtendedStore();

bool XmsPresent();
// Size in KB of the largest free extended-memory block.
uint32_t XmsLargestFree();
// A new block of the given size. A refusal gives back what the store holds
// and ends the program with the allocation-failure message and
// kAllocationRefusedExitCode, not 0: the start-up has checked the free
// memory, so a refusal is a fault and must not pass for a normal end.
constexpr int kAllocationRefusedExitCode = 1;
uint16_t XmsAllocate(uint32_t kilobytes);

// Allocates blocks 1 to 18 and, in full mode, 19 to 23, in ascending order.
void AllocateStore();
// Frees every allocated block; safe when nothing or only part is allocated.
// AllocateStore registers it as the run's release of extended memory.
void FreeStore();
// The platform handle of block n, 0 when it is not allocated.
uint16_t BlockHandle(int block);

void StoreToBlock(int block, const void* source, uint32_t length, uint32_t offset,
                  uint16_t& result);
void FetchFromBlock(int block, void* destination, uint32_t length, uint32_t offset,
                    uint16_t& result);
// Copies between the block and the FrameBuffer window selected with
// SelectWindow (graphics/frame_window.h); the range must lie in that window.
void StoreWindowToBlock(int block, uint16_t offsetInWindow, uint32_t length, uint32_t offset,
                        uint16_t& result);
void FetchBlockToWindow(int block, uint16_t offsetInWindow, uint32_t length, uint32_t offset,
                        uint16_t& result);

/*
 * Parks data in numbered extended-memory blocks through the platform's XMS calls and ends the
 * program when a copy or an allocation fails. StartExtendedStore has to run first: it sets
 * lowMemoryMode, from which AllocateStore decides how many entries of blockTable to fill. The four
 * copy functions go through MoveIn or MoveOut, which check the range with InBlock, and pass the
 * outcome to Report. The window variants first turn their offset into a FrameBuffer address with
 * WindowRange. Throughout, handle 0 means that the block does not exist.
 */
#include "content/extended_store.h"

#include <array>
#include <string>

#include "content/content_state_writers.h"
#include "graphics/frame_window.h"
#include "graphics/screen.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/extended_memory.h"
#include "platform/video.h"

namespace {

bool lowMemoryMode = false;

// The block table: entry n holds the handle of block n (entry 0 unused).
std::array<uint16_t, kStoreBlocks + 1> blockTable{};

// Gives 65,536 bytes for blocks 1 to 18 and 327,680 above. The number itself is not checked here;
// InBlock does that through BlockHandle.
uint32_t BlockBytes(int block) {
  return (block <= kSmallStoreBlocks ? kSmallBlockKb : kScreenBlockKb) * 1024;
}

// Compares length with the room left instead of adding it to offset, because the 32-bit sum could
// wrap. The test of offset comes first so that the subtraction cannot wrap either: offset 65,000
// in a 64 KB block leaves room for 536 bytes.
bool InBlock(int block, uint32_t length, uint32_t offset) {
  if (BlockHandle(block) == 0) return false;
  uint32_t size = BlockBytes(block);
  return offset <= size && length <= size - offset;
}

// The driver moves even lengths only. An odd last byte travels inside a
// two-byte pair of the block (the byte and its right neighbour, or its left
// one at the block's end): read, changed and written back, so that neither
// side is touched outside its range.
uint32_t PairStart(int block, uint32_t lastByte) {
  // In a 64 KB block, last byte 65,535 has no right neighbour, so the pair starts at 65,534 and
  // the byte is pair[1]; last byte 100 gives a pair at 100 and is pair[0].
  return lastByte + 2 <= BlockBytes(block) ? lastByte : lastByte - 1;
}

bool MoveIn(int block, const uint8_t* source, uint32_t length, uint32_t offset) {
  // A null source is refused here unless length is 0; this is also how a bad range from
  // WindowRange ends up as a refused copy.
  if (!InBlock(block, length, offset) || (length != 0 && source == nullptr)) return false;
  uint16_t handle = blockTable[block];
  uint32_t even = length & ~1u;
  if (!platform::XmsMoveIn(handle, offset, source, even)) return false;
  if (even == length) return true;
  uint32_t last = offset + even;
  uint32_t pairStart = PairStart(block, last);
  uint8_t pair[2];
  // The pair is read first because writing it back also rewrites the neighbour, which must keep
  // its value.
  if (!platform::XmsMoveOut(handle, pairStart, pair, 2)) return false;
  pair[last - pairStart] = source[even];
  return platform::XmsMoveIn(handle, pairStart, pair, 2);
}

bool MoveOut(int block, uint8_t* destination, uint32_t length, uint32_t offset) {
  if (!InBlock(block, length, offset) || (length != 0 && destination == nullptr)) return false;
  uint16_t handle = blockTable[block];
  uint32_t even = length & ~1u;
  if (!platform::XmsMoveOut(handle, offset, destination, even)) return false;
  if (even == length) return true;
  uint32_t last = offset + even;
  uint32_t pairStart = PairStart(block, last);
  // The pair takes both bytes, so destination receives exactly length bytes and may end right
  // after the odd one.
  uint8_t pair[2];
  if (!platform::XmsMoveOut(handle, pairStart, pair, 2)) return false;
  destination[even] = pair[last - pairStart];
  return true;
}

// The FrameBuffer address of a range in the current window; null when the
// range leaves the window or the window lies beyond the FrameBuffer.
uint8_t* WindowRange(uint16_t offsetInWindow, uint32_t length) {
  if (CurrentWindow() >= kFrameWindowCount || length > kFrameWindowBytes - offsetInWindow)
    return nullptr;
  return platform::FrameBuffer() + CurrentWindow() * kFrameWindowBytes + offsetInWindow;
}

// Text mode comes back before the message is written, since a copy can be refused while a graphics
// screen is up.
[[noreturn]] void CopyRefused(uint16_t result) {
  RestoreTextMode();
  platform::ConsoleWriteLine("Hiba: XMSBE (" + std::to_string(result) + ")");
  platform::ExitProgram(0);
}

// Returns only after a successful copy, so code behind a store or fetch can rely on the data
// having been moved.
void Report(bool done, uint16_t& result) {
  result = done ? 1 : 0;
  if (!done) CopyRefused(result);
}

}  // namespace

bool LowMemoryMode() { return lowMemoryMode; }

// Hands out the variable itself. Changing it after AllocateStore neither adds nor frees blocks:
// the copies go by the handles in blockTable.
bool& WritableLowMemoryMode() { return lowMemoryMode; }

void StartExtendedStore() {
  if (!XmsPresent()) {
    platform::ConsoleTextColour(platform::kLightRed);
    platform::ConsoleWrite("A HIMEM.SYS nincs install\xA0lva.");
    platform::ConsoleTextColour(platform::kLightGrey);
    platform::ConsoleWriteLine();
    platform::ExitProgram(0);
  }
  uint32_t freeKb = XmsLargestFree();
  platform::ConsoleWriteLine("Total Free XMS Memory : " + std::to_string(freeKb) + " KB");
  if (freeKb < kLowMemoryModeKb) {
    platform::ConsoleTextColour(platform::kLightRed);
    platform::ConsoleWriteLine("Minimum 1152 KB szabad XMS mem\xA2ria kell.");
    platform::ConsoleTextColour(platform::kLightGrey);
    platform::ExitProgram(0);
  }
  // From 1,152 to 2,751 KB gives low memory mode, 2,752 KB or more full mode. It must be set
  // before AllocateStore, which reads it.
  lowMemoryMode = freeKb < kFullModeKb;
  if (lowMemoryMode) {
    platform::ConsoleTextColour(platform::kYellow);
    platform::ConsoleWrite("- Low memory mode ENABLED");
    platform::ConsoleTextColour(platform::kLightGreen);
    platform::ConsoleWriteLine();
  }
  AllocateStore();
  platform::ConsoleWriteLine(
      "Free XMS Memory after allocations: " + std::to_string(XmsLargestFree()) + " KB");
}

bool XmsPresent() { return platform::XmsDriverPresent(); }

uint32_t XmsLargestFree() { return platform::XmsLargestFreeKb(); }

uint16_t XmsAllocate(uint32_t kilobytes) {
  uint16_t handle = platform::XmsAllocate(kilobytes);
  if (handle != 0) return handle;
  // The blocks obtained so far are already in blockTable and are freed here; the refused one has
  // not been entered.
  FreeStore();
  RestoreTextMode();  // mode 3 comes up with a cleared screen
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine("Sikertelen XMS mem\xA2ria foglal\xA0s!");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ConsoleWriteLine();
  platform::ExitProgram(kAllocationRefusedExitCode);
}

void AllocateStore() {
  // Registered before the first allocation, so that a program end halfway through still has a
  // release for the blocks already taken.
  platform::RegisterRelease(platform::ReleaseStage::ExtendedMemory, "extended store", &FreeStore);
  int last = lowMemoryMode ? kSmallStoreBlocks : kStoreBlocks;
  for (int n = 1; n <= last; ++n) blockTable[n] = XmsAllocate(BlockBytes(n) / 1024);
}

void FreeStore() {
  for (uint16_t& handle : blockTable) {
    if (handle != 0) platform::XmsFree(handle);
    // Clearing the entry keeps a second call from freeing the same handle twice and makes later
    // copies to the block fail in InBlock.
    handle = 0;
  }
}

uint16_t BlockHandle(int block) {
  return block >= 1 && block <= kStoreBlocks ? blockTable[block] : 0;
}

void StoreToBlock(int block, const void* source, uint32_t length, uint32_t offset,
                  uint16_t& result) {
  Report(MoveIn(block, static_cast<const uint8_t*>(source), length, offset), result);
}

void FetchFromBlock(int block, void* destination, uint32_t length, uint32_t offset,
                    uint16_t& result) {
  Report(MoveOut(block, static_cast<uint8_t*>(destination), length, offset), result);
}

void StoreWindowToBlock(int block, uint16_t offsetInWindow, uint32_t length, uint32_t offset,
                        uint16_t& result) {
  // WindowRange uses the window current at this moment, so SelectWindow has to be called before
  // the copy.
  Report(MoveIn(block, WindowRange(offsetInWindow, length), length, offset), result);
}

void FetchBlockToWindow(int block, uint16_t offsetInWindow, uint32_t length, uint32_t offset,
                        uint16_t& result) {
  Report(MoveOut(block, WindowRange(offsetInWindow, length), length, offset), result);
}

// Conventional memory and extended memory as budgets: blocks of mapped
// pages with the driver's numbering stand in for extended memory.
#include <sys/mman.h>

#include <cstring>
#include <map>
#include <set>

#include "platform/conventional_memory.h"
#include "platform/extended_memory.h"
#include "platform/options.h"

namespace platform {
namespace {

// A block's bytes are pages mapped from the system: they read as zeros,
// and each costs only when it is first used, however often the blocks are
// taken and given back.
struct XmsBlock {
  uint8_t* bytes = nullptr;  // null for a block of 0 KB
  size_t size = 0;
};

constexpr uint32_t kHandleCount = 65535;

uint32_t conventionalUsed = 0;
std::map<uint16_t, XmsBlock> xmsBlocks;
uint32_t xmsUsedKb = 0;
// As the driver does, a new block takes the lowest handle not in use: the
// lowest given back, else the next never used.
std::set<uint16_t> handlesGivenBack;
uint32_t nextUnusedHandle = 1;
bool xmsBudgetSet = false;  // SetXmsBudget replaced the options' figures
bool xmsPresentSet = true;
uint32_t xmsKbSet = 0;

XmsBlock* Block(uint16_t handle) {
  auto it = xmsBlocks.find(handle);
  return it == xmsBlocks.end() ? nullptr : &it->second;
}

bool InBlock(const XmsBlock& block, uint32_t offset, uint32_t length) {
  return offset <= block.size && length <= block.size - offset;
}

// 0 when all handles are in use.
uint16_t TakeHandle() {
  if (!handlesGivenBack.empty()) {
    uint16_t handle = *handlesGivenBack.begin();
    handlesGivenBack.erase(handlesGivenBack.begin());
    return handle;
  }
  return nextUnusedHandle <= kHandleCount ? static_cast<uint16_t>(nextUnusedHandle++) : 0;
}

}  // namespace

uint32_t FreeConventionalBytes() {
  uint32_t budget = ActiveOptions().dosKb * 1024;
  return budget > conventionalUsed ? budget - conventionalUsed : 0;
}

bool ReserveConventional(uint32_t bytes) {
  if (bytes > FreeConventionalBytes()) return false;
  conventionalUsed += bytes;
  return true;
}

void ReleaseConventional(uint32_t bytes) {
  conventionalUsed = bytes > conventionalUsed ? 0 : conventionalUsed - bytes;
}

void SetXmsBudget(bool present, uint32_t kilobytes) {
  xmsBudgetSet = true;
  xmsPresentSet = present;
  xmsKbSet = kilobytes;
}

bool XmsDriverPresent() { return xmsBudgetSet ? xmsPresentSet : ActiveOptions().xmsPresent; }

uint32_t XmsLargestFreeKb() {
  uint32_t budget = xmsBudgetSet ? xmsKbSet : ActiveOptions().xmsKb;
  return budget > xmsUsedKb ? budget - xmsUsedKb : 0;
}

uint16_t XmsAllocate(uint32_t kilobytes) {
  if (!XmsDriverPresent() || kilobytes > XmsLargestFreeKb()) return 0;
  XmsBlock block;
  block.size = size_t{kilobytes} * 1024;
  if (block.size != 0) {
    void* pages =
        mmap(nullptr, block.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return 0;
    block.bytes = static_cast<uint8_t*>(pages);
  }
  uint16_t handle = TakeHandle();
  if (handle == 0) {
    if (block.bytes) munmap(block.bytes, block.size);
    return 0;
  }
  xmsBlocks.emplace(handle, block);
  xmsUsedKb += kilobytes;
  return handle;
}

void XmsFree(uint16_t handle) {
  auto it = xmsBlocks.find(handle);
  if (it == xmsBlocks.end()) return;
  xmsUsedKb -= static_cast<uint32_t>(it->second.size / 1024);
  if (it->second.bytes) munmap(it->second.bytes, it->second.size);
  xmsBlocks.erase(it);
  handlesGivenBack.insert(handle);
}

bool XmsMoveIn(uint16_t handle, uint32_t offset, const void* source, uint32_t length) {
  auto* block = Block(handle);
  if (!block || !InBlock(*block, offset, length) || (length & 1)) return false;
  if (length) std::memcpy(block->bytes + offset, source, length);
  return true;
}

bool XmsMoveOut(uint16_t handle, uint32_t offset, void* destination, uint32_t length) {
  auto* block = Block(handle);
  if (!block || !InBlock(*block, offset, length) || (length & 1)) return false;
  if (length) std::memcpy(destination, block->bytes + offset, length);
  return true;
}

}  // namespace platform

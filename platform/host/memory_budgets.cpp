// Conventional memory and extended memory as budgets: heap blocks with the
// driver's numbering stand in for extended memory.
#include <cstring>
#include <map>
#include <vector>

#include "platform/conventional_memory.h"
#include "platform/extended_memory.h"
#include "platform/options.h"

namespace platform {
namespace {

uint32_t conventionalUsed = 0;
std::map<uint16_t, std::vector<uint8_t>> xmsBlocks;
uint32_t xmsUsedKb = 0;
uint16_t nextHandle = 1;
bool xmsBudgetSet = false;  // SetXmsBudget replaced the options' figures
bool xmsPresentSet = true;
uint32_t xmsKbSet = 0;

std::vector<uint8_t>* Block(uint16_t handle) {
  auto it = xmsBlocks.find(handle);
  return it == xmsBlocks.end() ? nullptr : &it->second;
}

bool InBlock(const std::vector<uint8_t>& block, uint32_t offset, uint32_t length) {
  return offset <= block.size() && length <= block.size() - offset;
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
  if (!XmsDriverPresent() || kilobytes > XmsLargestFreeKb() || nextHandle == 0) return 0;
  uint16_t handle = nextHandle++;
  xmsBlocks[handle].assign(size_t{kilobytes} * 1024, 0);
  xmsUsedKb += kilobytes;
  return handle;
}

void XmsFree(uint16_t handle) {
  auto it = xmsBlocks.find(handle);
  if (it == xmsBlocks.end()) return;
  xmsUsedKb -= static_cast<uint32_t>(it->second.size() / 1024);
  xmsBlocks.erase(it);
}

bool XmsMoveIn(uint16_t handle, uint32_t offset, const void* source, uint32_t length) {
  auto* block = Block(handle);
  if (!block || !InBlock(*block, offset, length) || (length & 1)) return false;
  if (length) std::memcpy(block->data() + offset, source, length);
  return true;
}

bool XmsMoveOut(uint16_t handle, uint32_t offset, void* destination, uint32_t length) {
  auto* block = Block(handle);
  if (!block || !InBlock(*block, offset, length) || (length & 1)) return false;
  if (length) std::memcpy(destination, block->data() + offset, length);
  return true;
}

}  // namespace platform

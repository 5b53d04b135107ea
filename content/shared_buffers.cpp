/*
 * Keeps the run's shared buffers in file-level vectors and charges each to the conventional-memory
 * budget. A reservation gives back the buffer's old charge, takes the new one, fills the buffer
 * with zeros and registers the common release; a refusal prints a message and ends the program.
 * The accessors return views of these vectors, so a view must be fetched again after its buffer is
 * reserved or released.
 */
#include "content/shared_buffers.h"

#include <vector>

#include "platform/console.h"
#include "platform/conventional_memory.h"
#include "platform/exit.h"
#include "platform/extended_memory.h"

namespace {

// Moved to and from extended memory whole, so page-aligned.
platform::PageAlignedVector<uint8_t> workBuffer;
platform::PageAlignedVector<uint8_t> imageBuffer;
platform::PageAlignedVector<uint8_t> headLineBuffer;
std::vector<uint32_t> lineStarts;
std::vector<uint32_t> lineEnds;

template <typename T, typename Allocator>
uint32_t BytesOf(const std::vector<T, Allocator>& buffer) {
  return static_cast<uint32_t>(buffer.size() * sizeof(T));
}

template <typename T, typename Allocator>
void Release(std::vector<T, Allocator>& buffer) {
  // The charge is worked out from the current size, so it has to be given back before the buffer
  // is emptied. An empty buffer gives back 0 bytes, which is why a repeated release does no harm.
  platform::ReleaseConventional(BytesOf(buffer));
  buffer = {};
}

// Takes entries of the budget for buffer (giving back what it held).
template <typename T, typename Allocator>
void Reserve(std::vector<T, Allocator>& buffer, uint32_t entries, bool largeMode) {
  Release(buffer);
  // The budget is asked before the vector grows.
  if (!platform::ReserveConventional(entries * sizeof(T))) StopForConventionalMemory(largeMode);
  buffer.assign(entries, 0);
  platform::RegisterRelease(platform::ReleaseStage::SharedBuffers, "shared buffers",
                            &ReleaseSharedBuffers);
}

}  // namespace

void CheckConventionalMemory(uint32_t bytes, bool largeMode) {
  if (platform::FreeConventionalBytes() < bytes) StopForConventionalMemory(largeMode);
}

void StopForConventionalMemory(bool largeMode) {
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(
      largeMode ? "Nincs el\x82g konvencion\xA0lis mem\xA2ria a \"large mode\"-hoz."
                : "Nincs el\x82g konvencion\xA0lis mem\xA2ria a program futtat\xA0s\xA0hoz.");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ExitProgram(0);
}

void ReserveSharedBuffers() {
  // This asks for 5,844 bytes more than the three buffers take together (65,510 + 36,064 + 7,500 =
  // 109,074).
  CheckConventionalMemory(kSharedBuffersCheckBytes, false);
  Reserve(workBuffer, kWorkBufferBytes, false);
  Reserve(imageBuffer, kImageBufferBytes, false);
  Reserve(headLineBuffer, kHeadLineBufferBytes, false);
}

void ReserveLineTables(bool largeMode) {
  uint16_t lines = largeMode ? kLargeTextLines : kNormalTextLines;
  // Two tables of 4-byte entries: 40,000 bytes for 5,000 lines, 128,000 for 16,000.
  CheckConventionalMemory(2u * lines * sizeof(uint32_t), largeMode);
  Reserve(lineStarts, lines, largeMode);
  Reserve(lineEnds, lines, largeMode);
}

void ReleaseSharedBuffers() {
  Release(imageBuffer);
  Release(workBuffer);
  Release(headLineBuffer);
  Release(lineStarts);
  Release(lineEnds);
}

uint16_t MaxTextLines() { return static_cast<uint16_t>(lineStarts.size()); }

std::span<uint8_t> WorkBuffer() { return workBuffer; }
std::span<uint8_t> ImageBuffer() { return imageBuffer; }
std::span<uint8_t> HeadLineBuffer() { return headLineBuffer; }
std::span<uint32_t> LineStartTable() { return lineStarts; }
std::span<uint32_t> LineEndTable() { return lineEnds; }

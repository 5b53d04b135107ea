// Conventional memory: the free-memory check made before every large
// reservation, and the buffers that the subsystems share for the whole run,
// reserved at start-up against the free-memory budget.
#pragma once

#include <cstdint>
#include <span>

constexpr uint32_t kWorkBufferBytes = 65510;
constexpr uint32_t kImageBufferBytes = 36064;
constexpr uint32_t kHeadLineBufferBytes = 7500;
constexpr uint32_t kSharedBuffersCheckBytes = 114918;
constexpr uint16_t kNormalTextLines = 5000;
constexpr uint16_t kLargeTextLines = 16000;

// Ends the program (exit code 0) with the out-of-memory message when fewer
// than bytes of conventional memory are free; the large-mode wording names
// the "/LARGE" line tables.
void CheckConventionalMemory(uint32_t bytes, bool largeMode);
// The message and the exit of that check, for a reservation the budget
// refused.
[[noreturn]] void StopForConventionalMemory(bool largeMode);

// maxTextLines, the capacity of the line tables: 5,000 or 16,000 once
// reserved, 0 before and after.
uint16_t MaxTextLines();

// Checks 114,918 free bytes, then reserves the work buffer, the image buffer
// and the head-line buffer. Ends the program when memory is short.
void ReserveSharedBuffers();
// Checks and reserves the two line tables for 5,000 lines, or 16,000 in
// large mode (with the large-mode wording on failure), and sets
// maxTextLines to that capacity.
void ReserveLineTables(bool largeMode);
// Gives every reserved buffer back; safe to repeat. A reservation registers
// it as the run's release of the shared buffers.
void ReleaseSharedBuffers();

// Empty until reserved.
std::span<uint8_t> WorkBuffer();      // HeaderWindow, TextWindow, picture window
std::span<uint8_t> ImageBuffer();     // interface images, decoded picture bands
std::span<uint8_t> HeadLineBuffer();  // head-line backgrounds, small arrows
// The line tables, maxTextLines entries each: entry i - 1 belongs to line i.
std::span<uint32_t> LineStartTable();
std::span<uint32_t> LineEndTable();

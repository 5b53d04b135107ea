// The issue file's fixed layout, shared by the reader and the builder: the
// scramble constant, the trailer that locates the ContentBlock, and the
// areas that follow the article texts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "input/cursors.h"

// Header lines and article texts are stored XOR this byte.
constexpr uint8_t kScrambleConstant = 0x6B;

inline void ScrambleBytes(std::span<uint8_t> bytes) {
  for (uint8_t& b : bytes) b ^= kScrambleConstant;
}

// The trailer at the very end of an issue file: the ContentOffset as a
// 32-bit little-endian number, then the eight bytes "TAVIRON4". The
// ContentBlock runs from the ContentOffset up to the trailer.
constexpr std::array<uint8_t, 8> kTrailerMagic = {'T', 'A', 'V', 'I', 'R', 'O', 'N', '4'};
constexpr uint32_t kTrailerBytes = 4 + kTrailerMagic.size();

using TrailerBytes = std::array<uint8_t, kTrailerBytes>;
TrailerBytes EncodeTrailer(uint32_t contentOffset);
// False when the bytes are not a trailer.
bool DecodeTrailer(std::span<const uint8_t> bytes, uint32_t& contentOffset);

// The ContentHeader is read through a window of this many bytes.
constexpr uint32_t kHeaderWindowBytes = 60000;
// The areas behind the article texts.
constexpr uint32_t kPaletteBytes = 768;
constexpr uint32_t kCursorBytes = kCursorCount * kCursorSide * kCursorSide;   // 3,888

// What a header may describe (the tables' capacities).
constexpr int kMaxSections = 98;
constexpr int kMaxArticles = 399;
constexpr int kMaxFiles = 299;
constexpr int kMaxMusicEntries = 10;

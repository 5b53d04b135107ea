// The scans behind FindMatch. The vector scan tests a block of start
// positions at once on the pattern's two filter places, and compares only
// the positions that pass it whole; the plain loop serves short spans and
// processors without a vector scan.
//
// Each scanner lies in a file of its own, compiled for its instruction set;
// the template below is instantiated there with a type local to that file,
// so no code built for a wider set is ever shared with the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "search/text_match.h"

// A SearchPattern as the scanners read it.
struct ScanPattern {
  const uint8_t* upper = nullptr;
  const uint8_t* lower = nullptr;
  size_t length = 0;
  size_t filterFirst = 0, filterSecond = 0;  // below length
};

// The first position p >= from with the whole pattern inside the size
// bytes at bytes; kNoMatch when there is none. Every scanner takes any
// size and any from and reads no byte outside the span.
using MatchScanner = size_t (*)(const uint8_t* bytes, size_t size, const ScanPattern& pattern,
                                size_t from);

size_t ScanPlain(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from);
#if defined(__x86_64__)
size_t ScanSse2(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from);
// Only where the processor and the system run AVX2 (Avx2Available).
size_t ScanAvx2(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from);
bool Avx2Available();
#endif

// The scan in the compiler's vectors of `width` bytes (at most 32), one
// start position a byte. TopBits{}(v) gathers the top bit of each byte of
// v into a mask, the one step that has no portable form.
template <size_t width, class TopBits>
struct VectorScan {
  typedef uint8_t Vector __attribute__((vector_size(width)));
  static constexpr size_t kStepBlocks = 4;
  // How far ahead of the step the bytes are fetched into the cache: the
  // processor's own prefetch stops at each 4 KB page, a long text's scan
  // waits on memory without it.
  static constexpr size_t kFetchAhead = 2048;
  static constexpr size_t kCacheLine = 64;

  static Vector Load(const uint8_t* at) {
    Vector v;
    std::memcpy(&v, at, width);
    return v;
  }

  static bool MatchesAt(const uint8_t* at, const ScanPattern& pattern) {
    for (size_t i = 0; i < pattern.length; ++i)
      if (at[i] != pattern.upper[i] && at[i] != pattern.lower[i]) return false;
    return true;
  }

  struct Filter {
    const uint8_t* bytes;
    const ScanPattern& pattern;
    Vector upper1, lower1, upper2, lower2;

    // All ones in the bytes of the start positions of the block at start
    // that pass the filter; every byte read lies below
    // start + width + length - 1.
    auto Candidates(size_t start) const {
      const Vector first = Load(bytes + start + pattern.filterFirst);
      const Vector second = Load(bytes + start + pattern.filterSecond);
      return ((first == upper1) | (first == lower1)) & ((second == upper2) | (second == lower2));
    }

    // The first candidate of the block at start that matches whole.
    size_t FirstMatch(size_t start) const {
      for (uint64_t candidates = TopBits{}(Candidates(start)); candidates != 0;
           candidates &= candidates - 1) {
        const size_t p = start + static_cast<size_t>(__builtin_ctzll(candidates));
        if (MatchesAt(bytes + p, pattern)) return p;
      }
      return kNoMatch;
    }

    // The same for `count` blocks from start on, one after the other.
    size_t FirstMatchInBlocks(size_t start, size_t count) const {
      for (size_t k = 0; k < count; ++k) {
        const size_t match = FirstMatch(start + k * width);
        if (match != kNoMatch) return match;
      }
      return kNoMatch;
    }
  };

  // The scan of the whole span: steps of four blocks, looked into only when
  // one of them has a candidate, with the bytes further on fetched ahead
  // (inside the span only), then the blocks left, then a last block that
  // ends at the last start position, over some positions again (none of
  // them matched). A span of fewer than `width` start positions goes to the
  // plain loop.
  static size_t Find(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from) {
    if (pattern.length == 0 || pattern.length > size || from > size - pattern.length)
      return kNoMatch;
    const size_t last = size - pattern.length;
    if (last - from + 1 < width) return ScanPlain(bytes, size, pattern, from);
    const auto splat = [](const uint8_t* form, size_t place) { return Vector{} + form[place]; };
    const Filter filter{bytes,
                        pattern,
                        splat(pattern.upper, pattern.filterFirst),
                        splat(pattern.lower, pattern.filterFirst),
                        splat(pattern.upper, pattern.filterSecond),
                        splat(pattern.lower, pattern.filterSecond)};
    size_t start = from;
    for (; start + kStepBlocks * width - 1 <= last; start += kStepBlocks * width) {
      if (start + kFetchAhead + kStepBlocks * width <= size)
        for (size_t line = 0; line < kStepBlocks * width; line += kCacheLine)
          __builtin_prefetch(bytes + start + kFetchAhead + line);
      const auto any = filter.Candidates(start) | filter.Candidates(start + width) |
                       filter.Candidates(start + 2 * width) | filter.Candidates(start + 3 * width);
      if (TopBits{}(any) == 0) continue;
      const size_t match = filter.FirstMatchInBlocks(start, kStepBlocks);
      if (match != kNoMatch) return match;
    }
    const size_t blocksLeft = (last + 1 - start) / width;
    const size_t match = filter.FirstMatchInBlocks(start, blocksLeft);
    if (match != kNoMatch) return match;
    start += blocksLeft * width;
    if (start > last) return kNoMatch;
    const size_t lastBlock = last + 1 - width;
    return filter.FirstMatch(lastBlock);
  }
};

// The scan behind FindMatch, in one shape for every instruction set: a
// filter tests a block of start positions at once on the pattern's two
// filter places, and only the positions that pass it are compared whole.
// The plain loop is the same scan one position wide.
//
// Each scanner lies in a file of its own, compiled for its instruction set;
// the templates below are instantiated there with a type local to that
// file, so no code built for a wider set is ever shared with the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "search/text_match.h"

// A SearchPattern as the scanners read it.
struct ScanPattern {
  const uint8_t* upper = nullptr;
  const uint8_t* lower = nullptr;
  size_t length = 0;                         // at least 1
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

// Lanes: kWidth start positions at a time. Lanes::Splat(b) is a vector of
// b; Lanes::EitherAt(at, x, y) has bit i set when at[i] is the byte of x
// or of y, for i below kWidth (at most 32).
template <class Lanes>
struct BlockScan {
  static constexpr size_t kWidth = Lanes::kWidth;

  static bool MatchesAt(const uint8_t* at, const ScanPattern& pattern) {
    for (size_t i = 0; i < pattern.length; ++i)
      if (at[i] != pattern.upper[i] && at[i] != pattern.lower[i]) return false;
    return true;
  }

  // The positions of the block at start that pass the filter (bit i for
  // start + i); every byte it reads lies below start + kWidth + length - 1.
  struct Filter {
    const uint8_t* bytes;
    const ScanPattern& pattern;
    typename Lanes::Vector upper1, lower1, upper2, lower2;

    uint64_t Candidates(size_t start) const {
      return Lanes::EitherAt(bytes + start + pattern.filterFirst, upper1, lower1) &
             Lanes::EitherAt(bytes + start + pattern.filterSecond, upper2, lower2);
    }

    // The first candidate of the block at start that matches whole.
    size_t FirstMatch(size_t start, uint64_t candidates) const {
      for (; candidates != 0; candidates &= candidates - 1) {
        const size_t p = start + static_cast<size_t>(__builtin_ctzll(candidates));
        if (MatchesAt(bytes + p, pattern)) return p;
      }
      return kNoMatch;
    }
  };

  // The scan of the whole span: blocks of two, then one, then a last block
  // that ends at the last start position, over some positions again (none
  // of them matched). A span of fewer than kWidth start positions goes to
  // the plain loop.
  static size_t Find(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from) {
    if (pattern.length == 0 || pattern.length > size || from > size - pattern.length)
      return kNoMatch;
    const size_t last = size - pattern.length;
    if (last - from + 1 < kWidth) return ScanPlain(bytes, size, pattern, from);
    const Filter filter{bytes,
                        pattern,
                        Lanes::Splat(pattern.upper[pattern.filterFirst]),
                        Lanes::Splat(pattern.lower[pattern.filterFirst]),
                        Lanes::Splat(pattern.upper[pattern.filterSecond]),
                        Lanes::Splat(pattern.lower[pattern.filterSecond])};
    size_t start = from;
    for (; start + 2 * kWidth - 1 <= last; start += 2 * kWidth) {
      const uint64_t second = filter.Candidates(start + kWidth);
      const uint64_t candidates = filter.Candidates(start) | second << kWidth;
      if (candidates == 0) continue;
      const size_t match = filter.FirstMatch(start, candidates);
      if (match != kNoMatch) return match;
    }
    for (; start + kWidth - 1 <= last; start += kWidth) {
      const size_t match = filter.FirstMatch(start, filter.Candidates(start));
      if (match != kNoMatch) return match;
    }
    if (start > last) return kNoMatch;
    const size_t lastBlock = last + 1 - kWidth;
    return filter.FirstMatch(lastBlock, filter.Candidates(lastBlock));
  }
};

// Lanes of the compiler's vectors of `width` bytes, for the scanners of an
// instruction set: TopBits{}(v) gathers the top bit of each byte of v into
// a mask, the one step that has no portable form.
template <size_t width, class TopBits>
struct VectorLanes {
  typedef uint8_t Vector __attribute__((vector_size(width)));
  static constexpr size_t kWidth = width;
  static Vector Splat(uint8_t byte) { return Vector{} + byte; }
  static uint64_t EitherAt(const uint8_t* at, Vector x, Vector y) {
    Vector v;
    std::memcpy(&v, at, width);
    return TopBits{}((v == x) | (v == y));
  }
};

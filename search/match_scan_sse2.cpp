// The scan 16 positions at a time with SSE2, which every x86-64 has.
#include "search/match_scan.h"

#if defined(__x86_64__)
#include <emmintrin.h>

size_t ScanSse2(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from) {
  auto topBits = [](auto v) -> uint64_t {
    return static_cast<uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(v)));
  };
  return VectorScan<16, decltype(topBits)>::Find(bytes, size, pattern, from);
}
#endif

// The scan 32 positions at a time with AVX2. This file alone is compiled
// for AVX2; FindMatch calls into it only where Avx2Available says so.
#include "search/match_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>

size_t ScanAvx2(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from) {
  auto topBits = [](auto v) -> uint64_t {
    return static_cast<uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(v)));
  };
  return VectorScan<32, decltype(topBits)>::Find(bytes, size, pattern, from);
}
#endif

// The scan one position at a time, for short spans and for processors
// without a vector filter.
#include "search/match_scan.h"

namespace {

struct ByteLanes {
  using Vector = uint8_t;
  static constexpr size_t kWidth = 1;
  static Vector Splat(uint8_t byte) { return byte; }
  static uint64_t EitherAt(const uint8_t* at, Vector x, Vector y) { return *at == x || *at == y; }
};

}  // namespace

size_t ScanPlain(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from) {
  return BlockScan<ByteLanes>::Find(bytes, size, pattern, from);
}

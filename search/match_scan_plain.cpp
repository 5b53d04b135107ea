// The scan one position at a time, for short spans and for processors
// without a vector scan.
#include "search/match_scan.h"

size_t ScanPlain(const uint8_t* bytes, size_t size, const ScanPattern& pattern, size_t from) {
  const size_t m = pattern.length;
  if (m == 0 || m > size) return kNoMatch;
  for (size_t p = from; p <= size - m; ++p) {
    size_t i = 0;
    while (i < m && (bytes[p + i] == pattern.upper[i] || bytes[p + i] == pattern.lower[i])) ++i;
    if (i == m) return p;
  }
  return kNoMatch;
}

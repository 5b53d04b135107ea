#include "search/text_match.h"

#include "content/content_layout.h"

SearchPattern MakeSearchPattern(const std::string& upper, const std::string& lower,
                                bool storedBytes) {
  SearchPattern pattern{upper, lower};
  if (storedBytes) {
    for (char& c : pattern.upper) c = static_cast<char>(c ^ kScrambleConstant);
    for (char& c : pattern.lower) c = static_cast<char>(c ^ kScrambleConstant);
  }
  return pattern;
}

// A plain walk over every position.
size_t FindMatch(std::span<const uint8_t> bytes, const SearchPattern& pattern, size_t from) {
  const size_t m = pattern.upper.size();
  if (m == 0 || m > bytes.size()) return kNoMatch;
  for (size_t p = from; p + m <= bytes.size(); ++p) {
    size_t i = 0;
    while (i < m && (bytes[p + i] == uint8_t(pattern.upper[i]) ||
                     bytes[p + i] == uint8_t(pattern.lower[i])))
      ++i;
    if (i == m) return p;
  }
  return kNoMatch;
}

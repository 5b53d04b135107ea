/*
 * Prepares a search text and runs the scan over it. MakeSearchPattern picks two filter places from
 * the plain text and only then scrambles the forms if stored bytes are to be searched. FindMatch
 * checks the pattern, hands the scanner a view of it that owns nothing, and returns the scanner's
 * position unchanged.
 */
#include "search/text_match.h"

#include <algorithm>

#include "content/content_layout.h"
#include "search/byte_commonness.h"
#include "search/match_scan.h"

namespace {

// How common the bytes that place i of the text matches are.
uint32_t Commonness(const std::string& upper, const std::string& lower, size_t i) {
  const uint8_t u = static_cast<uint8_t>(upper[i]), l = static_cast<uint8_t>(lower[i]);
  // A byte without case has equal forms and counts once; a letter counts the sum of both, since
  // either one passes the filter.
  return ByteCommonness(u) + (l != u ? ByteCommonness(l) : 0);
}

// The rarest place among the first 256 of the text, leaving out `except`
// (the first of equals); 0 when there is no other.
uint8_t RarestPlace(const std::string& upper, const std::string& lower, size_t except) {
  // The cap at 256 keeps the place within the uint8_t returned.
  const size_t places = std::min({upper.size(), lower.size(), size_t{256}});
  size_t rarest = 0;
  uint32_t rarestCommonness = UINT32_MAX;
  for (size_t i = 0; i < places; ++i) {
    const uint32_t commonness = Commonness(upper, lower, i);
    if (i != except && commonness < rarestCommonness) rarest = i, rarestCommonness = commonness;
  }
  return static_cast<uint8_t>(rarest);
}

MatchScanner ScannerOfThisProcessor() {
#if defined(__x86_64__)
  return Avx2Available() ? ScanAvx2 : ScanSse2;
#else
  return ScanPlain;
#endif
}

}  // namespace

#if defined(__x86_64__)
bool Avx2Available() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

SearchPattern MakeSearchPattern(const std::string& upper, const std::string& lower,
                                bool storedBytes) {
  SearchPattern pattern{upper, lower};
  // SIZE_MAX excludes no place. For a one-byte text the second call finds nothing left and answers
  // 0, the same place again.
  pattern.filterFirst = RarestPlace(upper, lower, SIZE_MAX);
  pattern.filterSecond = RarestPlace(upper, lower, pattern.filterFirst);
  // This must follow the choice of places, because commonness is judged on unscrambled bytes.
  if (storedBytes) {
    for (char& c : pattern.upper) c = static_cast<char>(c ^ kScrambleConstant);
    for (char& c : pattern.lower) c = static_cast<char>(c ^ kScrambleConstant);
  }
  return pattern;
}

size_t FindMatch(std::span<const uint8_t> bytes, const SearchPattern& pattern, size_t from) {
  // Chosen on the first call and kept for all later ones.
  static const MatchScanner scan = ScannerOfThisProcessor();
  const size_t length = pattern.upper.size();
  // The scanners read both forms up to the one length, so a shorter lower form would be read past
  // its end.
  if (pattern.lower.size() != length) return kNoMatch;
  // A pattern made by hand may name places outside its text.
  const ScanPattern scanPattern{reinterpret_cast<const uint8_t*>(pattern.upper.data()),
                                reinterpret_cast<const uint8_t*>(pattern.lower.data()), length,
                                pattern.filterFirst < length ? pattern.filterFirst : size_t{0},
                                pattern.filterSecond < length ? pattern.filterSecond : size_t{0}};
  return scan(bytes.data(), bytes.size(), scanPattern, from);
}

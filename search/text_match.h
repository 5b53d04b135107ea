// The match rule of the search: a text of m bytes matches at a position
// when each of the m bytes there is the text's upper-case or its
// lower-case form at that place (the case tables' two forms of a letter;
// any other byte, markup bytes too, matches only itself). The search runs
// over plain text or over the stored bytes, which are scrambled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A search text of 1 ... 50 bytes ready for matching.
struct SearchPattern {
  std::string upper;  // the bytes to match, in the form of the bytes searched
  std::string lower;
  // The two places of the text that the fast filter looks at first, its
  // rarest bytes in the magazine's texts (the same place for one byte).
  uint8_t filterFirst = 0;
  uint8_t filterSecond = 0;
};

// The pattern of a text whose forms are upper and lower (as UpperCase and
// LowerCase give them, the same length), for plain text or for the stored
// bytes (every byte XOR the scramble constant).
SearchPattern MakeSearchPattern(const std::string& upper, const std::string& lower,
                                bool storedBytes);

constexpr size_t kNoMatch = static_cast<size_t>(-1);

// The first position p >= from at which the pattern matches with all its
// bytes inside bytes; kNoMatch when there is none.
size_t FindMatch(std::span<const uint8_t> bytes, const SearchPattern& pattern, size_t from = 0);

// Hungarian hyphenation: libhyphen with the system's Hungarian patterns
// (hyphen-hu), whose path the build found when it was configured. Some
// Hungarian divisions change letters ("asszony" is "asz-szony"); libhyphen
// gives the change with the point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A place where a word of lower-case letters may be divided. The letters
// from changeStart on, changeLength of them, give way at the division to
// lineEnd, which ends the line before the hyphen, and nextStart, which
// begins the next line; a plain division changes nothing (changeLength 0,
// both texts empty) and divides before letter changeStart.
struct HyphenPoint {
  size_t changeStart = 0;
  size_t changeLength = 0;
  std::u32string lineEnd;
  std::u32string nextStart;
  bool operator==(const HyphenPoint&) const = default;
};

// The points where the patterns divide word, from left to right, however
// few letters they leave on either side. False, with the problem, when the
// patterns cannot be read.
bool HungarianHyphenPoints(std::u32string_view word, std::vector<HyphenPoint>& points,
                           std::string& problem);

// The patterns' path, as the build found it.
const char* HyphenationPatternsPath();

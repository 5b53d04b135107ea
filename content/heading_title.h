// Article titles that begin with "@" are the article list's heading rows:
// never selected, drawn without the "@", and naming small pictures with
// "*", "^" or "%" followed by a three-digit picture number, which are left
// out of the drawn text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr char kHeadingMark = '@';

struct HeadingPicture {
  char mark;  // '*', '^' or '%': where the contents screen draws it
  uint16_t picture;
};

struct HeadingText {
  std::string text;  // what the row shows
  std::vector<HeadingPicture> pictures;
};

bool IsHeadingTitle(std::string_view title);

// The drawn text and the pictures of a heading title.
HeadingText SplitHeading(std::string_view title);

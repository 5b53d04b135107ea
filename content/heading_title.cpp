/*
 * Recognises heading titles by their first character and splits a title, in one pass from left to
 * right, into the text to draw and the pictures it names.
 */
#include "content/heading_title.h"

namespace {

constexpr size_t kPictureDigits = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsPictureMark(std::string_view title, size_t i) {
  const char c = title[i];
  // The length test comes before the digits are read: "*12" at the end of a title stays text.
  return (c == '*' || c == '^' || c == '%') && i + kPictureDigits < title.size() &&
         IsDigit(title[i + 1]) && IsDigit(title[i + 2]) && IsDigit(title[i + 3]);
}

}  // namespace

bool IsHeadingTitle(std::string_view title) {
  return !title.empty() && title[0] == kHeadingMark;
}

HeadingText SplitHeading(std::string_view title) {
  HeadingText row;
  // "@News*012" gives the text "News" and picture 12 with mark '*'.
  for (size_t i = IsHeadingTitle(title) ? 1 : 0; i < title.size(); ++i) {
    if (IsPictureMark(title, i)) {
      const auto number = static_cast<uint16_t>(100 * (title[i + 1] - '0') +
                                                10 * (title[i + 2] - '0') + (title[i + 3] - '0'));
      row.pictures.push_back({title[i], number});
      // Skips the digits; the loop's own step passes the mark.
      i += kPictureDigits;
    } else {
      row.text += title[i];
    }
  }
  return row;
}

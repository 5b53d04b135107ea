/*
 * Finds the CR LF line ends in one pass, counting lines and collecting label names. A label in the
 * tail after the last CR LF is not taken.
 */
#include "article/external_labels.h"

#include <algorithm>

#include "article/markup.h"

ExternalLines CountExternalLines(std::string_view text, uint32_t maxLines, uint32_t room) {
  ExternalLines counted;
  uint32_t lines = 1;
  size_t lineStart = 0;
  for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
    if (at + 1 >= text.size() || text[at + 1] != '\n') continue;
    if (++lines > maxLines) {
      counted.fits = false;
      return counted;
    }
    if (static_cast<uint8_t>(text[lineStart]) == kLabelLineMark) {
      ++counted.labelLines;
      if (counted.labels.size() < room) {
        const size_t nameLength = std::min<size_t>(at - lineStart - 1, kLabelNameChars);
        // The number skips label lines: after a first line "#A", lines is 2 and labelLines 1,
        // giving 1. A second label right below gives 3 - 2 = 1 too.
        counted.labels.push_back({std::string(text.substr(lineStart + 1, nameLength)), 1,
                                  static_cast<uint16_t>(lines - counted.labelLines)});
      }
    }
    lineStart = at + 2;
  }
  return counted;
}

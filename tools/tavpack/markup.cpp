/*
 * Splits stored article text into lines and measures how far a line reaches when drawn.
 * PlacedLineWidth does the measuring: it reads the prefix for spacing, cuts off the trailer and
 * the column mark, then walks the rest, using CommandLength to step over commands and IsLinkStart
 * to find captions.
 */
#include "tools/tavpack/markup.h"

#include <algorithm>

namespace {

// Gives 0 past the end, so callers can look ahead without a length test.
uint8_t At(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
}

int Digit(std::string_view text, size_t i) { return At(text, i) - '0'; }

constexpr int kCellPixelsWide = 8;

}  // namespace

// Expects at to lie within the text; the cut keeps a walk that adds the result from passing the
// end.
size_t CommandLength(std::string_view text, size_t at) {
  uint8_t letter = At(text, at + 1);
  size_t length = letter == 'P' ? 5 : (letter == 'F' || letter == kInitialLetterCommand) ? 3 : 2;
  return std::min(length, text.size() - at);
}

bool IsLinkStart(std::string_view text, size_t at) {
  if (At(text, at) != '{') return false;
  uint8_t kind = At(text, at + 1);
  return kind == '{' || kind == '.' || kind == '_' || kind == '#';
}

// The lines are views into text, which must outlive them. An empty line gives an empty view, so
// indexes match the stored lines.
std::vector<std::string_view> StoredLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string_view::npos;
       end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool HasTrailerOrColumnMark(std::string_view line) {
  size_t n = line.size();
  if (n > 0 && At(line, n - 1) == kColumnMark) return true;
  // The trailer byte stands fourth from the end, or fifth when a column mark follows it.
  return n > 4 && (At(line, n - 4) == kTrailerByte || At(line, n - 5) == kTrailerByte);
}

int PlacedLineWidth(std::string_view line) {
  size_t n = line.size();
  size_t from = 0;
  int indent = 0, letterSpacing = 0, spaceSpacing = 0, stretched = 0, glyph = 8;
  uint8_t first = At(line, 0);
  if (first == kSkipPrefixByte) {
    from = 4;
  } else if (first == kJustifyPrefixByte) {
    indent = Digit(line, 1);
    letterSpacing = Digit(line, 2);
    // The two digits are stored 8 too high, so that negative spacing fits: 08 means none, 10 two
    // pixels more, 06 two fewer.
    spaceSpacing = 10 * Digit(line, 3) + Digit(line, 4) - 8;
    stretched = 10 * Digit(line, 5) + Digit(line, 6);
    from = 7;
  } else if (first == kTitlePrefixByte) {
    if (At(line, 1) == '1' || At(line, 1) == '2') {
      letterSpacing = At(line, 1) == '1' ? 2 : 4;
      glyph = 16;
    }
    from = 2;
  }
  size_t end = n;  // one past the last walked byte
  if (n > 4 && (At(line, n - 4) == kTrailerByte || At(line, n - 5) == kTrailerByte)) end -= 4;
  if (n > 0 && At(line, n - 1) == kColumnMark) end = end > 0 ? end - 1 : 0;

  int cells = indent, extra = 0, reach = 0;
  auto draw = [&](uint8_t ch, bool inCaption) {
    // Taken before this character's spacing is added, so spacing after the last one does not
    // count. Three letters with a spacing of 1 reach 8, 17 and then 26 pixels.
    reach = kCellPixelsWide * cells + extra + glyph;
    ++cells;
    if (ch == ' ') {
      // The first stretched spaces outside captions get one pixel more each.
      if (stretched > 0 && !inCaption) {
        --stretched;
        ++extra;
      }
      extra += spaceSpacing;
    } else {
      extra += letterSpacing;
    }
  };
  size_t p = from;
  while (p < end) {
    if (At(line, p) == kCommandByte) {
      p += CommandLength(line, p);
    } else if (IsLinkStart(line, p)) {
      size_t q = p + 2;
      while (q < n && line[q] == ' ') {  // leading spaces take cells but no spacing
        ++cells;
        ++q;
      }
      // Only the caption, up to the backslash, is drawn; the target up to the closing braces takes
      // no cell.
      size_t stop = std::min(line.find('\\', q), n);
      for (; q < stop; ++q) draw(static_cast<uint8_t>(line[q]), true);
      size_t close = stop < n ? line.find("}}", stop + 1) : std::string_view::npos;
      if (close == std::string_view::npos) break;  // the link goes on in the next line
      p = close + 2;
    } else {
      draw(At(line, p), false);
      ++p;
    }
  }
  return reach;
}

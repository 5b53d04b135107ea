/*
 * Plain lookups classify single bytes, and the line readers look at fixed offsets from a line's
 * first or last byte; nothing is kept between calls. TrailingSkip and BackgroundNumber test the
 * same two places for the trailer mark, so a change to one has to be made in the other.
 */
#include "article/markup.h"

namespace {

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }
uint8_t DigitOrZero(uint8_t b) { return IsDigit(b) ? b - '0' : 0; }

}  // namespace

// When the result is false, colour keeps the caller's value.
bool CommandColour(uint8_t letter, uint8_t& colour) {
  switch (letter) {
    case 'N': colour = kColourN; return true;
    case 'Y': colour = kColourY; return true;
    case 'G': colour = kColourG; return true;
    case 'B': colour = kColourB; return true;
    case 'R': colour = kColourR; return true;
    case 'W': colour = kColourW; return true;
    default: return false;
  }
}

bool LinkKindOf(uint8_t kindByte, LinkKind& kind) {
  switch (kindByte) {
    case '{': kind = LinkKind::Button; return true;
    case '.': kind = LinkKind::Dotted; return true;
    case '_': kind = LinkKind::Underlined; return true;
    case '#': kind = LinkKind::Plain; return true;
    default: return false;
  }
}

bool OpensLink(uint8_t byte, uint8_t next) {
  LinkKind kind;
  return byte == kLinkOpen && LinkKindOf(next, kind);
}

int CommandLength(uint8_t letter) {
  switch (letter) {
    case 'F':
    case kInitialLetterCommand: return 3;
    case 'P': return 5;
    default: return 2;
  }
}

// The loop runs on past a match, so a repeated letter would count at its last place. 'A' at index
// 0 gives 100, 'Q' at index 34 gives 134.
int InitialLetterPicture(uint8_t letter) {
  int position = 0;
  for (size_t i = 0; i < kInitialLetterAlphabet.size(); ++i)
    if (static_cast<uint8_t>(kInitialLetterAlphabet[i]) == letter)
      position = static_cast<int>(i) + 1;
  return position == 0 ? 0 : 99 + position;
}

int ThreeDigitNumber(const TextView& text, uint32_t position) {
  int number = 0;
  for (uint32_t i = 0; i < 3; ++i) {
    uint8_t b = text.Byte(position + i);
    if (!IsDigit(b)) return 0;
    number = 10 * number + (b - '0');
  }
  return number;
}

// Unlike the overload above, this tells "000", which gives 0, from a text without a number.
// Characters after the third are ignored: "012.TXT" gives 12.
std::optional<uint16_t> ThreeDigitNumber(std::string_view text) {
  if (text.size() < 3) return std::nullopt;
  uint16_t number = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (!IsDigit(static_cast<uint8_t>(text[i]))) return std::nullopt;
    number = static_cast<uint16_t>(10 * number + (text[i] - '0'));
  }
  return number;
}

LinePrefix ReadLinePrefix(const TextView& text, uint32_t lineStart) {
  LinePrefix prefix;
  switch (text.Byte(lineStart)) {
    case kSkipPrefix:
      prefix.kind = LinePrefixKind::Skip;
      prefix.length = 4;
      break;
    case kJustifyPrefix:
      prefix.kind = LinePrefixKind::Justify;
      prefix.length = 7;
      // A non-digit read as 0 keeps the sums in LinePrefix within range: d3 d4 of '1' '2' give a
      // space spacing of 12 - 8 = 4.
      for (uint32_t i = 0; i < 6; ++i) prefix.digits[i] = DigitOrZero(text.Byte(lineStart + 1 + i));
      break;
    case kTitlePrefix:
      prefix.kind = LinePrefixKind::Title;
      prefix.length = 2;
      prefix.titleDigit = text.Byte(lineStart + 1);
      break;
    default: break;
  }
  return prefix;
}

int TrailingSkip(const TextView& text, uint32_t lineEnd) {
  int skip = 0;
  // Positions are unsigned, so the length test must come first or E - 4 would wrap. With a column
  // mark behind the trailer, 0x02 lies at E - 4 and the skip is 4 + 1 = 5.
  if (lineEnd > 4 &&
      (text.Byte(lineEnd - 3) == kTrailerMark || text.Byte(lineEnd - 4) == kTrailerMark))
    skip = 4;
  if (EndsWithColumnMark(text, lineEnd)) ++skip;
  return skip;
}

bool EndsWithColumnMark(const TextView& text, uint32_t lineEnd) {
  return text.Byte(lineEnd) == kColumnMark;
}

int16_t BackgroundNumber(const TextView& text, uint32_t lineEnd, int16_t current) {
  if (lineEnd <= 4) return current;
  uint32_t mark;
  if (text.Byte(lineEnd - 3) == kTrailerMark)
    mark = lineEnd - 3;
  else if (text.Byte(lineEnd - 4) == kTrailerMark)
    mark = lineEnd - 4;
  else
    return kContentsBackground;
  // '0' '4' '2' give 42; other bytes can take the result outside 0 to 999.
  return static_cast<int16_t>(100 * (text.Byte(mark + 1) - '0') + 10 * (text.Byte(mark + 2) - '0') +
                              (text.Byte(mark + 3) - '0'));
}

// True even when the three bytes are no number; picture is then 0.
bool PictureOnlyArticle(const TextView& text, int& picture) {
  if (text.Length() < 1 || text.Byte(1) != kPictureOnlyMark) return false;
  picture = ThreeDigitNumber(text, 2);
  return true;
}

#include "article/markup.h"

#include "article/text_window.h"

namespace {

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }
uint8_t DigitOrZero(uint8_t b) { return IsDigit(b) ? b - '0' : 0; }

}  // namespace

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

int InitialLetterPicture(uint8_t letter) {
  int position = 0;
  for (size_t i = 0; i < kInitialLetterAlphabet.size(); ++i)
    if (static_cast<uint8_t>(kInitialLetterAlphabet[i]) == letter)
      position = static_cast<int>(i) + 1;
  return position == 0 ? 0 : 99 + position;
}

int ThreeDigitNumber(uint32_t position) {
  int number = 0;
  for (uint32_t i = 0; i < 3; ++i) {
    uint8_t b = ReadTextByte(position + i);
    if (!IsDigit(b)) return 0;
    number = 10 * number + (b - '0');
  }
  return number;
}

std::optional<uint16_t> ThreeDigitNumber(std::string_view text) {
  if (text.size() < 3) return std::nullopt;
  uint16_t number = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (!IsDigit(static_cast<uint8_t>(text[i]))) return std::nullopt;
    number = static_cast<uint16_t>(10 * number + (text[i] - '0'));
  }
  return number;
}

LinePrefix ReadLinePrefix(uint32_t lineStart) {
  LinePrefix prefix;
  switch (ReadTextByte(lineStart)) {
    case kSkipPrefix:
      prefix.kind = LinePrefixKind::Skip;
      prefix.length = 4;
      break;
    case kJustifyPrefix:
      prefix.kind = LinePrefixKind::Justify;
      prefix.length = 7;
      for (uint32_t i = 0; i < 6; ++i)
        prefix.digits[i] = DigitOrZero(ReadTextByte(lineStart + 1 + i));
      break;
    case kTitlePrefix:
      prefix.kind = LinePrefixKind::Title;
      prefix.length = 2;
      prefix.titleDigit = ReadTextByte(lineStart + 1);
      break;
    default: break;
  }
  return prefix;
}

int TrailingSkip(uint32_t lineEnd) {
  int skip = 0;
  if (lineEnd > 4 &&
      (ReadTextByte(lineEnd - 3) == kTrailerMark || ReadTextByte(lineEnd - 4) == kTrailerMark))
    skip = 4;
  if (EndsWithColumnMark(lineEnd)) ++skip;
  return skip;
}

bool EndsWithColumnMark(uint32_t lineEnd) { return ReadTextByte(lineEnd) == kColumnMark; }

int16_t BackgroundNumber(uint32_t lineEnd, int16_t current) {
  if (lineEnd <= 4) return current;
  uint32_t mark;
  if (ReadTextByte(lineEnd - 3) == kTrailerMark)
    mark = lineEnd - 3;
  else if (ReadTextByte(lineEnd - 4) == kTrailerMark)
    mark = lineEnd - 4;
  else
    return kContentsBackground;
  return static_cast<int16_t>(100 * (ReadTextByte(mark + 1) - '0') +
                              10 * (ReadTextByte(mark + 2) - '0') + (ReadTextByte(mark + 3) - '0'));
}

bool PictureOnlyArticle(int& picture) {
  if (textWindow.textLength < 1 || ReadTextByte(1) != kPictureOnlyMark) return false;
  picture = ThreeDigitNumber(2);
  return true;
}

/*
 * Builds the boxes of a saved text from one line helper that adds the side bytes and CR LF. The
 * text is in the code page, one byte a character, so string sizes serve directly as widths.
 */
#include "export/save_header.h"

namespace {

constexpr char kDoubleHorizontal = '\xCD', kDoubleVertical = '\xBA';
constexpr char kSingleHorizontal = '\xC4';
constexpr std::string_view kLineEnd = "\r\n";

std::string Padded(std::string_view text) {
  // The substr cuts a long text to 40 bytes and the resize fills a short one with spaces, so the
  // right frame stays aligned; a header line is thus 44 bytes with its frame and CR LF.
  std::string line(text.substr(0, kHeaderBoxText));
  line.resize(kHeaderBoxText, ' ');
  return line;
}

// A line of the box: the ends and what lies between them.
std::string BoxLine(char left, std::string_view inside, char right) {
  return left + std::string(inside) + right + std::string(kLineEnd);
}

std::string TextLine(std::string_view text) {
  return BoxLine(kDoubleVertical, Padded(text), kDoubleVertical);
}

}  // namespace

std::string SaveHeaderBox(std::string_view caption, std::string_view title, bool wholeArticle) {
  const std::string doubleRule(kHeaderBoxText, kDoubleHorizontal);
  const std::string separator =
      BoxLine('\xC7', std::string(kHeaderBoxText, kSingleHorizontal), '\xB6');
  return BoxLine('\xC9', doubleRule, '\xBB') + TextLine("               TAVIRON #4") +
         TextLine(caption) + separator + TextLine(title) +
         TextLine("Form\xA0tum  : Egyszer\x96 DOS sz\x94veg") +
         TextLine(wholeArticle ? "Tartom\xA0ny : Teljes cikk"
                               : "Tartom\xA0ny : Linkelt sz\x94vegr\x82sz") +
         separator + TextLine(kSaveNotice) + BoxLine('\xC8', doubleRule, '\xBC');
}

std::string LabelBox(int number) {
  const std::string digits = std::to_string(number);
  // The middle line has 14 bytes around the digits, 4 before and 10 after: label 12 makes the rule
  // 16 wide.
  const std::string rule(14 + digits.size(), kSingleHorizontal);
  return BoxLine('\xDA', rule, '\xBF') +
         BoxLine('\xC3', "\xC4\xC4> " + digits + ". LINK <\xC4\xC4", '\xB4') +
         BoxLine('\xC0', rule, '\xD9');
}

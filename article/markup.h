// The article markup: the control bytes and sequences the magazine's
// editing tool writes into a text, and the readings of a line's prefix and
// ending that every consumer of a text shares, the reader's and the
// builder's. Bytes are read through a view by 1-based position.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "article/text_view.h"

constexpr uint8_t kCommandByte = 0x7F;    // followed by one command letter
constexpr uint8_t kJustifyPrefix = 0x9D;  // then six digits d1 ... d6
constexpr uint8_t kTitlePrefix = 0x1D;    // then the title digit
constexpr uint8_t kSkipPrefix = 0xFB;     // then three bytes nobody reads
constexpr uint8_t kTrailerMark = 0x02;    // LineTrailer: at E - 3 or E - 4
constexpr uint8_t kColumnMark = 0x13;     // last byte: two columns / not drawn
constexpr uint8_t kLabelLineMark = '#';
constexpr uint8_t kPictureOnlyMark = 0xA8;  // first byte of a picture-only article
constexpr uint8_t kInitialLetterCommand = 0xDB;
constexpr uint8_t kLinkOpen = '{';
constexpr uint8_t kTargetMark = '\\';
constexpr uint8_t kLinkClose = '}';  // two of them close a link
constexpr uint8_t kChainUp = 0x18;   // target markers of chained links
constexpr uint8_t kChainDown = 0x19;
constexpr uint8_t kSaveTargetMark = 0xFB;     // a target saving an embedded file
constexpr uint8_t kPictureTargetMark = 0xA8;  // a target showing a full-screen picture
constexpr uint8_t kLowQuote = 0x80;   // „
constexpr uint8_t kDashGlyph = 0x9E;  // drawn widened so dashes join
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kLineFeed = 0x0A;

// The text colours of the commands N, Y, G, B, R and W (palette indexes).
constexpr uint8_t kColourN = 135;  // the colour every page starts with
constexpr uint8_t kColourY = 172;
constexpr uint8_t kColourG = 186;
constexpr uint8_t kColourB = 136;
constexpr uint8_t kColourR = 69;
constexpr uint8_t kColourW = 71;
// The palette index of a colour command letter; false for other letters.
bool CommandColour(uint8_t letter, uint8_t& colour);

// The picture shown when a section's first line carries no background.
constexpr int16_t kContentsBackground = 13;

// The kind character after '{'.
enum class LinkKind : uint8_t {
  Button,      // '{': colour 127 in a shaded frame
  Dotted,      // '.': dashed underline
  Underlined,  // '_': solid underline
  Plain,       // '#': no mark
};
// False when the byte selects no kind (the '{' is then a character).
bool LinkKindOf(uint8_t kindByte, LinkKind& kind);
// True when byte and the one after it open a link: '{' and a kind.
bool OpensLink(uint8_t byte, uint8_t next);

// The bytes a command takes with the command byte and its letter: 3 for F
// and the initial letter, 5 for P, else 2.
int CommandLength(uint8_t letter);

// How a link piece belongs to a chain of pieces that highlight together.
enum ChainRole : uint8_t {
  kNotChained = 0,
  kFirstOfTwo = 1,
  kSecondOfTwo = 2,
  kFirstOfThree = 3,
  kMiddleOfThree = 4,
  kLastOfThree = 5,
};

// A..Z without Q, Á É Í Ó Ö Ő Ú Ü Ű, then Q.
constexpr std::string_view kInitialLetterAlphabet =
    "ABCDEFGHIJKLMNOPRSTUVWXYZ\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98Q";
// Picture of an initial letter: 99 + its last position in the alphabet
// (100 ... 134); 0 for a letter outside it, which shows no picture.
int InitialLetterPicture(uint8_t letter);

// The three decimal digits at position p .. p + 2 as a number; 0 when one
// of them is not a digit (0 names no picture, so the picture display
// reports it).
int ThreeDigitNumber(const TextView& text, uint32_t position);
// The same for the start of a text (the file or picture number of a link
// target); none when it does not start with three digits.
std::optional<uint16_t> ThreeDigitNumber(std::string_view text);

// The prefix a displayed line may open with. The six justification digits
// are taken as digits; a byte that is not one counts as 0.
enum class LinePrefixKind : uint8_t { None, Justify, Title, Skip };
struct LinePrefix {
  LinePrefixKind kind = LinePrefixKind::None;
  uint8_t length = 0;      // bytes not displayed at the line's start: 0, 2, 4 or 7
  uint8_t digits[6] = {};  // Justify: d1 ... d6
  uint8_t titleDigit = 0;  // Title: the byte after 0x1D

  int Indent() const { return digits[0]; }                             // d1 cells
  int LetterSpacing() const { return digits[1]; }                      // d2
  int SpaceSpacing() const { return 10 * digits[2] + digits[3] - 8; }  // d3d4 - 8
  int StretchedSpaces() const { return 10 * digits[4] + digits[5]; }   // d5d6
  // 1 or 2 for a title line in TitleFont1 / TitleFont2, else 0.
  int TitleStyle() const {
    return kind == LinePrefixKind::Title && (titleDigit == '1' || titleDigit == '2')
               ? titleDigit - '0'
               : 0;
  }
};
LinePrefix ReadLinePrefix(const TextView& text, uint32_t lineStart);

// Bytes not displayed at the line's end: 4 for a LineTrailer (0x02 at
// E - 3 or E - 4, E > 4), plus 1 for a ColumnMark at E.
int TrailingSkip(const TextView& text, uint32_t lineEnd);
bool EndsWithColumnMark(const TextView& text, uint32_t lineEnd);

// The background picture number carried by the trailer of a section's
// first line ending at E: unchanged when E <= 4; from the three bytes after
// the 0x02 at E - 3 (else E - 4), taken as digits without a check; 13 when
// neither holds 0x02.
int16_t BackgroundNumber(const TextView& text, uint32_t lineEnd, int16_t current);

// A picture-only article (first byte 0xA8): its picture number, bytes 2 ... 4.
bool PictureOnlyArticle(const TextView& text, int& picture);

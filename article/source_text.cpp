/*
 * Converts article source between UTF-8 with {@...} escapes and the code page bytes with their
 * command bytes. Both forms of SourceToCodePage run Convert, which walks the line once, sends
 * escapes to ExpandEscape and other characters to ByteOfCharacter, and stops at the first error
 * with its 1-based column. Only the form with BreakMarks records soft hyphens and no-break spaces
 * as break marks. CodePageToSource goes the other way and tests for the same command shapes as
 * ExpandEscape, so a change to one of the two needs its counterpart in the other.
 */
#include "article/source_text.h"

#include <cstdint>

#include "article/markup.h"
#include "platform/code_page.h"

namespace {

using platform::AppendUtf8;
using platform::DecodeUtf8;

// The commands that take no argument.
constexpr std::string_view kCommandLetters = "NYGBRWIiCc/\\Ll";

constexpr char32_t kNoBreakSpace = 0x00A0, kSoftHyphen = 0x00AD;
constexpr std::string_view kSoftHyphenEscape = "-", kNoBreakSpaceEscape = "~";

// The byte of a character; false when it has none. The em dash is taken
// as the dash too.
bool ByteOfCharacter(char32_t c, uint8_t& byte) {
  // Printable ASCII keeps its value; everything else, 0x7F and control characters included, is
  // left to UpperByteOf.
  if (c >= 0x20 && c < 0x7F) {
    byte = static_cast<uint8_t>(c);
    return true;
  }
  if (c == 0x2014) c = 0x2013;
  return platform::UpperByteOf(c, platform::Glyphs::Text, byte);
}

// A byte written as the character it shows.
void AppendCharacter(std::string& out, uint8_t byte) {
  AppendUtf8(out, platform::CharacterOf(byte, platform::Glyphs::Text));
}

// True for an empty text as well, so callers check the length themselves.
bool AllDigits(std::string_view text) {
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  return true;
}

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// Writes four digits up to U+FFFF and six above, so 0x1F600 becomes U+01F600.
std::string CharacterName(char32_t c) {
  static const char* kHex = "0123456789ABCDEF";
  std::string name = "U+";
  int digits = c > 0xFFFF ? 6 : 4;
  for (int i = digits - 1; i >= 0; --i) name += kHex[(c >> (4 * i)) & 0xF];
  return name;
}

// One escape's bytes from what stands between "{@" and "}".
bool ExpandEscape(std::string_view body, std::string& bytes, std::string& problem) {
  // Puts the command byte before the body as it stands: {@F3} becomes three bytes, the command
  // byte, 'F' and '3'. It returns true so that a caller can return its result directly.
  auto command = [&](std::string_view rest) {
    bytes += static_cast<char>(kCommandByte);
    bytes += rest;
    return true;
  };
  if (body.size() == 3 && body[0] == 'x' && HexValue(body[1]) >= 0 && HexValue(body[2]) >= 0) {
    bytes += static_cast<char>(HexValue(body[1]) * 16 + HexValue(body[2]));
    return true;
  }
  if (body.size() == 1 && kCommandLetters.find(body[0]) != std::string_view::npos)
    return command(body);
  if (body.size() == 2 && body[0] == 'F' && body[1] >= '1' && body[1] <= '8') return command(body);
  if (body.size() == 4 && body[0] == 'P' && AllDigits(body.substr(1))) return command(body);
  if (body.size() == 7 && body[0] == 'J' && AllDigits(body.substr(1))) {
    // The prefix byte replaces the 'J', so the command takes seven bytes: the prefix and six
    // digits.
    bytes += static_cast<char>(kJustifyPrefix);
    bytes += body.substr(1);
    return true;
  }
  if (body == "title1" || body == "title2") {
    bytes += static_cast<char>(kTitlePrefix);
    bytes += body.back();
    return true;
  }
  constexpr std::string_view kInitial = "initial ";
  if (body.substr(0, kInitial.size()) == kInitial) {
    std::string_view letter = body.substr(kInitial.size());
    char32_t c = 0;
    size_t length = 0;
    uint8_t byte = 0;
    // Exactly one character must fill the rest of the body, and it must have a byte. A '}' can't
    // be given here, because Convert ends the escape at the first one.
    if (!letter.empty() && DecodeUtf8(letter, 0, c, length) && length == letter.size() &&
        ByteOfCharacter(c, byte)) {
      bytes += static_cast<char>(kCommandByte);
      bytes += static_cast<char>(kInitialLetterCommand);
      bytes += static_cast<char>(byte);
      return true;
    }
    problem = "{@initial ...} takes one letter";
    return false;
  }
  problem = "unknown markup {@" + std::string(body) + "}";
  return false;
}

enum class BreakMark { kNone, kSoftHyphen, kNoBreakSpace };

BreakMark MarkOfCharacter(char32_t c) {
  if (c == kSoftHyphen) return BreakMark::kSoftHyphen;
  if (c == kNoBreakSpace) return BreakMark::kNoBreakSpace;
  return BreakMark::kNone;
}

BreakMark MarkOfEscape(std::string_view body) {
  if (body == kSoftHyphenEscape) return BreakMark::kSoftHyphen;
  if (body == kNoBreakSpaceEscape) return BreakMark::kNoBreakSpace;
  return BreakMark::kNone;
}

// A soft hyphen adds no byte, a no-break space adds a space; marks notes
// where they stand.
void AddBreakMark(BreakMark mark, std::string& bytes, BreakMarks& marks) {
  // The marks are offsets into the converted bytes, so they must be taken before anything is
  // added. For "ab", a soft hyphen, "c", a no-break space and "d", the bytes are "abc d", with the
  // soft hyphen at 2 and the no-break space at 3. The mark must not be kNone, which would add a
  // space.
  if (mark == BreakMark::kSoftHyphen) {
    marks.softHyphens.push_back(bytes.size());
  } else {
    marks.noBreakSpaces.push_back(bytes.size());
    bytes += ' ';
  }
}

bool Convert(std::string_view source, std::string& bytes, BreakMarks* marks,
             ConversionError& error) {
  // On failure bytes keeps what was converted before the error.
  bytes.clear();
  int column = 1;
  size_t at = 0;
  while (at < source.size()) {
    if (source.substr(at, 2) == "{@") {
      size_t close = source.find('}', at + 2);
      if (close == std::string_view::npos) {
        error = {column, "markup {@ is not closed with }"};
        return false;
      }
      std::string_view body = source.substr(at + 2, close - at - 2);
      std::string problem;
      // Tested before ExpandEscape, which knows neither of these two escapes and would report them
      // as unknown markup.
      if (BreakMark mark = MarkOfEscape(body); mark != BreakMark::kNone) {
        if (!marks) {
          error = {column,
                   "{@" + std::string(body) + "} belongs in the paragraphs of text articles"};
          return false;
        }
        AddBreakMark(mark, bytes, *marks);
      } else if (!ExpandEscape(body, bytes, problem)) {
        error = {column, problem};
        return false;
      }
      // Counts characters, not bytes, by skipping UTF-8 continuation bytes. An {@initial ...}
      // escape with a two-byte letter is 13 bytes long but moves the column by 12.
      for (size_t i = at; i <= close; ++i)
        if ((static_cast<uint8_t>(source[i]) & 0xC0) != 0x80) ++column;
      at = close + 1;
      continue;
    }
    char32_t c = 0;
    size_t length = 0;
    if (!DecodeUtf8(source, at, c, length)) {
      error = {column, "the text is not valid UTF-8"};
      return false;
    }
    // Without marks, the two characters themselves aren't refused here as their escapes are; they
    // go on to ByteOfCharacter like any other.
    if (BreakMark mark = MarkOfCharacter(c); marks && mark != BreakMark::kNone) {
      AddBreakMark(mark, bytes, *marks);
      at += length;
      ++column;
      continue;
    }
    uint8_t byte = 0;
    if (!ByteOfCharacter(c, byte)) {
      std::string shown;
      // A control character is named by its number alone, so that it does not get into the
      // message.
      if (c >= 0x20) AppendUtf8(shown, c);
      error = {column, "character " + CharacterName(c) + (shown.empty() ? "" : " '" + shown + "'") +
                           " has no byte in the code page"};
      return false;
    }
    bytes += static_cast<char>(byte);
    at += length;
    ++column;
  }
  return true;
}

}  // namespace

bool SourceToCodePage(std::string_view source, std::string& bytes, ConversionError& error) {
  return Convert(source, bytes, nullptr, error);
}

bool SourceToCodePage(std::string_view source, std::string& bytes, BreakMarks& marks,
                      ConversionError& error) {
  // Offsets from an earlier call would not fit the new bytes.
  marks = BreakMarks{};
  return Convert(source, bytes, &marks, error);
}

// With escapeEdges, spaces at either end are written as {@x20}, so " a" becomes "{@x20}a"; a text
// of spaces alone is escaped throughout. Spaces between other characters stay as they are.
std::string CodePageToSource(std::string_view bytes, bool escapeEdges) {
  static const char* kHex = "0123456789ABCDEF";
  // Reads 0 past the end, so the tests below can look ahead without checking the length; a command
  // cut short at the end matches none of them.
  auto at = [&](size_t i) { return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0; };
  auto digitsAt = [&](size_t i, size_t n) {
    return i + n <= bytes.size() && AllDigits(bytes.substr(i, n));
  };
  size_t firstNonSpace = bytes.find_first_not_of(' ');
  size_t lastNonSpace = bytes.find_last_not_of(' ');
  std::string out;
  size_t i = 0;
  while (i < bytes.size()) {
    uint8_t b = at(i);
    uint8_t next = at(i + 1);
    bool edge = escapeEdges && b == ' ' &&
                (firstNonSpace == std::string_view::npos || i < firstNonSpace || i > lastNonSpace);
    if (b == kCommandByte && next != 0 &&
        kCommandLetters.find(static_cast<char>(next)) != std::string_view::npos) {
      out += "{@" + std::string(1, static_cast<char>(next)) + "}";
      i += 2;
    } else if (b == kCommandByte && next == 'F' && at(i + 2) >= '1' && at(i + 2) <= '8') {
      out += "{@F" + std::string(1, static_cast<char>(at(i + 2))) + "}";
      i += 3;
    } else if (b == kCommandByte && next == 'P' && digitsAt(i + 2, 3)) {
      out += "{@P" + std::string(bytes.substr(i + 2, 3)) + "}";
      // Skips the command byte, the 'P' and three digits.
      i += 5;
    } else if (b == kCommandByte && next == kInitialLetterCommand && at(i + 2) >= 0x20 &&
               at(i + 2) != kCommandByte && at(i + 2) != '}') {
      // A letter byte that shows as '}' is kept out of this branch because it would close the
      // escape too early; its command byte is then written in hexadecimal below.
      out += "{@initial ";
      AppendCharacter(out, at(i + 2));
      out += '}';
      i += 3;
    } else if (b == kTitlePrefix && (next == '1' || next == '2')) {
      out += "{@title" + std::string(1, static_cast<char>(next)) + "}";
      i += 2;
    } else if (b == kJustifyPrefix && digitsAt(i + 1, 6)) {
      out += "{@J" + std::string(bytes.substr(i + 1, 6)) + "}";
      i += 7;
    } else if (b < 0x20 || b == kCommandByte || edge || (b == '{' && next == '@')) {
      // Catches what none of the command shapes above took, such as a command byte without a known
      // command. A literal "{@" becomes "{@x7B}@", since Convert would otherwise read it as the
      // start of an escape.
      out += "{@x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
      out += '}';
      ++i;
    } else {
      AppendCharacter(out, b);
      ++i;
    }
  }
  return out;
}

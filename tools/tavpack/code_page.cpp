/*
 * Translates between UTF-8 source text with {@...} markup and the bytes of the code page. Going
 * in, SourceToCodePage walks the text once, gives each escape to ExpandEscape and other characters
 * to DecodeUtf8 and ByteOfCharacter, and stops at the first fault with its column. Going out,
 * CodePageToSource tries the named forms of markup first and falls back to {@xNN} or the plain
 * character. Both directions use kUpperHalf and kCommandLetters, so a change to either table
 * affects reading and writing alike.
 */
#include "tools/tavpack/code_page.h"

#include <array>
#include <cstdint>

#include "tools/tavpack/markup.h"

namespace {

// The character of every byte from 0x80 on: code page 437 with the
// Hungarian letters in place of the glyphs they displace, 0x80 the low
// double quote and 0x9E the joining dash.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x201E, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00CD, 0x00C4, 0x00C1,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x0151, 0x00F6, 0x00D3, 0x0171, 0x00DA,  // 90
    0x0170, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x2013, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x0150,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// The commands that take no argument.
constexpr std::string_view kCommandLetters = "NYGBRWIiCc/\\Ll";

// The byte of a character; false when it has none. The em dash is taken
// as the dash too.
bool ByteOfCharacter(char32_t c, uint8_t& byte) {
  // Printable ASCII stands for itself. Control characters, the tab among them, and 0x7F are not in
  // the table either, so they are refused; a source has to write them as {@xNN}.
  if (c >= 0x20 && c < 0x7F) {
    byte = static_cast<uint8_t>(c);
    return true;
  }
  // One way only: both dashes become byte 0x9E, which is written back as U+2013.
  if (c == 0x2014) c = 0x2013;
  // The position in the table gives the byte: U+00E9 stands at index 2 and becomes 0x82.
  for (size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == c) {
      byte = static_cast<uint8_t>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Decodes the UTF-8 character at text[at]; false for a malformed one.
bool DecodeUtf8(std::string_view text, size_t at, char32_t& c, size_t& length) {
  uint8_t b = static_cast<uint8_t>(text[at]);
  if (b < 0x80) {
    c = b;
    length = 1;
    return true;
  }
  // The lead byte tells how many bytes follow. Continuation bytes, 0xC0, 0xC1 and those from 0xF5
  // on cannot start a character and give -1.
  int extra = b >= 0xF0 && b < 0xF5   ? 3
              : b >= 0xE0 && b < 0xF0 ? 2
              : b >= 0xC2 && b < 0xE0 ? 1
                                      : -1;
  if (extra < 0 || at + extra >= text.size()) return false;
  // The mask keeps the lead byte's own bits, 0x1F, 0x0F or 0x07 for one, two or three bytes to
  // follow. For C5 91 that leaves 5, and (5 << 6) | 0x11 is U+0151, which the table turns into
  // byte 0x93.
  c = b & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    uint8_t next = static_cast<uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return false;
    c = (c << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses characters written longer than needed, surrogates and values past Unicode's end: E0 80
  // 80 would decode to 0, below the 0x800 that three bytes must reach.
  if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  length = 1 + extra;
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// True for an empty text, so callers check the length themselves.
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

// Four hex digits, or six above U+FFFF: U+0151, U+01F600.
std::string CharacterName(char32_t c) {
  static const char* kHex = "0123456789ABCDEF";
  std::string name = "U+";
  int digits = c > 0xFFFF ? 6 : 4;
  for (int i = digits - 1; i >= 0; --i) name += kHex[(c >> (4 * i)) & 0xF];
  return name;
}

// One escape's bytes from what stands between "{@" and "}".
bool ExpandEscape(std::string_view body, std::string& bytes, std::string& problem) {
  auto command = [&](std::string_view rest) {
    bytes += static_cast<char>(kCommandByte);
    bytes += rest;
    return true;
  };
  // Gives any byte, including those with a meaning as markup: {@x1B} is 1 * 16 + 11 = 27.
  if (body.size() == 3 && body[0] == 'x' && HexValue(body[1]) >= 0 && HexValue(body[2]) >= 0) {
    bytes += static_cast<char>(HexValue(body[1]) * 16 + HexValue(body[2]));
    return true;
  }
  if (body.size() == 1 && kCommandLetters.find(body[0]) != std::string_view::npos)
    return command(body);
  // The lengths are exact, so {@F9}, {@P12} and {@J12345} fall through to the unknown markup
  // below.
  if (body.size() == 2 && body[0] == 'F' && body[1] >= '1' && body[1] <= '8') return command(body);
  if (body.size() == 4 && body[0] == 'P' && AllDigits(body.substr(1))) return command(body);
  if (body.size() == 7 && body[0] == 'J' && AllDigits(body.substr(1))) {
    // Unlike F and P, the J is not stored: the prefix byte takes its place before the six digits.
    bytes += static_cast<char>(kJustifyPrefixByte);
    bytes += body.substr(1);
    return true;
  }
  if (body == "title1" || body == "title2") {
    bytes += static_cast<char>(kTitlePrefixByte);
    // Only the last character, 1 or 2, goes into the bytes after the prefix.
    bytes += body.back();
    return true;
  }
  constexpr std::string_view kInitial = "initial ";
  if (body.substr(0, kInitial.size()) == kInitial) {
    std::string_view letter = body.substr(kInitial.size());
    char32_t c = 0;
    size_t length = 0;
    uint8_t byte = 0;
    // The decoded character must fill the whole rest of the body, so two letters are refused, as
    // is a letter without a byte in the code page.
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

}  // namespace

// Columns start at 1 and count characters, not bytes. After a fault, bytes holds what was
// converted up to then.
bool SourceToCodePage(std::string_view source, std::string& bytes, ConversionError& error) {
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
      std::string problem;
      if (!ExpandEscape(source.substr(at + 2, close - at - 2), bytes, problem)) {
        // A fault inside markup is reported at its opening brace, since column has not moved yet.
        error = {column, problem};
        return false;
      }
      // Continuation bytes are not counted, so {@initial ő} moves the column by 12 although it
      // takes 13 bytes.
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
    uint8_t byte = 0;
    if (!ByteOfCharacter(c, byte)) {
      // A control character is named by its number only and not printed into the message.
      std::string shown;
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

std::string CodePageToSource(std::string_view bytes, bool escapeEdges) {
  static const char* kHex = "0123456789ABCDEF";
  // Answers 0 past the end, so the tests below can look ahead without checking the length; 0
  // completes none of the named forms.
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
    // Only spaces before the first or after the last other byte count as edges; when there are
    // nothing but spaces, every one does. In "  a b " the first two and the last are escaped, the
    // one in the middle stays.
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
      i += 5;
    } else if (b == kCommandByte && next == kInitialLetterCommand && at(i + 2) >= 0x20 &&
               at(i + 2) != kCommandByte && at(i + 2) != '}') {
      // A "}" as the letter would close the markup too early, so it is kept out of this branch;
      // the command byte then goes out as {@xNN} and the bytes after it are looked at anew.
      out += "{@initial ";
      uint8_t letter = at(i + 2);
      if (letter < 0x80)
        out += static_cast<char>(letter);
      else
        AppendUtf8(out, kUpperHalf[letter - 0x80]);
      out += '}';
      i += 3;
    } else if (b == kTitlePrefixByte && (next == '1' || next == '2')) {
      out += "{@title" + std::string(1, static_cast<char>(next)) + "}";
      i += 2;
    } else if (b == kJustifyPrefixByte && digitsAt(i + 1, 6)) {
      out += "{@J" + std::string(bytes.substr(i + 1, 6)) + "}";
      i += 7;
    } else if (b < 0x20 || b == kCommandByte || edge || (b == '{' && next == '@')) {
      // Must come after the named forms, or their command bytes would be escaped singly. A literal
      // "{@" is caught here as well and becomes "{@x7B}@", which does not read as markup.
      out += "{@x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
      out += '}';
      ++i;
    } else {
      if (b < 0x80)
        out += static_cast<char>(b);
      else
        AppendUtf8(out, kUpperHalf[b - 0x80]);
      ++i;
    }
  }
  return out;
}

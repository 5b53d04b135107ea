/*
 * Decides whether a file can be shown byte for byte and, if not, builds a converted copy. Two
 * tests over the whole file settle it: UTF-8 that needs converting, or a lone LF. The lines then
 * go one by one through ConvertLine, which puts a substitute where SourceToCodePage refuses
 * something and carries on behind it.
 */
#include "article/shown_text.h"

#include "article/source_text.h"
#include "platform/code_page.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEscapeStart = "{@";

bool IsUtf8(std::string_view text) {
  char32_t c = 0;
  size_t length = 0;
  for (size_t at = 0; at < text.size(); at += length)
    if (!platform::DecodeUtf8(text, at, c, length)) return false;
  return true;
}

bool BeyondAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<uint8_t>(c) >= 0x80) return true;
  return false;
}

bool HasLoneLineFeed(std::string_view text) {
  for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
    if (at == 0 || text[at - 1] != '\r') return true;
  return false;
}

// Where the character of 1-based column `column` starts in a UTF-8 line.
size_t OffsetOfColumn(std::string_view line, int column) {
  size_t at = 0;
  for (int seen = 0; at < line.size(); ++at)
    if ((static_cast<uint8_t>(line[at]) & 0xC0) != 0x80 && ++seen == column) break;
  return at;
}

// Converts one UTF-8 line onto the end of out; what has no bytes of its own
// is replaced and the first such place noted.
void ConvertLine(std::string_view line, int number, std::string& out,
                 std::optional<UnshownPlace>& firstUnshown) {
  std::string bytes;
  ConversionError error;
  int columnsBefore = 0;
  // Each pass deals with one refused place and drops at least one byte of the line, so the loop
  // ends. error.column counts from the start of what is left.
  while (!SourceToCodePage(line, bytes, error)) {
    const size_t at = OffsetOfColumn(line, error.column);
    ConversionError none;
    SourceToCodePage(line.substr(0, at), bytes, none);
    out += bytes;
    const bool escape = line.substr(at, kEscapeStart.size()) == kEscapeStart;
    if (!firstUnshown) firstUnshown = UnshownPlace{number, columnsBefore + error.column, escape};
    char32_t c = 0;
    size_t length = 1;
    if (!escape && !platform::DecodeUtf8(line, at, c, length)) length = 1;
    // Only the '{' of a refused escape is consumed; the rest, from '@' on, is converted as
    // ordinary text in the next pass.
    out += escape ? '{' : '?';
    line.remove_prefix(at + length);
    // The refused character counts too: with places at columns 2 and 4, the second is found at
    // column 2 of the rest, and 2 + 2 gives 4.
    columnsBefore += error.column;
  }
  out += bytes;
}

}  // namespace

ShownText ShownTextOf(std::string_view file) {
  ShownText shown;
  const bool utf8 =
      IsUtf8(file) && (BeyondAscii(file) || file.find(kEscapeStart) != std::string_view::npos);
  if (!utf8 && !HasLoneLineFeed(file)) return shown;
  shown.converted = true;
  if (utf8 && file.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    file.remove_prefix(kByteOrderMark.size());
  shown.bytes.reserve(file.size() + file.size() / 16);
  for (int number = 1; !file.empty(); ++number) {
    const size_t end = file.find('\n');
    std::string_view line = file.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (utf8)
      ConvertLine(line, number, shown.bytes, shown.firstUnshown);
    else
      shown.bytes += line;
    // A last line without LF gets its CR LF as well, while a file ending in LF gets no extra empty
    // line.
    shown.bytes += "\r\n";
    if (end == std::string_view::npos) break;
    file.remove_prefix(end + 1);
  }
  return shown;
}

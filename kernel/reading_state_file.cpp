/*
 * Turns a ReadingState into the four lines of the saved-state file and back. ParseReadingState
 * splits the text, then checks signature, line count, line lengths, article and page in that
 * order. It assigns to state only after the last check, so a fault leaves the caller's values as
 * they were.
 */
#include "kernel/reading_state_file.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr size_t kLines = 4;
constexpr uint32_t kAbovePages = 65536;

// Up to `wanted` lines of text, each without its line end.
std::vector<std::string_view> SplitLines(std::string_view text, size_t wanted) {
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < wanted) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A line end at the very end of the text starts no further line: an empty label without its
    // own line end gives three lines and so MissingLine.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

// A line of decimal digits; its value stops growing at kAbovePages.
std::optional<uint32_t> DecimalValue(std::string_view line) {
  if (line.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    // The cap holds after each digit, so value * 10 + 9 is at most 655369 and cannot overflow:
    // "70000" goes 7, 70, 700, 7000, 65536.
    value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(c - '0'), kAbovePages);
  }
  return value;
}

}  // namespace

std::string ReadingStateText(const ReadingState& state) {
  std::string text;
  for (const std::string& line :
       {std::string(kReadingStateSignature), std::to_string(state.article),
        std::to_string(state.page), state.label})
    text += line + "\r\n";
  return text;
}

ReadingStateFault ParseReadingState(std::string_view text, uint16_t articleCount,
                                    ReadingState& state) {
  const std::vector<std::string_view> lines = SplitLines(text, kLines);
  if (lines.empty() || lines[0] != kReadingStateSignature) return ReadingStateFault::Signature;
  if (lines.size() < kLines) return ReadingStateFault::MissingLine;
  if (std::any_of(lines.begin() + 1, lines.end(),
                  [](std::string_view line) { return line.size() > kReadingStateLineChars; }))
    return ReadingStateFault::LongLine;
  const std::optional<uint32_t> article = DecimalValue(lines[1]);
  // A number past 65535 stops at 65536, above any uint16_t articleCount, so the cast below loses
  // nothing.
  if (!article || *article < 1 || *article > articleCount) return ReadingStateFault::Article;
  const std::optional<uint32_t> page = DecimalValue(lines[2]);
  if (!page) return ReadingStateFault::Page;
  state.article = static_cast<uint16_t>(*article);
  state.page = *page < kAbovePages ? static_cast<uint16_t>(*page) : 0;
  state.label = std::string(lines[3].substr(0, kSavedLabelChars));
  return ReadingStateFault::None;
}

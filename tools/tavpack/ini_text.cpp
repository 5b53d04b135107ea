/*
 * Parses manifest text in one pass: the splitter yields lines, each is trimmed and taken as a
 * comment, a header or an entry, and an entry joins the block opened last. Parsing stops at the
 * first bad line.
 */
#include "tools/tavpack/ini_text.h"

namespace {

std::string_view Trim(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

// The lines are views into text, which must outlive them. "a\r\nb\n" gives "a" and "b", with no
// empty line after the last LF.
std::vector<std::string_view> SplitSourceLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool ParseIniText(std::string_view text, std::vector<IniBlock>& blocks, int& errorLine,
                  std::string& error) {
  blocks.clear();
  int number = 0;
  for (std::string_view raw : SplitSourceLines(text)) {
    // Blank and comment lines count too, so numbers match what an editor shows.
    ++number;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') {
        errorLine = number;
        error = "a block header must end with ']'";
        return false;
      }
      // A lone "[" has failed the test above, so the line has at least two characters and size() -
      // 2 cannot wrap.
      std::string_view inside = Trim(line.substr(1, line.size() - 2));
      size_t space = inside.find_first_of(" \t");
      IniBlock block;
      block.name = std::string(inside.substr(0, space));
      if (space != std::string_view::npos) block.argument = std::string(Trim(inside.substr(space)));
      block.line = number;
      blocks.push_back(block);
      continue;
    }
    // The first '=' divides: "a = b=c" has the value "b=c". An empty value is accepted, an empty
    // key is not.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)).empty()) {
      errorLine = number;
      error = "expected 'key = value' or a '[block]' header";
      return false;
    }
    if (blocks.empty()) {
      errorLine = number;
      error = "an entry must stand inside a block such as [issue]";
      return false;
    }
    blocks.back().entries.push_back({std::string(Trim(line.substr(0, equals))),
                                     std::string(Trim(line.substr(equals + 1))), number});
  }
  return true;
}

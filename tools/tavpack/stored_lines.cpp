/*
 * Cuts text at each CR LF; the views point into the caller's bytes, which must outlive them.
 */
#include "tools/tavpack/stored_lines.h"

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

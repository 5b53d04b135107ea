/*
 * Cuts the text at each CR LF and records the lines that do not start with '#' as first and last
 * byte positions, counted from 1.
 */
#include "tests/text_span_fixture.h"

#include <cstdint>
#include <utility>

namespace testing_support {

SpanText::SpanText(std::string bytes) : bytes_(std::move(bytes)), view_(bytes_) {
  size_t start = 0;
  for (size_t end = bytes_.find("\r\n"); end != std::string::npos;
       end = bytes_.find("\r\n", start)) {
    // "ab" at the start of the text gives {1, 2}; an empty line there gives {1, 0}, the last
    // position below the first.
    if (bytes_[start] != '#')
      lines_.push_back({static_cast<uint32_t>(start + 1), static_cast<uint32_t>(end)});
    start = end + 2;
  }
}

}  // namespace testing_support

#include "article/line_table.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "article/article_state_writers.h"
#include "article/markup.h"
#include "article/text_error.h"
#include "article/text_scan.h"
#include "article/text_window.h"
#include "content/shared_buffers.h"

namespace {
uint16_t entryCount = 0;
}  // namespace

const uint16_t& article_detail::lineCount = entryCount;
uint16_t& WritableLineCount() { return entryCount; }

uint32_t LineStart(int line) {
  std::span<uint32_t> starts = LineStartTable();
  return line >= 1 && line <= entryCount ? starts[line - 1] : 0;
}

uint32_t LineEnd(int line) {
  std::span<uint32_t> ends = LineEndTable();
  return line >= 1 && line <= entryCount ? ends[line - 1] : 0;
}

void BuildLineTable() {
  std::span<uint32_t> starts = LineStartTable();
  std::span<uint32_t> ends = LineEndTable();
  size_t capacity = std::min(starts.size(), ends.size());
  entryCount = 0;
  if (capacity == 0) return;

  // n counts the lines so far; a label line takes no entry (the line
  // before it keeps its own end). A line ends at a CR followed by LF, and
  // the byte after them tells whether the next one is a label line, so each
  // block is read two bytes beyond the CRs it owns.
  size_t n = 1;
  starts[0] = 1;
  bool afterLabel = ReadTextByte(1) == kLabelLineMark;
  if (afterLabel) n = 0;
  ScanText(1, 2, [&](const TextBlock& block) {
    const uint8_t* const bytes = block.bytes.data();
    const size_t size = block.bytes.size();
    for (size_t at = 0; at < block.owned; ++at) {
      const void* found = std::memchr(bytes + at, kCarriageReturn, block.owned - at);
      if (found == nullptr) break;
      at = static_cast<size_t>(static_cast<const uint8_t*>(found) - bytes);
      if (at + 1 >= size || bytes[at + 1] != kLineFeed) continue;
      const uint32_t i = block.first + static_cast<uint32_t>(at);
      if (!afterLabel) ends[n - 1] = i - 1;
      afterLabel = at + 2 < size && bytes[at + 2] == kLabelLineMark;
      if (afterLabel) continue;
      if (n == capacity)
        ReportTextError(
            "A cikk t\x94"
            "bb, mint " +
            std::to_string(capacity) + " soros!");
      starts[n] = i + 2;
      ++n;
    }
    return true;
  });
  entryCount = static_cast<uint16_t>(n);
  if (n > 0) ends[n - 1] = starts[n - 1];
}

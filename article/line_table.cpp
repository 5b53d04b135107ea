#include "article/line_table.h"

#include <algorithm>
#include <span>
#include <string>

#include "article/article_state_writers.h"
#include "article/markup.h"
#include "article/text_error.h"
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
  // before it keeps its own end).
  uint32_t length = CurrentText().Length();
  size_t n = 1;
  starts[0] = 1;
  bool afterLabel = ReadTextByte(1) == kLabelLineMark;
  if (afterLabel) n = 0;
  for (uint32_t i = 1; i < length; ++i) {
    if (ReadTextByte(i) != kCarriageReturn || ReadTextByte(i + 1) != kLineFeed) continue;
    if (!afterLabel) ends[n - 1] = i - 1;
    afterLabel = ReadTextByte(i + 2) == kLabelLineMark;
    if (afterLabel) continue;
    if (n == capacity)
      ReportTextError(
          "A cikk t\x94"
          "bb, mint " +
          std::to_string(capacity) + " soros!");
    starts[n] = i + 2;
    ++n;
  }
  entryCount = static_cast<uint16_t>(n);
  if (n > 0) ends[n - 1] = starts[n - 1];
}

#include "article/line_table.h"

#include <algorithm>
#include <span>
#include <string>

#include "article/markup.h"
#include "article/text_error.h"
#include "article/text_window.h"
#include "content/shared_buffers.h"

uint16_t LineCount = 0;

uint32_t LineStart(int line) {
  std::span<uint32_t> starts = LineStartTable();
  return line >= 1 && line <= LineCount ? starts[line - 1] : 0;
}

uint32_t LineEnd(int line) {
  std::span<uint32_t> ends = LineEndTable();
  return line >= 1 && line <= LineCount ? ends[line - 1] : 0;
}

void BuildLineTable() {
  std::span<uint32_t> starts = LineStartTable();
  std::span<uint32_t> ends = LineEndTable();
  size_t capacity = std::min(starts.size(), ends.size());
  LineCount = 0;
  if (capacity == 0) return;

  // n counts the lines so far; a label line takes no entry (the line
  // before it keeps its own end).
  uint32_t length = textWindow.Length();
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
  LineCount = static_cast<uint16_t>(n);
  if (n > 0) ends[n - 1] = starts[n - 1];
}

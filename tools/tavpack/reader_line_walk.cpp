#include "tools/tavpack/reader_line_walk.h"

#include <algorithm>
#include <vector>

#include "article/line_table.h"
#include "content/shared_buffers.h"

namespace {

// The reader's current text and the first LineTable entry, kept while a
// line of the builder's is lent to the walker.
class LentLine {
 public:
  LentLine(std::span<const uint8_t> text, size_t start, size_t length)
      : window_(textWindow), lineCount_(LineCount) {
    // The builder itself reserves no tables; the reader's run keeps them.
    if (LineStartTable().empty()) ReserveLineTables(false);
    firstStart_ = LineStartTable()[0];
    firstEnd_ = LineEndTable()[0];

    const size_t from = start > kWalkContextBytes ? start - kWalkContextBytes : 0;
    const size_t to = std::min(text.size(), start + length + 2 + kWalkContextBytes);
    bytes_.assign(text.begin() + from, text.begin() + to);
    textWindow.sourcePath.clear();
    textWindow.textOffset = 0;
    textWindow.textLength = static_cast<uint32_t>(bytes_.size());
    textWindow.scrambled = false;
    textWindow.base = 0;
    textWindow.count = static_cast<uint32_t>(bytes_.size());
    textWindow.bytes = bytes_;
    // Line 1 is the lent line (an empty one ends before it starts); line
    // 2 stands for the tail, so that line 1 counts as displayed.
    LineStartTable()[0] = static_cast<uint32_t>(start - from + 1);
    LineEndTable()[0] = static_cast<uint32_t>(start - from + length);
    LineCount = 2;
  }

  ~LentLine() {
    LineStartTable()[0] = firstStart_;
    LineEndTable()[0] = firstEnd_;
    LineCount = lineCount_;
    textWindow = window_;
  }

  LentLine(const LentLine&) = delete;
  LentLine& operator=(const LentLine&) = delete;

 private:
  TextWindow window_;
  uint16_t lineCount_;
  uint32_t firstStart_ = 0;
  uint32_t firstEnd_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace

LineWalkError WalkArticleLine(std::span<const uint8_t> text, size_t start, size_t length,
                              const LinePlacement& placement, PageWalk& page, LineWalk& walk) {
  LentLine lent(text, start, length);
  return WalkLine(1, placement, page, walk);
}

/*
 * Cuts the window's bytes into blocks that overlap by the look-ahead.
 */
#include "article/text_scan.h"

#include <algorithm>

#include "article/text_window.h"

TextBlock TextBlockAt(uint32_t first, uint32_t lookAhead, platform::File& source) {
  lookAhead = std::min(lookAhead, kTextWindowBytes - 1);
  const TextWindow& text = CurrentText();
  TextBlock block{first, 0, text.BytesFrom(first, lookAhead + 1, source)};
  if (block.bytes.empty()) return block;
  const bool reachesTheEnd = first - 1 + block.bytes.size() == text.Length();
  // BytesFrom gave at least lookAhead + 1 bytes here, so the block owns one or more and ScanText
  // moves on.
  block.owned =
      static_cast<uint32_t>(reachesTheEnd ? block.bytes.size() : block.bytes.size() - lookAhead);
  return block;
}

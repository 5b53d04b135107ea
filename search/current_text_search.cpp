/*
 * Prepares the typed text as a pattern and finds it in the current text block by block, answering
 * 1-based positions.
 */
#include "search/current_text_search.h"

#include "article/page_render.h"
#include "article/text_scan.h"
#include "settings/case_tables.h"

SearchPattern StartSearchText(const std::string& typed) {
  const std::string upper = UpperCase(typed);
  SetSearchText(upper);
  return MakeSearchPattern(upper, LowerCase(typed), false);
}

uint32_t FindInCurrentText(const SearchPattern& pattern, uint32_t from) {
  const size_t length = pattern.upper.size();
  if (length == 0) return 0;
  uint32_t found = 0;
  // Each block carries the bytes a match that starts in its own part needs.
  ScanText(from, static_cast<uint32_t>(length - 1), [&](const TextBlock& block) {
    const size_t at = FindMatch(block.bytes, pattern);
    // A match at or past owned starts in the carried bytes and is left to the next block, so the
    // scan goes on.
    if (at == kNoMatch || at >= block.owned) return true;
    found = block.first + static_cast<uint32_t>(at);
    return false;
  });
  return found;
}

// The current text read in bulk, for the walks over a whole text that need
// no markup (the line ends of the LineTable, a search's candidates): its
// unscrambled bytes straight from the window, a block at a time, instead of
// one ReadTextByte per byte.
#pragma once

#include <cstdint>
#include <span>

#include "platform/files.h"

// A block of the current text: bytes[0] is position `first`. The block owns
// its first `owned` bytes; the bytes after them (up to the look-ahead asked
// for, fewer at the text's end) are owned by the next block, which starts
// with them. The bytes lie in the window and are valid until it refills.
struct TextBlock {
  uint32_t first = 0;
  uint32_t owned = 0;
  std::span<const uint8_t> bytes;
};

// The block that starts at position `first` with up to lookAhead bytes after
// those it owns (at most 63,999), refilling the window through source when
// it holds too little; no bytes for a position past the text.
TextBlock TextBlockAt(uint32_t first, uint32_t lookAhead, platform::File& source);

// Walks the current text from position `from` to its end, refilling the
// window as it goes: visit(block) for each block in turn, answering whether
// to go on. Every position is owned by one block, so a run of bytes that
// starts in a block's owned part and is at most lookAhead + 1 bytes long
// lies whole within that block's bytes (or reaches past the text's end).
template <typename Visit>
void ScanText(uint32_t from, uint32_t lookAhead, Visit&& visit) {
  platform::File source;  // opened at the first refill, kept open over the walk
  for (TextBlock block = TextBlockAt(from, lookAhead, source); !block.bytes.empty();
       block = TextBlockAt(block.first + block.owned, lookAhead, source))
    if (!visit(block)) return;
}

/*
 * Stores and reads the ContentOffset byte by byte, lowest first, whatever the machine's own byte
 * order: 0x00012345 becomes 45 23 01 00. DecodeTrailer leaves contentOffset untouched when it
 * refuses.
 */
#include "content/content_layout.h"

#include <algorithm>

TrailerBytes EncodeTrailer(uint32_t contentOffset) {
  TrailerBytes t{};
  for (int i = 0; i < 4; ++i) t[i] = static_cast<uint8_t>(contentOffset >> (8 * i));
  std::copy(kTrailerMagic.begin(), kTrailerMagic.end(), t.begin() + 4);
  return t;
}

bool DecodeTrailer(std::span<const uint8_t> bytes, uint32_t& contentOffset) {
  if (bytes.size() != kTrailerBytes ||
      !std::equal(kTrailerMagic.begin(), kTrailerMagic.end(), bytes.begin() + 4))
    return false;
  contentOffset = 0;
  for (int i = 0; i < 4; ++i) contentOffset |= uint32_t{bytes[i]} << (8 * i);
  return true;
}

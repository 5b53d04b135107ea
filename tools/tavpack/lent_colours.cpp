/*
 * Finds how many palette entries a picture takes by scanning back from the last entry to one that
 * is not black.
 */
#include "tools/tavpack/lent_colours.h"

#include "picture/lbm_decoder.h"

std::optional<int> LentColours(const std::vector<uint8_t>& picture, std::string& problem) {
  if (picture.size() < kPictureDataOffset) {
    problem = "is too short to be a picture";
    return std::nullopt;
  }
  // The reader takes the stored components divided by 4 (6 bits).
  auto black = [&](uint32_t entry) {
    const uint8_t* rgb = &picture[kPicturePaletteOffset + 3 * entry];
    return rgb[0] / 4 == 0 && rgb[1] / 4 == 0 && rgb[2] / 4 == 0;
  };
  // Black entries below the last coloured one still count: if only entry 9 has colour, the result
  // is 10.
  for (uint32_t entries = kPictureColours; entries > 0; --entries)
    if (!black(entries - 1)) return static_cast<int>(entries);
  problem = "has an all-black palette; the reader stops on it";
  return std::nullopt;
}

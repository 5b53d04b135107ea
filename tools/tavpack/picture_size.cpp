/*
 * Takes a picture's width and height from two words in its header, high byte first.
 */
#include "tools/tavpack/picture_size.h"

#include "picture/lbm_decoder.h"

PictureSize SizeOfPicture(const std::vector<uint8_t>& picture) {
  if (picture.size() < kPictureDataOffset) return {};
  auto word = [&](uint32_t at) { return picture[at] << 8 | picture[at + 1]; };
  return {word(kPictureWidthOffset), word(kPictureHeightOffset)};
}

// The size a picture of the issue is drawn in, read from its header as
// the reader reads it.
#pragma once

#include <cstdint>
#include <vector>

struct PictureSize {
  int width = 0;
  int height = 0;
};

// 0 by 0 for a file too short to be a picture.
PictureSize SizeOfPicture(const std::vector<uint8_t>& picture);

// The builder's picture import: the editor's picture file becomes the bytes
// of an embedded picture in the reader's layout.
#pragma once

#include <string>
#include <vector>

// A PNG with a palette (at most 256 colours, 1 to 640 pixels wide) is
// converted, its palette padded to 256 entries with black; an LBM file
// already in the reader's layout (CheckPictureLayout) passes through as it
// is. Anything else is refused: false, with a message that names the file.
bool ImportPicture(const std::string& path, std::vector<uint8_t>& lbm, std::string& message);

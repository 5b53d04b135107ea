// The builder's side of the pictures: indexed pixels and a palette
// written in the exact layout the picture reader expects, and the check
// that a given picture is in that layout.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Writes width x height pixels (row by row, one palette index each) and a
// palette of up to 256 entries of red, green, blue (8 bits each; missing
// entries are black) as an IFF PBM picture. Components are stored as their
// 6-bit value x 4, so the palette never holds a "B" (42h) that could hide
// the BODY tag from the reader. False with a message when the width is not
// 1 to 640, the height is 0, or the pixels or the palette have a wrong size.
bool EncodePicture(uint16_t width, uint16_t height, std::span<const uint8_t> pixels,
                   std::span<const uint8_t> palette, std::vector<uint8_t>& lbm,
                   std::string& message);

// Whether lbm is a picture the reader shows as it is meant: the chunk tags
// at their places, ByteRun1 compression, a width of 1 to 640, the BODY tag
// found by the reader's own search at offset 816, and BODY data that runs
// exactly to the end of the file and expands to width x height pixels.
// False with a message naming the first fault.
bool CheckPictureLayout(std::span<const uint8_t> lbm, std::string& message);

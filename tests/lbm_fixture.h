// What the picture tests share: pictures built byte by byte or by the
// encoder, and a decode through a real IssueFile with every band kept.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/screen.h"
#include "picture/lbm_decoder.h"

namespace lbm_testing {

// The reader's layout: the header for width and height, the palette bytes
// as given (the rest black), "BODY" at 816, then body exactly as given.
std::vector<uint8_t> PictureBytes(uint16_t width, uint16_t height, const std::vector<uint8_t>& body,
                                  const std::vector<uint8_t>& palette = {});

// The encoder's picture of these pixels and palette; fails the test when
// the encoder refuses.
std::vector<uint8_t> Encoded(uint16_t width, uint16_t height, const std::vector<uint8_t>& pixels,
                             const std::vector<uint8_t>& palette);

// Pictures worth encoding.
std::vector<uint8_t> RandomPixels(size_t count, uint32_t seed);
std::vector<uint8_t> GradientPixels(uint16_t width, uint16_t height);

ColourMap IdentityMap();

struct Decoded {
  uint16_t width = 0, height = 0;
  std::vector<uint16_t> bandLines;
  std::vector<bool> lastFlags;
  std::vector<uint8_t> pixels;  // all bands in order
  std::array<PaletteColour, 256> palette{};
  std::array<PaletteColour, 16> firstColours{};
};

// Writes picture into an IssueFile between filler bytes and shows it
// through the reader's steps as picture number 7; length defaults to the
// picture's size. The platform and shared buffers must be up (Fixture).
Decoded Decode(const std::vector<uint8_t>& picture, const ColourMap& map = IdentityMap(),
               uint32_t length = UINT32_MAX);

// The IssueFile Decode writes, and where the picture starts in it.
std::string IssuePath();
constexpr uint32_t kPictureStart = 1001;
void WriteIssue(const std::vector<uint8_t>& picture);

}  // namespace lbm_testing

/*
 * Builds IFF pictures in memory, either by placing bytes at fixed offsets without checks or
 * through the encoder, and runs them through the reader. Decode writes the picture into the issue
 * file between decoys, loads the first window at kPictureStart, reads the palette and header, then
 * collects the bands that DecodePicture hands to its callback. The file's path is shared by all
 * calls in a process, so a decode has to put its own picture there first.
 */
#include "tests/lbm_fixture.h"

#include <gtest/gtest.h>

#include <random>

#include "picture/lbm_encoder.h"
#include "tests/test_platform.h"

namespace lbm_testing {
namespace {

void Put16(std::vector<uint8_t>& out, size_t offset, uint16_t value) {
  out[offset] = static_cast<uint8_t>(value >> 8);
  out[offset + 1] = static_cast<uint8_t>(value);
}

}  // namespace

std::vector<uint8_t> PictureBytes(uint16_t width, uint16_t height, const std::vector<uint8_t>& body,
                                  const std::vector<uint8_t>& palette) {
  std::vector<uint8_t> bytes(kPictureDataOffset, 0);
  auto tag = [&](size_t offset, const char* text) {
    std::copy(text, text + 4, bytes.begin() + offset);
  };
  tag(0, "FORM");
  tag(8, "PBM ");
  tag(12, "BMHD");
  bytes[19] = 20;
  Put16(bytes, kPictureWidthOffset, width);
  Put16(bytes, kPictureHeightOffset, height);
  bytes[28] = 8;
  bytes[30] = 1;
  tag(40, "CMAP");
  Put16(bytes, 46, 768);
  // At most 768 bytes fit before the BODY tag; a shorter palette leaves zeros behind it.
  std::copy(palette.begin(), palette.end(), bytes.begin() + kPicturePaletteOffset);
  tag(kPictureBodyOffset, "BODY");
  Put16(bytes, 822, static_cast<uint16_t>(body.size()));
  bytes.insert(bytes.end(), body.begin(), body.end());
  Put16(bytes, 6, static_cast<uint16_t>(bytes.size() - 8));
  return bytes;
}

std::vector<uint8_t> Encoded(uint16_t width, uint16_t height, const std::vector<uint8_t>& pixels,
                             const std::vector<uint8_t>& palette) {
  std::vector<uint8_t> lbm;
  std::string message;
  // EXPECT, because an ASSERT needs a function returning void; after a refusal the caller still
  // gets lbm back.
  EXPECT_TRUE(EncodePicture(width, height, pixels, palette, lbm, message)) << message;
  return lbm;
}

std::vector<uint8_t> RandomPixels(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> pixels(count);
  for (uint8_t& pixel : pixels) pixel = static_cast<uint8_t>(random());
  return pixels;
}

// Flat bars, a dithered gradient and a noisy patch: runs and literals of
// every length.
std::vector<uint8_t> GradientPixels(uint16_t width, uint16_t height) {
  // Seeded by the size, so equal dimensions give the same picture in each run.
  std::mt19937 random(width * 7919u + height);
  std::vector<uint8_t> pixels(size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      uint8_t& pixel = pixels[y * width + x];
      // At 320 x 200, rows 0 to 49 are bars 40 pixels wide, rows 50 to 149 the gradient, and the
      // rest noise from 100 to 115.
      if (y < height / 4)
        pixel = static_cast<uint8_t>(x / 40);
      else if (y < height * 3 / 4)
        pixel = static_cast<uint8_t>(x * 64 / width + (random() % 4 == 0) + 16 * (y % 2));
      else
        pixel = static_cast<uint8_t>(random() % 16 + 100);
    }
  return pixels;
}

ColourMap IdentityMap() {
  ColourMap map;
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i);
  return map;
}

std::string IssuePath() {
  static const std::string path = testing_support::MakeTempDir() + "issue.bin";
  return path;
}

void WriteIssue(const std::vector<uint8_t>& picture) {
  // Filler around the picture holds tags the reader must not see.
  std::string bytes(kPictureStart, 'B');
  // The length is given because the text contains zero bytes, which would end a C string. The
  // false tag and its length end right where the picture begins.
  bytes.replace(kPictureStart - 8, 8, "BODY\0\0\0\0", 8);
  bytes.append(picture.begin(), picture.end());
  bytes.append("\x7F\x01\x02\x03\x80\x81\xFF BODY tail", 18);
  testing_support::WriteFile(IssuePath(), bytes);
}

Decoded Decode(const std::vector<uint8_t>& picture, const ColourMap& map, uint32_t length) {
  WriteIssue(picture);
  Decoded decoded;
  PictureReader reader;
  LoadFirstWindow(reader, IssuePath(), kPictureStart,
                  length == UINT32_MAX ? static_cast<uint32_t>(picture.size()) : length, 7);
  ReadPicturePalette(reader, decoded.palette);
  ReadPicturePalette(reader, decoded.firstColours);
  ReadPictureHeader(reader);
  decoded.width = reader.width;
  decoded.height = reader.height;
  DecodePicture(reader, map, [&](const PictureBand& band) {
    EXPECT_EQ(band.width, reader.width);
    EXPECT_EQ(band.pixels.size(), size_t{band.lines} * band.width);
    EXPECT_LE(band.pixels.size(), kBandPixels);
    decoded.bandLines.push_back(band.lines);
    decoded.lastFlags.push_back(band.last);
    // Bands are joined in the order received, so 320 x 200 comes back as 112 lines followed by 88.
    decoded.pixels.insert(decoded.pixels.end(), band.pixels.begin(), band.pixels.end());
  });
  return decoded;
}

}  // namespace lbm_testing

// The builder's picture import: indexed PNGs become pictures the reader
// shows, LBM files in the reader's layout pass through, anything else is
// refused with a message naming the file.
#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <string>
#include <vector>

#include "content/shared_buffers.h"
#include "picture/lbm_encoder.h"
#include "tests/lbm_fixture.h"
#include "tests/test_platform.h"
#include "tools/png_import.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes rows packed without gaps, one byte a pixel in the colour-mapped format. ASSERT_TRUE
// returns from this helper only, so a failed write marks the test as failed but the caller carries
// on.
void WritePng(const std::string& path, uint32_t width, uint32_t height, uint32_t format,
              const Bytes& pixels, const Bytes& colourMap = {}) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  // A map entry is three bytes: red, green, blue. Without a map the count is 0 and a null pointer
  // is passed.
  image.colormap_entries = static_cast<uint32_t>(colourMap.size() / 3);
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0,
                                      colourMap.empty() ? nullptr : colourMap.data()))
      << image.message;
}

// libpng will not write a palette of more than 256 entries: the file is
// put together chunk by chunk.
std::string PngWith257Colours() {
  auto crc = [](const std::string& bytes) {
    uint32_t c = 0xFFFFFFFF;
    // Read as unsigned char: a negative char would be sign-extended and disturb the upper 24 bits
    // of c.
    for (unsigned char b : bytes) {
      c ^= b;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
    }
    return ~c;
  };
  auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    // The length counts the data alone, while the CRC covers type and data but not the length.
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc(type + data));
  };
  // A 1 x 1 image, 8 bits deep, with colour type 3 for indexed. The explicit 5 keeps the zero
  // bytes, at which a C string would end.
  std::string header = be32(1) + be32(1) + std::string("\x08\x03\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) +
         chunk("PLTE", std::string(257 * 3, '\x10')) + chunk("IEND", "");
}

class LbmPngImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    ReserveSharedBuffers();
    dir_ = testing_support::MakeTempDir();
  }
  // File names are appended directly, so the path has to end in a separator.
  std::string dir_;
};

TEST_F(LbmPngImportTest, IndexedPngBecomesAPictureWithItsPaletteAndPixels) {
  Bytes colours = {255, 0, 0, 0, 255, 0, 0, 0, 255, 130, 131, 66};
  Bytes pixels = {0, 1, 2, 3, 0, 3, 3, 3, 3, 1, 2, 1, 0, 0, 2};
  std::string path = dir_ + "four.png";  // written with 2 bits a pixel
  WritePng(path, 5, 3, PNG_FORMAT_RGB_COLORMAP, pixels, colours);
  Bytes lbm;
  std::string message;
  ASSERT_TRUE(ImportPicture(path, lbm, message)) << message;
  EXPECT_TRUE(CheckPictureLayout(lbm, message)) << message;

  lbm_testing::Decoded decoded = lbm_testing::Decode(lbm);
  EXPECT_EQ(decoded.pixels, pixels);
  EXPECT_EQ(decoded.height, 3);
  // Eight-bit components come back as six bits: 255 / 4 = 63, 130 / 4 = 32, 66 / 4 = 16.
  EXPECT_EQ(decoded.palette[0].red, 63);
  EXPECT_EQ(decoded.palette[3].red, 32);
  EXPECT_EQ(decoded.palette[3].blue, 16);
  // Entry 4 is the first one past the four given; the sum is 0 only when both components are.
  EXPECT_EQ(decoded.palette[4].red + decoded.palette[255].green, 0) << "padded with black";
}

TEST_F(LbmPngImportTest, LbmInTheReadersLayoutPassesThrough) {
  Bytes picture = lbm_testing::Encoded(7, 2, lbm_testing::RandomPixels(14, 6), {1, 2, 3});
  std::string path = dir_ + "ok.lbm";
  testing_support::WriteFile(path, std::string(picture.begin(), picture.end()));
  Bytes lbm;
  std::string message;
  ASSERT_TRUE(ImportPicture(path, lbm, message)) << message;
  EXPECT_EQ(lbm, picture);
}

TEST_F(LbmPngImportTest, RefusesWhatTheReaderCannotShowNamingTheFile) {
  Bytes picture = lbm_testing::Encoded(7, 2, Bytes(14, 1), {});
  // The 0 reads as a literal of one pixel with no byte left, so the control byte itself is
  // repeated as a 15th pixel where 7 x 2 allows 14.
  picture.push_back(0);  // a pad byte the reader would decode
  struct Case {
    const char* file;
    // Puts the case's file at the given path; the one for missing.png writes nothing, so the
    // import finds no file.
    std::function<void(const std::string&)> write;
    const char* message;
  } cases[] = {
      {"rgb.png", [](auto& p) { WritePng(p, 4, 4, PNG_FORMAT_RGB, Bytes(48, 9)); },
       "not an indexed-colour PNG"},
      {"grey.png", [](auto& p) { WritePng(p, 4, 4, PNG_FORMAT_GRAY, Bytes(16, 9)); },
       "not an indexed-colour PNG"},
      {"wide.png",
       [](auto& p) {
         WritePng(p, 641, 1, PNG_FORMAT_RGB_COLORMAP, Bytes(641, 0), {1, 2, 3});
       },
       "width 641 is not between 1 and 640"},
      {"many.png", [](auto& p) { testing_support::WriteFile(p, PngWith257Colours()); },
       "not a readable PNG"},
      {"cut.png",
       [](auto& p) {
         WritePng(p, 8, 8, PNG_FORMAT_RGB_COLORMAP, Bytes(64, 0), {1, 2, 3});
         // The first 60 bytes hold the 8-byte signature and the 25-byte IHDR chunk, so the file
         // starts as a PNG and breaks off later.
         testing_support::WriteFile(p, testing_support::ReadFile(p).substr(0, 60));
       },
       "not a readable PNG"},
      {"padded.lbm",
       [&](auto& p) { testing_support::WriteFile(p, std::string(picture.begin(), picture.end())); },
       "does not expand to exactly 7 x 2"},
      {"notes.txt", [](auto& p) { testing_support::WriteFile(p, "just some text"); }, "too short"},
      {"missing.png", [](auto&) {}, "cannot be read (DOS error 2)"},
  };
  for (const Case& c : cases) {
    std::string path = dir_ + c.file;
    c.write(path);
    Bytes lbm;
    std::string message;
    EXPECT_FALSE(ImportPicture(path, lbm, message)) << c.file;
    // rfind from position 0 can match only at the start, so this asks for the path as a prefix.
    EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.file << ": " << message;
  }
}

}  // namespace

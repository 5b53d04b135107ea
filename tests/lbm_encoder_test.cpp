// The builder's picture writer: the exact layout the reader expects, the
// ByteRun1 packets it emits, and the check of pictures handed in as LBM.
#include "picture/lbm_encoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/lbm_decoder.h"
#include "tests/lbm_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using lbm_testing::Encoded;

// Reads four bytes, highest first. They are widened to uint32_t before the shift, because a
// uint8_t promotes to int and a byte of 80h or more shifted by 24 would reach the sign bit.
uint32_t Get32(const Bytes& bytes, size_t offset) {
  return uint32_t{bytes[offset]} << 24 | uint32_t{bytes[offset + 1]} << 16 |
         uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}
uint32_t Get16(const Bytes& bytes, size_t offset) {
  return uint32_t{bytes[offset]} << 8 | bytes[offset + 1];
}
std::string Tag(const Bytes& bytes, size_t offset) {
  return std::string(bytes.begin() + offset, bytes.begin() + offset + 4);
}

TEST(LbmEncoderTest, WritesTheReadersLayout) {
  Bytes palette = {255, 66, 3, 8, 9, 10};  // two entries, the rest black
  Bytes lbm = Encoded(3, 2, {0, 1, 1, 1, 1, 0}, palette);
  EXPECT_EQ(Tag(lbm, 0), "FORM");
  EXPECT_EQ(Get32(lbm, 4), lbm.size() - 8);
  EXPECT_EQ(Tag(lbm, 8), "PBM ");
  EXPECT_EQ(Tag(lbm, 12), "BMHD");
  EXPECT_EQ(Get32(lbm, 16), 20u);
  EXPECT_EQ(Get16(lbm, 20), 3u);
  EXPECT_EQ(Get16(lbm, 22), 2u);
  EXPECT_EQ(Get32(lbm, 24), 0u) << "origin";
  EXPECT_EQ(lbm[28], 8) << "planes";
  EXPECT_EQ(lbm[29], 0) << "masking";
  EXPECT_EQ(lbm[30], 1) << "ByteRun1";
  EXPECT_EQ(Get16(lbm, 32), 0u) << "transparent colour";
  EXPECT_EQ(Get16(lbm, 36), 640u) << "page width";
  EXPECT_EQ(Get16(lbm, 38), 480u) << "page height";
  EXPECT_EQ(Tag(lbm, 40), "CMAP");
  EXPECT_EQ(Get32(lbm, 44), 768u);
  // Each component loses its two low bits: 255 / 4 = 63 gives 252, 66 / 4 = 16 gives 64, 3 gives
  // 0, and 8, 9 and 10 become 8.
  EXPECT_EQ(Bytes(lbm.begin() + 48, lbm.begin() + 54), (Bytes{252, 64, 0, 8, 8, 8}))
      << "components stored as the 6-bit value x 4";
  // Two entries fill 6 of the 768 palette bytes; the other 762 reach exactly to the BODY tag at
  // 816.
  EXPECT_EQ(Bytes(lbm.begin() + 54, lbm.begin() + 816), Bytes(762, 0));
  EXPECT_EQ(Tag(lbm, 816), "BODY");
  EXPECT_EQ(Get32(lbm, 820), lbm.size() - 824);
  // Each row alone: a literal of 0 1 1 (a run of two does not break a
  // literal); then a run of two 1s and a literal of 0.
  EXPECT_EQ(Bytes(lbm.begin() + 824, lbm.end()), (Bytes{0x02, 0, 1, 1, 0xFF, 1, 0x00, 0}));
}

// Walks the BODY with the reader's rules: no 80h control byte, no packet
// across a row's end, and an even size since nothing may follow the data.
TEST(LbmEncoderTest, PacketsStayInsideRowsAndNeverUse80h) {
  struct Case {
    uint16_t width, height;
    Bytes pixels;
  } cases[] = {
      {2, 1, {1, 2}},               // a literal of 2 would make the data odd
      {129, 3, Bytes(129 * 3, 5)},  // runs of 128 + 1
      {300, 2, lbm_testing::RandomPixels(600, 4)},
      {89, 40, lbm_testing::GradientPixels(89, 40)},
      {640, 1, Bytes(640, 0)},
  };
  for (const Case& c : cases) {
    Bytes lbm = Encoded(c.width, c.height, c.pixels, {});
    // A literal of 2 takes 3 bytes, so the pixels 1 and 2 have to leave as two literals of 1,
    // which take 4.
    EXPECT_EQ((lbm.size() - kPictureDataOffset) % 2, 0u) << c.width << "x" << c.height;
    uint32_t pixel = 0;
    for (size_t i = kPictureDataOffset; i < lbm.size();) {
      uint8_t n = lbm[i];
      ASSERT_NE(n, 0x80) << c.width << "x" << c.height << " at " << i;
      // A control byte above 80h is a run of 257 - n, so FFh gives 2 and 81h gives 128; below 80h
      // it is a literal of n + 1 pixels.
      uint32_t count = n & 0x80 ? 257u - n : n + 1u;
      // pixel % width is the column where the packet starts. At width 129 a run of 128 leads to
      // column 128, and the last pixel passes as 128 + 1 = 129.
      EXPECT_LE(pixel % c.width + count, c.width) << "packet across a row's end at " << i;
      pixel += count;
      i += n & 0x80 ? 2 : count + 1;
    }
    EXPECT_EQ(pixel, c.pixels.size());
  }
}

TEST(LbmEncoderTest, RefusesWhatTheReaderCannotShow) {
  struct Case {
    uint16_t width, height;
    size_t pixels, paletteBytes;
    const char* message;
  } cases[] = {
      {0, 1, 0, 0, "width 0"},
      {641, 1, 641, 0, "width 641"},
      {4, 0, 0, 0, "height is 0"},
      {4, 2, 7, 0, "7 pixels instead of 8"},
      {4, 1, 4, 769, "palette of 769 bytes"},
      {4, 1, 4, 10, "palette of 10 bytes"},
  };
  for (const Case& c : cases) {
    Bytes lbm;
    std::string message;
    // Only the sizes of the zero-filled vectors matter here: 4 x 2 needs 8 pixels and is given 7.
    EXPECT_FALSE(EncodePicture(c.width, c.height, Bytes(c.pixels, 0), Bytes(c.paletteBytes, 0), lbm,
                               message));
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

TEST(LbmEncoderTest, CheckPictureLayoutNamesTheFault) {
  const Bytes good = Encoded(8, 3, lbm_testing::RandomPixels(24, 8), {});
  std::string message;
  EXPECT_TRUE(CheckPictureLayout(good, message)) << message;

  // Changes one byte in a fresh copy, so the cases do not affect each other and good stays intact.
  auto with = [&](size_t offset, uint8_t value) {
    Bytes bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  Bytes padded = good;
  padded.push_back(0);
  Bytes cut(good.begin(), good.end() - 1);
  // Offset 815 is the last palette byte, just before the tag. 42h is B, so the scan takes it as
  // the tag's start, fails on the real B and resumes at O.
  Bytes hidden = with(815, 0x42);
  // Offsets 20 and 22 hold width and height, high byte first: 3 in byte 20 above the 8 in byte 21
  // makes 3 x 256 + 8 = 776. Height 2 declares 16 pixels while the data still expands to 24.
  struct Case {
    const char* name;
    Bytes lbm;
    const char* message;
  } cases[] = {
      {"too short", Bytes(good.begin(), good.begin() + 823), "too short"},
      {"ILBM", with(9, 'I'), "not an IFF PBM"},
      {"no CMAP at 40", with(40, 'X'), "not an IFF PBM"},
      {"uncompressed", with(30, 0), "not ByteRun1"},
      {"width 0", with(21, 0), "width 0"},
      {"width 776", with(20, 3), "width 776"},
      {"B before BODY", hidden, "would not find the BODY tag"},
      {"pad byte after BODY", padded, "does not expand to exactly 8 x 3"},
      {"last packet cut", cut, "does not expand"},
      {"height too small", with(23, 2), "8 x 2"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(CheckPictureLayout(c.lbm, message)) << c.name;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
  }
}

}  // namespace

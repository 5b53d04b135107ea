// The picture reader: ByteRun1 as the issue uses it, bands, the palette,
// the BODY search and its quirk, the failure paths, and broken pictures
// that must never take the reader outside its buffers.
#include "picture/lbm_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "content/shared_buffers.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "picture/lbm_encoder.h"
#include "platform/console.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "tests/lbm_fixture.h"
#include "tests/test_platform.h"

namespace {

using lbm_testing::Decode;
using lbm_testing::Decoded;
using lbm_testing::Encoded;
using lbm_testing::PictureBytes;
using Bytes = std::vector<uint8_t>;

class LbmDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    ReserveSharedBuffers();
  }
};

Bytes Repeat(uint8_t value, size_t count) { return Bytes(count, value); }
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Width 1 makes every pixel a line of its own, so every expanded byte shows.
TEST_F(LbmDecoderTest, ByteRunPacketsExpandThroughTheColourMap) {
  Bytes literal128;
  for (int i = 0; i < 128; ++i) literal128.push_back(static_cast<uint8_t>(i * 3));
  struct Case {
    const char* name;
    Bytes body, expected;
  } cases[] = {
      {"80h is a run of 129", {0x80, 9}, Repeat(9, 129)},
      {"FFh is a run of 2", {0xFF, 9}, Repeat(9, 2)},
      {"81h is a run of 128", {0x81, 4}, Repeat(4, 128)},
      {"00h copies one byte", {0x00, 5, 0xFF, 6}, {5, 6, 6}},
      {"7Fh copies 128 bytes", Join({{0x7F}, literal128}), literal128},
      {"a literal cut by the end repeats its last byte", {0x03, 1, 2}, {1, 2, 2, 2}},
      {"a literal with no byte left repeats the control byte", {0xFF, 1, 0x02}, {1, 1, 2, 2, 2}},
      {"a run whose value is missing repeats the control byte",
       {0x00, 1, 0xFE},
       {1, 0xFE, 0xFE, 0xFE}},
  };
  ColourMap map;
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i ^ 0x5A);
  for (const Case& c : cases) {
    Decoded decoded = Decode(PictureBytes(1, 1, c.body), map);
    Bytes expected = c.expected;
    for (uint8_t& b : expected) b = map[b];
    EXPECT_EQ(decoded.pixels, expected) << c.name;
  }
}

TEST_F(LbmDecoderTest, BandsHoldWholeLinesOfTrunc36000ByWidth) {
  struct Case {
    uint16_t width, height;
    std::vector<uint16_t> bands;
    std::vector<bool> last;
  } cases[] = {
      {80, 80, {80}, {true}},  // bands of 450 lines: one last band
      {640,
       480,
       {56, 56, 56, 56, 56, 56, 56, 56, 32},
       {false, false, false, false, false, false, false, false, true}},
      {320, 200, {112, 88}, {false, true}},
      {640, 112, {56, 56}, {false, false}},  // ends with a full band: no last band
      {89, 5, {5}, {true}},
  };
  for (const Case& c : cases) {
    Bytes pixels = lbm_testing::GradientPixels(c.width, c.height);
    Decoded decoded = Decode(Encoded(c.width, c.height, pixels, {}));
    EXPECT_EQ(decoded.bandLines, c.bands) << c.width << "x" << c.height;
    EXPECT_EQ(decoded.lastFlags, c.last) << c.width << "x" << c.height;
    EXPECT_EQ(decoded.pixels, pixels) << c.width << "x" << c.height;
  }
}

TEST_F(LbmDecoderTest, LinesComeFromTheDataNotFromTheHeight) {
  // 25 pixels at width 10: two lines, the partial third one dropped; the
  // header's height of 1 does not stop the decoding.
  Decoded decoded = Decode(PictureBytes(10, 1, {0xF0, 3, 0x07, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(decoded.height, 1);
  EXPECT_EQ(decoded.bandLines, std::vector<uint16_t>{2});
  EXPECT_EQ(decoded.pixels, Join({Repeat(3, 17), {0, 1, 2}}));
}

TEST_F(LbmDecoderTest, PaletteComponentsBecomeSixBits) {
  Bytes palette(768);
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 37 + 3);
  Decoded decoded = Decode(PictureBytes(4, 1, {0xFD, 1}, palette));
  for (int entry = 0; entry < 256; ++entry) {
    PaletteColour c = decoded.palette[entry];
    EXPECT_EQ(c.red, palette[entry * 3] / 4) << entry;
    EXPECT_EQ(c.green, palette[entry * 3 + 1] / 4) << entry;
    EXPECT_EQ(c.blue, palette[entry * 3 + 2] / 4) << entry;
  }
  for (int entry = 0; entry < 16; ++entry)
    EXPECT_EQ(decoded.firstColours[entry].blue, decoded.palette[entry].blue);
}

TEST_F(LbmDecoderTest, EncodedPicturesComeBackPixelForPixel) {
  struct Case {
    uint16_t width, height;
    Bytes pixels;
  } cases[] = {
      {1, 1, {200}},
      {2, 1, {1, 2}},
      {89, 30, lbm_testing::RandomPixels(89 * 30, 1)},
      {640, 480, lbm_testing::RandomPixels(640 * 480, 2)},  // five windows of data
      {640, 480, Repeat(77, 640 * 480)},
      {320, 200, lbm_testing::GradientPixels(320, 200)},
  };
  Bytes palette = lbm_testing::RandomPixels(768, 3);
  ColourMap remap;  // the bulk copies through a map differ from plain ones
  for (int i = 0; i < 256; ++i) remap[i] = static_cast<uint8_t>(i * 7 + 16);
  for (const Case& c : cases) {
    Bytes lbm = Encoded(c.width, c.height, c.pixels, palette);
    Decoded decoded = Decode(lbm);
    EXPECT_EQ(decoded.width, c.width);
    EXPECT_EQ(decoded.height, c.height);
    EXPECT_EQ(decoded.pixels, c.pixels) << c.width << "x" << c.height;
    EXPECT_EQ(decoded.palette[255].red, palette[765] / 4);
    Bytes remapped = c.pixels;
    for (uint8_t& pixel : remapped) pixel = remap[pixel];
    EXPECT_EQ(Decode(lbm, remap).pixels, remapped) << c.width << "x" << c.height << " remapped";
  }
}

TEST(LbmFindBodyTest, ScanResumesAfterTheMismatchingByte) {
  auto find = [](const std::string& text) {
    return FindBody(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  };
  struct Case {
    const char* bytes;
    std::optional<uint32_t> data;
  } cases[] = {
      {"BODY", 8},
      {"xyBODYlenz", 10},
      {"BOXBODY", 11},
      {"BBODY", std::nullopt},  // the second B is the mismatch, then "ODY"
      {"BOBODY", std::nullopt},
      {"BODBODY", std::nullopt},
      {"BBBODY", 10},           // the third B starts afresh
      {"xxBOD", std::nullopt},  // the tag must lie inside the bytes
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(find(c.bytes), c.data) << c.bytes;
}

// A palette whose last component is 42h hides the tag from the reader; the
// encoder stores every component as a multiple of 4, so it cannot.
TEST(LbmFindBodyTest, PaletteByte42hHidesTheTagUnlessStoredTimesFour) {
  Bytes palette(768, 0);
  palette[767] = 0x42;
  Bytes raw = PictureBytes(1, 1, {0x00, 0}, palette);
  EXPECT_EQ(FindBody(raw), std::nullopt);
  std::string message;
  EXPECT_FALSE(CheckPictureLayout(raw, message));
  Bytes encoded = Encoded(1, 1, {0}, palette);
  EXPECT_EQ(encoded[815], 0x40);
  EXPECT_EQ(FindBody(encoded), kPictureDataOffset);
}

// The fatal paths: what the text screen shows, in which colours, and that
// the program ends with exit code 0 after a key press.
class LbmFailureTest : public LbmDecoderTest {
 protected:
  static inline int ticks = 0;
  // The text screen as it stood while the program waited for the key; what
  // the shutdown writes afterwards is not the picture code's concern.
  static inline std::string shownRows[4];
  static inline uint8_t shownColours[4];
  static void SnapshotRows() {
    for (int row = 1; row <= 3; ++row) {
      shownRows[row] = RowBytes(row);
      shownColours[row] = RowColour(row);
    }
  }
  static void PressSpaceSoon() {
    ++ticks;
    if (ticks == 3) {
      SnapshotRows();
      platform::host::HostKey(0x39, false, true);
    }
    if (ticks == 6) platform::host::HostKey(0x39, false, false);
  }
  void TearDown() override {
    SetTickWork(nullptr);
    RemoveTickHandler();
    RemoveKeyboardHandler();
  }

  static std::string RowBytes(int row) {
    std::string bytes;
    for (int column = 1; column <= platform::kConsoleColumns; ++column)
      bytes += static_cast<char>(platform::ConsoleGetCell(column, row).character);
    return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
  }
  static uint8_t RowColour(int row) { return platform::ConsoleGetCell(1, row).attribute & 0x0F; }
};

TEST_F(LbmFailureTest, BrokenPicturesEndWithAMessageOnTheTextScreen) {
  const std::string kPrompt = "Nyomj le egy billenty\x96t";
  Bytes good = Encoded(16, 2, Bytes(32, 1), {});
  Bytes noTag = good;
  noTag[kPictureBodyOffset + 1] = 'X';
  Bytes width0 = good;
  width0[kPictureWidthOffset + 1] = 0;
  Bytes width641 = good;
  width641[kPictureWidthOffset] = 641 >> 8;
  width641[kPictureWidthOffset + 1] = 641 & 0xFF;
  struct Case {
    const char* name;
    Bytes picture;
    uint32_t length;
    std::string message;
    bool waitsForKey;
  } cases[] = {
      {"no BODY tag", noTag, 0, "FATAL ERROR: \"BODY\" not found(7)", true},
      {"shorter than the header", good, kPictureDataOffset - 1,
       "FATAL ERROR: \"BODY\" not found(7)", true},
      {"width 0", width0, 0, "FATAL ERROR: picture width out of range(7)", true},
      {"width 641", width641, 0, "FATAL ERROR: picture width out of range(7)", true},
      {"longer than the file", good, static_cast<uint32_t>(good.size()) + 19,
       "Hiba t\x94rt\x82nt egy file-m\x96velet k\x94zben. A hiba k\xA2"
       "dja: 100",
       false},
  };
  for (const Case& c : cases) {
    platform::SetTextMode();
    ReserveSharedBuffers();
    InstallKeyboardHandler();
    ticks = 0;
    ResetTickCount();
    InstallTickHandler();
    SetTickWork(PressSpaceSoon);
    std::optional<int> exitCode = testing_support::RunUntilExit(
        [&] { Decode(c.picture, lbm_testing::IdentityMap(), c.length ? c.length : UINT32_MAX); });
    EXPECT_EQ(exitCode, 0) << c.name;
    if (!c.waitsForKey) SnapshotRows();
    EXPECT_EQ(shownRows[1], c.message) << c.name;
    EXPECT_EQ(shownColours[1], platform::kLightRed) << c.name;
    if (c.waitsForKey) {
      EXPECT_EQ(shownRows[2], "") << c.name;
      EXPECT_EQ(shownRows[3], kPrompt) << c.name;
      EXPECT_EQ(shownColours[3], platform::kLightGrey) << c.name;
      EXPECT_GE(ticks, 6) << c.name << ": ended before the key was released";
    }
  }
}

// Truncated and corrupted pictures decode to something or fail cleanly; the
// sanitizer build catches any access outside the window or the band.
TEST_F(LbmDecoderTest, TruncatedAndCorruptedPicturesStayInsideTheBuffers) {
  Bytes small = Encoded(97, 50, lbm_testing::GradientPixels(97, 50), {});
  for (uint32_t length = kPictureDataOffset; length <= small.size(); length += 5)
    Decode(small, lbm_testing::IdentityMap(), length);

  Bytes big = Encoded(640, 480, lbm_testing::RandomPixels(640 * 480, 9), {});
  for (uint32_t length : {63999u, 64000u, 64001u, 64129u, 128000u, 128001u, 200003u})
    Decode(big, lbm_testing::IdentityMap(), length);

  std::mt19937 random(5);
  for (int round = 0; round < 300; ++round) {
    Bytes broken = small;
    for (int flip = 0; flip < 1 + round % 8; ++flip)
      broken[kPictureDataOffset + random() % (broken.size() - kPictureDataOffset)] =
          static_cast<uint8_t>(random());
    uint16_t width = static_cast<uint16_t>(1 + random() % kMaxPictureWidth);
    broken[kPictureWidthOffset] = static_cast<uint8_t>(width >> 8);
    broken[kPictureWidthOffset + 1] = static_cast<uint8_t>(width);
    Decoded decoded = Decode(broken);
    EXPECT_EQ(decoded.pixels.size() % width, 0u);
  }

  // The tag at the very end of a full first window: the data starts in
  // the second window.
  Bytes late(64000 + 300, 0);
  Bytes head = PictureBytes(8, 1, {});
  std::copy(head.begin(), head.begin() + kPictureBodyOffset, late.begin());
  std::copy_n("BODY", 4, late.begin() + 63996);
  for (size_t i = 64004; i < late.size(); i += 2) late[i] = 0xF9;  // runs of 8
  Decoded decoded = Decode(late);
  EXPECT_EQ(decoded.pixels.size(), 8u * 148);
}

}  // namespace

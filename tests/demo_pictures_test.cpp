// The demo issue's content pictures: every number the issue uses is
// painted once, each picture reads back through the reader's own decoder
// at the size and with the colours its use allows, and painting is
// deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/shared_buffers.h"
#include "picture/lbm_encoder.h"
#include "tests/lbm_fixture.h"
#include "tests/test_platform.h"
#include "tools/make_pictures/article_picture.h"
#include "tools/make_pictures/picture_families.h"

namespace {

enum class Use { FullScreen, Background, ArticlePicture, HeadingPicture, InitialLetter };

// The numbers of the issue's pictures and how the reader shows them.
std::map<uint16_t, Use> ExpectedUses() {
  std::map<uint16_t, Use> uses{{8, Use::FullScreen}, {15, Use::FullScreen}};
  for (uint16_t n = 60; n <= 66; ++n) uses[n] = Use::Background;
  for (uint16_t n = 70; n <= 89; ++n) uses[n] = Use::ArticlePicture;
  for (uint16_t n = 140; n <= 145; ++n) uses[n] = Use::ArticlePicture;
  for (uint16_t n = 150; n <= 154; ++n) uses[n] = Use::ArticlePicture;
  for (uint16_t n = 90; n <= 92; ++n) uses[n] = Use::FullScreen;
  for (uint16_t n = 93; n <= 96; ++n) uses[n] = Use::HeadingPicture;
  for (uint16_t n = 100; n <= 134; ++n) uses[n] = Use::InitialLetter;
  return uses;
}

// The pixels of light colours (the letter's gold), not counting the
// transparent ones, at least margin pixels inside the picture's edges,
// where the tile's frame does not reach.
int BrightPixelsInside(const IndexedPicture& picture, int margin) {
  const int key = UsedEntries(picture) - 1;
  int count = 0;
  for (int y = margin; y < picture.height - margin; ++y)
    for (int x = margin; x < picture.width - margin; ++x) {
      uint8_t pixel = picture.pixels[size_t(y) * picture.width + x];
      const uint8_t* rgb = &picture.palette[3 * pixel];
      count += pixel != key && rgb[0] + rgb[1] + rgb[2] > 420;
    }
  return count;
}

const std::vector<IndexedPicture>& Pictures() {
  static const std::vector<IndexedPicture> pictures = MakeDemoPictures();
  return pictures;
}

class DemoPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    if (WorkBuffer().empty()) ReserveSharedBuffers();
  }
};

TEST_F(DemoPicturesTest, EveryNumberOfTheIssueIsPaintedOnce) {
  std::set<uint16_t> painted;
  for (const IndexedPicture& picture : Pictures())
    EXPECT_TRUE(painted.insert(picture.number).second) << "twice: " << picture.number;
  std::set<uint16_t> expected;
  for (const auto& [number, use] : ExpectedUses()) expected.insert(number);
  EXPECT_EQ(painted, expected);
}

TEST_F(DemoPicturesTest, EachPictureDecodesWithTheSizeAndColoursOfItsUse) {
  const std::map<uint16_t, Use> uses = ExpectedUses();
  for (const IndexedPicture& picture : Pictures()) {
    SCOPED_TRACE("picture " + std::to_string(picture.number));
    std::vector<uint8_t> lbm;
    std::string message;
    ASSERT_TRUE(
        EncodePicture(picture.width, picture.height, picture.pixels, picture.palette, lbm, message))
        << message;
    ASSERT_TRUE(CheckPictureLayout(lbm, message)) << message;
    lbm_testing::Decoded decoded = lbm_testing::Decode(lbm);
    ASSERT_EQ(decoded.width, picture.width);
    ASSERT_EQ(decoded.height, picture.height);
    EXPECT_EQ(decoded.pixels, picture.pixels);
    for (int i = 0; i < 256; ++i)
      ASSERT_EQ(decoded.palette[i].red, picture.palette[3 * i] / 4) << "entry " << i;

    EXPECT_LE(picture.width, 640);
    const int used = UsedEntries(picture);
    const uint8_t key = static_cast<uint8_t>(used - 1);
    int highestPixel = 0;
    bool keyUsed = false;
    for (uint8_t pixel : picture.pixels) {
      highestPixel = std::max<int>(highestPixel, pixel);
      keyUsed = keyUsed || pixel == key;
    }
    EXPECT_LE(highestPixel, used - 1) << "a pixel names a black entry past the last colour";
    switch (uses.at(picture.number)) {
      case Use::FullScreen:
        // The reader fills around a smaller picture with its colour 0.
        EXPECT_LE(picture.height, 480);
        EXPECT_EQ(decoded.palette[0].red + decoded.palette[0].green + decoded.palette[0].blue, 0);
        break;
      case Use::Background:
        EXPECT_EQ(picture.width, kBackgroundWidth);
        EXPECT_EQ(picture.height, kBackgroundHeight);
        EXPECT_LT(highestPixel, 16) << "colours beyond 15 land on the shadow entries";
        break;
      case Use::ArticlePicture:
        // Two article pictures, or one and an initial letter, share the
        // reader's 64 picture colours; the last entry is the transparent one.
        // And a picture fits the text area of a page (x 16 to 616, 21 rows).
        EXPECT_LE(used, kArticlePictureColours + 1);
        EXPECT_LE(picture.width, 600);
        EXPECT_LE(picture.height, 336);
        break;
      case Use::HeadingPicture:
        EXPECT_LE(used, 16);
        EXPECT_LE(picture.height, 24);
        break;
      case Use::InitialLetter:
        EXPECT_EQ(picture.width, kInitialLetterWidth);
        EXPECT_EQ(picture.height, kInitialLetterHeight);
        EXPECT_LE(used, 16);
        EXPECT_TRUE(keyUsed) << "the tile's corners are transparent";
        EXPECT_GE(BrightPixelsInside(picture, 5), 40) << "no letter on the tile";
        break;
    }
  }
}

// A letter without a shape would leave an empty tile like every other
// missing one, and a lost accent would repeat its base letter.
TEST_F(DemoPicturesTest, NoTwoInitialLettersLookAlike) {
  std::map<std::vector<uint8_t>, uint16_t> seen;
  for (const IndexedPicture& picture : MakeInitialLetters()) {
    auto [at, inserted] = seen.emplace(picture.pixels, picture.number);
    EXPECT_TRUE(inserted) << picture.number << " looks like " << at->second;
  }
  EXPECT_EQ(seen.size(), 35u);
}

TEST_F(DemoPicturesTest, TwoRunsPaintTheSamePictures) {
  const std::vector<IndexedPicture> again = MakeDemoPictures();
  ASSERT_EQ(again.size(), Pictures().size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].number, Pictures()[i].number);
    EXPECT_EQ(again[i].pixels, Pictures()[i].pixels) << "picture " << again[i].number;
    EXPECT_EQ(again[i].palette, Pictures()[i].palette) << "picture " << again[i].number;
  }
}

}  // namespace

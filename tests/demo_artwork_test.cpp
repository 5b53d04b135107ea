// The demo issue's interface files as the screens use them: every fixed-role
// picture at the size and place it is drawn, the icon sheet with all its
// images, the three bottom-bar looks, the cursors and the base palette with
// what a pop-up's dimmed backdrop makes of the page under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/content_writer.h"
#include "content/shared_buffers.h"
#include "graphics/palette.h"
#include "picture/free_slots.h"
#include "picture/lbm_encoder.h"
#include "tests/lbm_fixture.h"
#include "tests/test_platform.h"

namespace {

struct Rect {
  int x1, y1, x2, y2;
};

#ifdef TAVIRON_DEMO_ISSUE
constexpr const char* kDemoIssue = TAVIRON_DEMO_ISSUE;
#else
constexpr const char* kDemoIssue = nullptr;
#endif

// The built demo issue, read once.
const IssueContents& DemoIssue() {
  static const IssueContents contents = [] {
    IssueContents c;
    std::string bytes = testing_support::ReadFile(kDemoIssue);
    std::vector<uint8_t> file(bytes.begin(), bytes.end());
    std::string error;
    if (!ReadIssueContents(file, c, error)) ADD_FAILURE() << "demo issue unreadable: " << error;
    return c;
  }();
  return contents;
}

class DemoArtworkTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!kDemoIssue) GTEST_SKIP() << "the demo issue is not built";
    testing_support::StartHeadless();
    ReserveSharedBuffers();
  }

  static const std::vector<uint8_t>& File(int number) {
    static const std::vector<uint8_t> none;
    const auto& files = DemoIssue().files;
    return number >= 1 && number <= static_cast<int>(files.size()) ? files[size_t(number - 1)]
                                                                     : none;
  }
  static const std::array<uint8_t, kPaletteBytes>& Palette() { return DemoIssue().palette; }
  static const std::array<uint8_t, kCursorBytes>& Cursors() { return DemoIssue().cursors; }
  static lbm_testing::Decoded Picture(int number) { return lbm_testing::Decode(File(number)); }
  static uint8_t At(const lbm_testing::Decoded& d, int x, int y) {
    return d.pixels[size_t(y) * d.width + size_t(x)];
  }
  static bool Black(int index) {
    return Palette()[size_t(index) * 3] == 0 && Palette()[size_t(index) * 3 + 1] == 0 &&
           Palette()[size_t(index) * 3 + 2] == 0;
  }
};

// The reader's own entries: the 64 slots of remapped pictures and 224-255.
bool ReaderOwned(int index) {
  return index >= 224 ||
         std::find(FreeSlots.begin() + 1, FreeSlots.end(), index) != FreeSlots.end();
}

TEST_F(DemoArtworkTest, FixedRolePicturesHaveTheSizesTheirScreensDraw) {
  struct Expected {
    int number;
    int width, minHeight, maxHeight;
  };
  const Expected expected[] = {
      {1, 640, 480, 480},  // frame at (0, 0)
      {2, 640, 54, 58},    // bottom bar at (0, 422): down to the buttons' 475, at most to 479
      {3, 640, 54, 58},   {4, 640, 54, 58},
      {5, 640, 72, 72},    // search panel, slid in by 72 lines
      {6, 8, 353, 353},    // borders beside the band 68-420
      {7, 8, 353, 353},
      {9, 640, 140, 140},  // music and CD panel
      {10, 640, 262, 262}, // options panel
      {11, 166, 201, 210}, // icon sheet: every image, within the area cleared without it
      {13, 624, 353, 353}, // contents background at (8, 68)
      {14, 640, 37, 37},   // find panel
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE("file " + std::to_string(e.number));
    const std::vector<uint8_t>& file = File(e.number);
    std::string message;
    ASSERT_TRUE(CheckPictureLayout(file, message)) << message;
    lbm_testing::Decoded d = Picture(e.number);
    if (e.number == 11) {
      EXPECT_GE(d.width, e.width);
      EXPECT_LE(d.width, 169);
    } else {
      EXPECT_EQ(d.width, e.width);
    }
    EXPECT_GE(d.height, e.minHeight);
    EXPECT_LE(d.height, e.maxHeight);
  }
  for (int number : {8, 15}) {
    std::string message;
    EXPECT_TRUE(CheckPictureLayout(File(number), message)) << "file " << number << ": " << message;
  }
}

TEST_F(DemoArtworkTest, InterfacePicturesUseOnlyColoursWithARole) {
  for (int number : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 14}) {
    lbm_testing::Decoded d = Picture(number);
    std::array<bool, 256> used{};
    for (uint8_t p : d.pixels) used[p] = true;
    for (int c = 0; c < 256; ++c)
      if (used[size_t(c)]) {
        EXPECT_FALSE(ReaderOwned(c)) << "file " << number << " uses colour " << c;
        EXPECT_TRUE(c == 0 || !Black(c)) << "file " << number << " uses black entry " << c;
      }
  }
  // The contents background is shifted to 224-239: sixteen colours of its own.
  lbm_testing::Decoded background = Picture(13);
  for (uint8_t p : background.pixels) ASSERT_LT(p, 16);
  int lit = 0;
  for (const PaletteColour& c : background.firstColours) lit += c.red + c.green + c.blue > 0;
  EXPECT_GE(lit, 15);
}

// How light a colour looks, 0 to 63.
double Luminance(const PaletteColour& c) { return 0.30 * c.red + 0.59 * c.green + 0.11 * c.blue; }

// A pop-up, or a message box, dims the page under it: the page's text
// becomes colour 125, everything else but the background picture 126, and
// the background its article shadow (240-255). Over every section
// background the old text must stay a faint trace and the rest sink into
// the shadow, so that the box stands out and a pop-up opened from a pop-up
// does not show the page's text through two layers.
TEST_F(DemoArtworkTest, APopupLeavesOnlyATraceOfThePageUnderIt) {
  const BasePaletteBytes savedBase = BasePalette();
  const BackgroundColourSet savedColours = BackgroundPalette().BackgroundColours;
  SetBasePalette(Palette());
  const PaletteColour text = {Palette()[135 * 3], Palette()[135 * 3 + 1], Palette()[135 * 3 + 2]};
  const PaletteColour trace = {Palette()[125 * 3], Palette()[125 * 3 + 1], Palette()[125 * 3 + 2]};
  const PaletteColour rest = {Palette()[126 * 3], Palette()[126 * 3 + 1], Palette()[126 * 3 + 2]};
  for (int number = 60; number <= 66; ++number) {
    SetBackgroundColours(Picture(number).firstColours);
    ApplyArticlePalette();
    for (int entry = kShadowFirst; entry <= 0xFF; ++entry) {
      SCOPED_TRACE("background " + std::to_string(number) + ", shadow entry " +
                   std::to_string(entry));
      const double shadow = Luminance(GetPaletteEntry(static_cast<uint8_t>(entry)));
      EXPECT_GE(Luminance(text) - shadow, 40) << "the pop-up's own text must read";
      EXPECT_GT(Luminance(trace) - shadow, 1) << "the old text leaves no trace at all";
      EXPECT_LT(Luminance(trace) - shadow, 8) << "the old text still reads";
      EXPECT_LT(std::abs(Luminance(rest) - shadow), 4) << "the old page's rest shows";
    }
  }
  SetBasePalette(savedBase);
  SetBackgroundColours(savedColours);
}

TEST_F(DemoArtworkTest, IconSheetHoldsEveryImageOnTheKeyColour) {
  const Rect images[] = {
      {0, 0, 17, 17},      {18, 0, 35, 17},    {36, 0, 53, 17},     {54, 0, 71, 17},
      {72, 0, 102, 5},     {103, 0, 118, 15},  {118, 0, 133, 15},   {0, 19, 62, 58},
      {69, 19, 131, 57},   {0, 62, 62, 100},   {68, 62, 130, 100},  {0, 104, 62, 142},
      {65, 104, 127, 142}, {0, 147, 60, 170},  {65, 147, 125, 170}, {0, 177, 60, 200},
      {65, 177, 125, 200}, {135, 153, 159, 177},
      // Position-bar thumb ends, page arrows and the small image of the contents screen.
      {73, 12, 82, 15},    {88, 12, 97, 15},   {135, 0, 147, 12},   {153, 0, 165, 12},
      {137, 22, 144, 29},
  };
  lbm_testing::Decoded sheet = Picture(11);
  std::vector<bool> covered(size_t(sheet.width) * sheet.height, false);
  for (size_t i = 0; i < std::size(images); ++i) {
    const Rect& r = images[i];
    ASSERT_LT(r.x2, sheet.width);
    ASSERT_LT(r.y2, sheet.height);
    int drawn = 0;
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) {
        drawn += At(sheet, x, y) != 15;
        covered[size_t(y) * sheet.width + size_t(x)] = true;
      }
    EXPECT_GT(drawn, (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1) / 3) << "image " << i + 1;
  }
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x)
      if (!covered[size_t(y) * sheet.width + size_t(x)]) {
        ASSERT_EQ(At(sheet, x, y), 15) << "stray pixel at " << x << ", " << y;
      }
}

TEST_F(DemoArtworkTest, BottomBarShowsEachButtonInThreeLooks) {
  const Rect buttons[] = {{107, 452, 167, 475}, {202, 437, 263, 475}, {297, 437, 358, 475},
                          {394, 437, 445, 475}, {478, 452, 525, 475}, {545, 426, 585, 466},
                          {593, 426, 633, 466}, {14, 427, 77, 465},   {478, 425, 525, 448},
                          {107, 425, 167, 449}};
  lbm_testing::Decoded looks[3] = {Picture(2), Picture(3), Picture(4)};
  auto differs = [&](const lbm_testing::Decoded& a, const lbm_testing::Decoded& b, const Rect& r) {
    int count = 0;
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) count += At(a, x, y - 422) != At(b, x, y - 422);
    return count > (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1) / 4;
  };
  for (size_t i = 0; i < std::size(buttons); ++i) {
    EXPECT_TRUE(differs(looks[0], looks[1], buttons[i])) << "button " << i + 1 << " pressed";
    EXPECT_TRUE(differs(looks[0], looks[2], buttons[i])) << "button " << i + 1 << " disabled";
  }
  // Outside the buttons the three pictures are one bar.
  EXPECT_EQ(At(looks[0], 320, 432 - 422), At(looks[2], 320, 432 - 422));
  EXPECT_EQ(At(looks[0], 90, 470 - 422), At(looks[1], 90, 470 - 422));
}

TEST_F(DemoArtworkTest, CursorsAreDistinctAndPointFromTheirTopLeftPixel) {
  constexpr size_t kImage = kCursorSide * kCursorSide;
  const auto& cursors = Cursors();
  for (size_t n = 0; n < kCursorCount; ++n) {
    const uint8_t* image = cursors.data() + n * kImage;
    int clear = 0;
    for (size_t p = 0; p < kImage; ++p) clear += image[p] == 32;
    EXPECT_GT(clear, 100) << "cursor " << n + 1;
    EXPECT_LT(clear, int(kImage) - 20) << "cursor " << n + 1;
    EXPECT_NE(image[0], 32) << "cursor " << n + 1 << " has no pixel at its hot spot";
    for (size_t m = 0; m < n; ++m)
      EXPECT_FALSE(std::equal(image, image + kImage, cursors.data() + m * kImage))
          << "cursors " << m + 1 << " and " << n + 1;
  }
}

TEST_F(DemoArtworkTest, PaletteGivesEveryRoleAColourAndLeavesTheReadersEntries) {
  for (uint8_t component : Palette()) ASSERT_LE(component, 63);
  const int roles[] = {135, 172, 186, 136, 69,  71,  7,   174, 189, 140, 58,  36,  127,
                       138, 139, 140, 141, 142, 143, 130, 199, 203, 125, 126, 131, 66,
                       67,  68,  154, 184, 208, 2,   3,   13,  33,  215, 216, 223, 8,  15};
  for (int role : roles) EXPECT_FALSE(Black(role)) << "colour " << role;
  EXPECT_TRUE(Black(0));
  for (int i = 0; i < 256; ++i)
    if (ReaderOwned(i)) {
      EXPECT_TRUE(Black(i)) << "entry " << i << " belongs to the reader";
    }
  // A highlighted link shows its text in the partner colour.
  const std::array<int, 2> partners[] = {{135, 7},  {172, 174}, {186, 189},
                                         {136, 140}, {69, 58},   {71, 36}, {127, 71}};
  auto colour = [&](int i) {
    return std::array{Palette()[size_t(i) * 3], Palette()[size_t(i) * 3 + 1],
                      Palette()[size_t(i) * 3 + 2]};
  };
  for (auto [text, lit] : partners) EXPECT_NE(colour(text), colour(lit)) << text << " / " << lit;
  // Shaded bars step down from 143 towards 138: each shade darker than the last.
  auto brightness = [&](int i) { return colour(i)[0] + colour(i)[1] + colour(i)[2]; };
  for (int i = 139; i <= 143; ++i) EXPECT_GT(brightness(i), brightness(i - 1)) << "shade " << i;
}

}  // namespace

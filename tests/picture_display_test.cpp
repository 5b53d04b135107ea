// Picture display: the centring of full-screen pictures, the colour
// indexes of the four uses, the rotation through the free palette slots,
// the keyed drawing, the cut at line 421 and the two fatal messages.
#include "picture/picture_display.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/content_block.h"
#include "content/extended_store.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "picture/free_slots.h"
#include "picture/picture_state_writers.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/lbm_fixture.h"
#include "tests/test_platform.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kUnderColour = 5;  // what lies below a picture; no free slot

uint8_t Pixel(uint32_t x, uint32_t y) { return platform::FrameBuffer()[y * 640 + x]; }

// A palette whose entries 0 ... count - 1 are (base + j, green, blue) in
// 6 bits (stored as 8-bit components), the rest black.
Bytes Palette(int count, int base, int green, int blue) {
  Bytes palette(768, 0);
  for (int j = 0; j < count; ++j) {
    palette[j * 3] = static_cast<uint8_t>((base + j) * 4);
    palette[j * 3 + 1] = static_cast<uint8_t>(green * 4);
    palette[j * 3 + 2] = static_cast<uint8_t>(blue * 4);
  }
  return palette;
}

using Rgb = std::tuple<int, int, int>;
Rgb Components(const PaletteColour& colour) { return {colour.red, colour.green, colour.blue}; }
Rgb BaseEntry(int index) {
  const BasePaletteBytes& base = BasePalette();
  return {base[index * 3], base[index * 3 + 1], base[index * 3 + 2]};
}
Rgb Shown(int index) { return Components(GetPaletteEntry(static_cast<uint8_t>(index))); }

class PictureDisplayTest : public content_testing::ContentLoadTest {
 protected:
  void TearDown() override {
    RestartFreeSlots();
    CancelFadeIn();
    SetScreenMode(kContentsScreen);
    SetDrawPage(0);
    ResetDrawingState();
    ContentLoadTest::TearDown();
  }

  // The small issue with these pictures as its embedded files, loaded, and
  // the graphics screen up with lines 0-479 in kUnderColour.
  void LoadPictures(const std::map<int, Bytes>& pictures) {
    IssueContents contents = testing_support::SmallIssue();
    for (const auto& [number, lbm] : pictures) {
      if (contents.files.size() < size_t(number)) contents.files.resize(number);
      contents.files[number - 1] = lbm;
    }
    ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
    InitGraphics(1);
    std::memset(platform::FrameBuffer(), kUnderColour, 640 * 480);
  }
};

TEST_F(PictureDisplayTest, FullScreenPicturesAreCentredOnBlackWithTheirOwnPalette) {
  struct Case {
    uint16_t width, height, x, y;
  } cases[] = {
      {320, 200, 160, 140},
      {89, 25, 276, 228},  // 275.5 and 227.5 rounded up
      {640, 480, 0, 0},
      {640, 490, 0, 0},  // taller than the screen: from the top, not above it
  };
  Bytes palette = lbm_testing::RandomPixels(768, 11);
  for (const Case& c : cases) {
    Bytes pixels(size_t{c.width} * c.height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(1 + i % 251);
    LoadPictures({{30, lbm_testing::Encoded(c.width, c.height, pixels, palette)}});
    SetDrawColour(15);
    ShowPicture(0, 0, 30, kFullScreenPicture);

    int wrong = 0;
    for (uint32_t y = 0; y < 480; ++y)
      for (uint32_t x = 0; x < 640; ++x) {
        bool inside = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
        uint8_t expected = inside ? pixels[(y - c.y) * c.width + (x - c.x)] : 0;
        if (Pixel(x, y) != expected && ++wrong <= 3)
          ADD_FAILURE() << c.width << "x" << c.height << " at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0) << c.width << "x" << c.height;
    for (int i = 0; i < 256; ++i)
      ASSERT_EQ(Shown(i), Rgb(palette[i * 3] / 4, palette[i * 3 + 1] / 4, palette[i * 3 + 2] / 4))
          << "entry " << i;
    EXPECT_EQ(Drawing().DrawColor, 0);
  }
}

TEST_F(PictureDisplayTest, InterfaceAndBackgroundPicturesKeepTheirIndexes) {
  Bytes pixels = {0, 1, 15, 31, 7, 200};
  Bytes palette = Palette(16, 20, 30, 40);
  LoadPictures({{30, lbm_testing::Encoded(6, 1, pixels, palette)}});
  for (int i = 0; i < 256; ++i) SetPaletteEntry(static_cast<uint8_t>(i), 1, 2, 3);
  SetBackgroundColours({});

  ShowPicture(100, 50, 30, kInterfacePicture);
  ShowPicture(8, 68, 30, kBackgroundPicture);
  for (size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ(Pixel(100 + i, 50), pixels[i]) << "interface pixel " << i;
    EXPECT_EQ(Pixel(8 + i, 68), uint8_t(pixels[i] + 224)) << "background pixel " << i;
  }
  for (int j = 0; j < kBackgroundColourCount; ++j)
    EXPECT_EQ(Components(BackgroundPalette().BackgroundColours[j]), Rgb(20 + j, 30, 40)) << j;
  for (int i = 0; i < 256; ++i)  // the display is the callers' business
    ASSERT_EQ(Shown(i), Rgb(1, 2, 3)) << i;
}

// Each picture is one line holding each of its 40 colours once; colour 39,
// the highest non-black one, is transparent.
TEST_F(PictureDisplayTest, TwoFortyColourPicturesShareTheSixtyFourSlotsInRotation) {
  Bytes line(40);
  for (int i = 0; i < 40; ++i) line[i] = static_cast<uint8_t>(i);
  LoadPictures({{30, lbm_testing::Encoded(40, 1, line, Palette(40, 1, 2, 3))},
                {31, lbm_testing::Encoded(40, 1, line, Palette(40, 20, 10, 5))}});

  ShowPicture(100, 100, 30, kRemappedPicture);
  EXPECT_EQ(FreeSlotUse().SlotCounter, 40);
  EXPECT_EQ(FreeSlotUse().KeyColour, FreeSlots[40]);
  ShowPicture(100, 120, 31, kRemappedPicture);
  EXPECT_EQ(FreeSlotUse().SlotCounter, 16);
  EXPECT_EQ(FreeSlotUse().KeyColour, FreeSlots[16]);
  EXPECT_EQ(LastPictureWidth(), 40);
  EXPECT_EQ(LastPictureHeight(), 1);

  for (int i = 0; i < 39; ++i) {
    EXPECT_EQ(Pixel(100 + i, 100), FreeSlots[i + 1]) << "first picture, colour " << i;
    EXPECT_EQ(Pixel(100 + i, 120), FreeSlots[(40 + i) % 64 + 1]) << "second picture, colour " << i;
  }
  EXPECT_EQ(Pixel(139, 100), kUnderColour);
  EXPECT_EQ(Pixel(139, 120), kUnderColour);

  // Slots 1-16: the second picture's colours 24-39 (the first picture's
  // colours 0-15 now show them); 17-40: the first picture's 16-39; 41-64:
  // the second picture's 0-23. The display shows the base palette at once.
  for (int k = 1; k <= 64; ++k) {
    Rgb expected = k <= 16   ? Rgb(20 + k + 23, 10, 5)
                   : k <= 40 ? Rgb(1 + k - 1, 2, 3)
                             : Rgb(20 + k - 41, 10, 5);
    EXPECT_EQ(BaseEntry(FreeSlots[k]), expected) << "slot " << k;
    EXPECT_EQ(Shown(FreeSlots[k]), expected) << "slot " << k;
  }
}

// Colours 0-9 of a picture, 9 the last non-black one: ten slots, colour 9
// transparent, colour 12 (black in the picture) screen colour 0.
TEST_F(PictureDisplayTest, KeyedPicturesLeaveTheirHighestColourAlone) {
  Bytes pixels = {0, 9, 1, 9, 8, 12};
  struct Case {
    bool fadeInPending;
    bool displayUpdated;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    LoadPictures({{30, lbm_testing::Encoded(6, 1, pixels, Palette(10, 30, 1, 1))}});
    WritableFreeSlotUse().SlotCounter = 60;
    if (c.fadeInPending)
      AwaitFadeIn();
    else
      CancelFadeIn();
    BlackPalette();
    ShowPicture(200, 300, 30, kRemappedPicture);

    uint8_t slot[10];
    for (int j = 0; j < 10; ++j) slot[j] = FreeSlots[(60 + j) % 64 + 1];
    EXPECT_EQ(FreeSlotUse().KeyColour, slot[9]);
    EXPECT_EQ(FreeSlotUse().SlotCounter, 6);
    Bytes expected = {slot[0], kUnderColour, slot[1], kUnderColour, slot[8], 0};
    for (size_t i = 0; i < pixels.size(); ++i)
      EXPECT_EQ(Pixel(200 + i, 300), expected[i])
          << "pixel " << i << " pending " << c.fadeInPending;
    EXPECT_EQ(Shown(slot[8]), c.displayUpdated ? Rgb(38, 1, 1) : Rgb(0, 0, 0))
        << "pending " << c.fadeInPending;
    EXPECT_EQ(BaseEntry(slot[8]), Rgb(38, 1, 1));
  }
}

// 640 pixels wide: bands of 56 lines. Every band of a remapped picture is
// cut at line 421, the first of two as well as the last.
TEST_F(PictureDisplayTest, RemappedPicturesEndAtLine421) {
  struct Case {
    const char* name;
    PictureFlags flags;
    uint16_t y, height, drawnUntil;
  } cases[] = {
      {"one band of 50 at 400", kRemappedPicture, 400, 50, 421},
      {"a full band is cut too", kRemappedPicture, 380, 106, 421},
      {"starting at 421", kRemappedPicture, 421, 10, 421},
      {"interface graphics", kInterfacePicture, 400, 50, 450},
  };
  for (const Case& c : cases) {
    Bytes pixels(640u * c.height, 0);
    LoadPictures({{30, lbm_testing::Encoded(640, c.height, pixels, Palette(2, 10, 10, 10))}});
    std::memset(platform::FrameBuffer() + 480 * 640, kUnderColour, 640 * 100);
    ShowPicture(0, c.y, 30, c.flags);
    for (uint32_t y = c.y; y < uint32_t{c.y} + c.height; ++y) {
      bool drawn = Pixel(0, y) != kUnderColour && Pixel(639, y) != kUnderColour;
      bool untouched = Pixel(0, y) == kUnderColour && Pixel(639, y) == kUnderColour;
      ASSERT_TRUE(y < c.drawnUntil ? drawn : untouched) << c.name << ", line " << y;
    }
  }
}

// The fatal messages: the box's text is captured while it waits, then a
// key is pressed and released.
class PictureFailureTest : public PictureDisplayTest {
 protected:
  static constexpr int kGiveUpTick = 500;
  static inline uint16_t boxLeft = 0;
  static inline uint8_t textColour = 0;
  static inline int seenAtTick = 0;
  static inline int ticks = 0;
  static inline Bytes shownRows;  // lines 234-265 of the box
  static inline Rgb shownColour;

  static void WatchForTheBox() {
    ++ticks;
    if (seenAtTick == 0 && Pixel(boxLeft, 234) == 131) {
      seenAtTick = ticks;
      shownRows.assign(platform::FrameBuffer() + 234 * 640, platform::FrameBuffer() + 266 * 640);
      shownColour = Shown(textColour);
    }
    int pressAt = seenAtTick != 0 ? seenAtTick + 1 : kGiveUpTick;  // no hang without a box
    if (ticks == pressAt) platform::host::HostKey(0x39, false, true);
    if (ticks == pressAt + 2) platform::host::HostKey(0x39, false, false);
  }

  void TearDown() override {
    SetTickWork(nullptr);
    RemoveTickHandler();
    RemoveKeyboardHandler();
    PictureDisplayTest::TearDown();
  }
};

TEST_F(PictureFailureTest, MissingOrBlackPicturesEndAfterAMessageBox) {
  const std::string kMissing = "Nem l\x82tez\x93 k\x82pre val\xA2 hivatkoz\xA0s(";
  struct Case {
    uint16_t number;
    PictureFlags flags;
    std::string text;
    uint8_t colour;
  } cases[] = {
      {0, kFullScreenPicture, kMissing + "0)", 68},
      {5, kRemappedPicture, kMissing + "5)", 68},     // length 0
      {31, kInterfacePicture, kMissing + "31)", 68},  // above the last file
      {30, kRemappedPicture, "Fekete palett\xA0j\xA3 k\x82p!", 67},
  };
  for (const Case& c : cases) {
    LoadPictures({{30, lbm_testing::Encoded(4, 1, Bytes(4, 0), Bytes(768, 0))}});
    std::memset(platform::FrameBuffer(), 0, 640 * 480);
    BlackPalette();
    SetDrawPage(5);
    InstallKeyboardHandler();
    boxLeft = static_cast<uint16_t>(312 - 4 * c.text.size());
    textColour = c.colour;
    seenAtTick = ticks = 0;
    ResetTickCount();
    InstallTickHandler();
    SetTickWork(WatchForTheBox);

    std::optional<int> exit =
        testing_support::RunUntilExit([&] { ShowPicture(0, 0, c.number, c.flags); });
    SetTickWork(nullptr);
    EXPECT_EQ(exit, 0) << c.text;
    ASSERT_NE(seenAtTick, 0) << c.text << ": no box on the visible page";
    EXPECT_EQ(BlockHandle(1), 0) << c.text << ": the ExtendedStore was not released";
    EXPECT_GE(ticks, seenAtTick + 3) << c.text << ": ended before the key was released";

    // The text exactly: its colour's pixels against the text drawn alone.
    InitGraphics(1);
    SetDrawColour(c.colour);
    DrawText(static_cast<uint16_t>(boxLeft + 8), 242, c.text);
    Bytes expected(platform::FrameBuffer() + 234 * 640, platform::FrameBuffer() + 266 * 640);
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(shownRows[i] == c.colour, expected[i] == c.colour)
          << c.text << ": pixel (" << i % 640 << ", " << 234 + i / 640 << ")";
    EXPECT_EQ(shownRows[31 * 640 + boxLeft + 8 * c.text.size() + 16], 131) << c.text;
    EXPECT_EQ(shownColour, BaseEntry(c.colour)) << c.text << ": the screen palette not loaded";
  }
}

}  // namespace

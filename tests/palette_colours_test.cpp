// The colours computed for the background picture: brightness, the contents,
// article and pulse shadows, and the console colours saved around graphics.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/palette.h"
#include "graphics/screen.h"
#include "tests/test_platform.h"

namespace {

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

Rgb Shown(int index) {
  PaletteColour c = GetPaletteEntry(static_cast<uint8_t>(index));
  return {c.red, c.green, c.blue};
}

// Sixteen background colours alike.
BackgroundColourSet AllColours(PaletteColour colour) {
  BackgroundColourSet colours;
  colours.fill(colour);
  return colours;
}

PaletteColour Colour(int red, int green, int blue) {
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

class PaletteColoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    BasePaletteBytes palette;
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 61);
    SetBasePalette(palette);
    SetBrightness(25);
    SetPictureLevel(0);
    SetCycleStep(1);
  }
  void TearDown() override {
    SetBrightness(5);
    SetPictureLevel(0);
    SetCycleStep(1);
  }
};

TEST_F(PaletteColoursTest, BackgroundIsDividedByTheBrightnessDivisor) {
  struct Case {
    uint16_t brightness, level;
    PaletteColour colour;
    Rgb shown;
  } cases[] = {
      {5, 2, Colour(63, 40, 10), {14, 9, 2}},     // k 7: 63 / 4.57 = 13.8
      {25, 0, Colour(63, 40, 10), {63, 40, 10}},  // full colour
      {2, 0, Colour(24, 8, 40), {2, 1, 3}},       // halves go up: 1.5, 0.5, 2.5
      {1, 0, Colour(63, 48, 16), {2, 2, 1}},
      {9, 30, Colour(63, 40, 10), {63, 40, 10}},  // a sum beyond the table: its last entry
  };
  for (const Case& c : cases) {
    SetBrightness(c.brightness);
    SetPictureLevel(c.level);
    SetBackgroundColours(AllColours(c.colour));
    BlackPalette();
    ApplyContentsPalette();
    for (int entry = 224; entry < 240; ++entry)
      ASSERT_EQ(Shown(entry), c.shown) << "k " << c.brightness + c.level << " entry " << entry;
  }
  // The interface colours are loaded as they stand.
  EXPECT_EQ(Shown(0), (Rgb{0, 1, 2}));
  EXPECT_EQ(Shown(100), (Rgb{300 % 61, 301 % 61, 302 % 61}));
  EXPECT_EQ(Shown(223), (Rgb{669 % 61, 670 % 61, 671 % 61}));
}

TEST_F(PaletteColoursTest, ShadowsTakeTheirSourcesAndRulesPerScreen) {
  // Distinct colours where the rules pick their sources: 0-5 and 7 alike,
  // 6 and 8 the examples, 9-15 a colour neither rule may use.
  BackgroundColourSet colours = AllColours(Colour(63, 63, 63));
  for (int j = 0; j <= 7; ++j) colours[j] = Colour(10, 30, 50);
  colours[6] = Colour(40, 20, 10);
  colours[8] = Colour(21, 14, 27);
  SetBackgroundColours(colours);
  SetBrightness(5);
  SetPictureLevel(2);  // the shadows ignore the brightness

  ApplyContentsPalette();  // F = 0.8; green and blue change places
  for (int entry = 240; entry < 256; ++entry)
    EXPECT_EQ(Shown(entry), entry < 246 ? (Rgb{8, 40, 24}) : (Rgb{32, 8, 16})) << entry;

  ApplyArticlePalette();  // red / 7, green / 7, blue / 2.7
  for (int entry = 240; entry < 256; ++entry) {
    Rgb expected = entry == 246 ? Rgb{6, 3, 4} : entry < 248 ? Rgb{1, 4, 19} : Rgb{3, 2, 10};
    EXPECT_EQ(Shown(entry), expected) << entry;
  }
}

TEST_F(PaletteColoursTest, PulseShadowFollowsThePulseTable) {
  struct Case {
    uint16_t step;
    PaletteColour colour;
    Rgb shown;
  } cases[] = {
      {1, Colour(40, 20, 10), {32, 8, 18}},    // 0.8; the third is green x 0.9
      {7, Colour(40, 20, 10), {40, 10, 22}},   // 1.0
      {13, Colour(40, 20, 10), {48, 12, 26}},  // 1.2, the peak
      {24, Colour(40, 20, 10), {33, 8, 19}},   // 0.833, the last step
      {13, Colour(60, 55, 50), {63, 60, 63}},  // 72 and 71.5 stay at the register's top
  };
  for (const Case& c : cases) {
    SetCycleStep(c.step);
    SetBackgroundColours(AllColours(c.colour));
    PulseShadow();
    for (int entry = 240; entry < 256; ++entry)
      ASSERT_EQ(Shown(entry), c.shown) << "step " << c.step << " entry " << entry;
  }
}

TEST_F(PaletteColoursTest, PulseShadowLoadsOnlyTheEntriesFrom239) {
  SetPaletteEntry(238, 1, 2, 3);
  SetPaletteEntry(239, 1, 2, 3);
  PulseShadow();
  EXPECT_EQ(Shown(238), (Rgb{1, 2, 3}));
  EXPECT_EQ(Shown(239), (Rgb{BasePalette()[717], BasePalette()[718], BasePalette()[719]}));
}

TEST_F(PaletteColoursTest, ConsoleColoursComeBackAfterGraphics) {
  SaveConsolePalette();  // the colours of mode 3
  BlackPalette();
  for (int entry : {0, 7, 20, 63, 255}) EXPECT_EQ(Shown(entry), (Rgb{0, 0, 0})) << entry;
  SetPaletteEntry(255, 9, 9, 9);
  RestoreConsolePalette();
  EXPECT_EQ(Shown(7), (Rgb{42, 42, 42}));
  EXPECT_EQ(Shown(20), (Rgb{42, 21, 0}));  // brown
  EXPECT_EQ(Shown(63), (Rgb{63, 63, 63}));
  EXPECT_EQ(Shown(255), (Rgb{0, 0, 0}));
}

}  // namespace

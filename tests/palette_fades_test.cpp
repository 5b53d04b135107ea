// The fades: how many frames they take (one per display write) and what the
// display shows when they end.
#include "graphics/palette_fades.h"

#include <gtest/gtest.h>

#include "graphics/palette.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "platform/timer.h"
#include "settings/run_flags.h"
#include "tests/test_platform.h"

namespace {

// The headless clock moves to the next 60 Hz frame at every retrace wait
// and only a little at each poll in between, so the frame number counts
// the retrace waits.
uint64_t FrameNumber() { return platform::NowMicros() / (1000000 / 60); }

class PaletteFadesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    SetBrightness(25);
    SetPictureLevel(0);
    SetCycleStep(1);
    BackgroundColourSet colours;
    colours.fill(PaletteColour{40, 20, 10});
    SetBackgroundColours(colours);
  }
  void TearDown() override {
    SetBrightness(5);
    SetScreenMode(kContentsScreen);
  }
};

TEST_F(PaletteFadesTest, FadeOutWritesEverySthPassAndSparesEntryZero) {
  struct Case {
    uint16_t passesPerStep;
    bool withMusic;
    uint64_t frames;
    int left;  // what remains shown of a component of 63 (s 5: last write on pass 61)
  } cases[] = {
      {1, false, 64, 0}, {2, false, 32, 0}, {3, false, 22, 0}, {5, false, 13, 2}, {1, true, 64, 0},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 256; ++i) SetPaletteEntry(static_cast<uint8_t>(i), 63, 1, 0);
    uint64_t start = FrameNumber();
    if (c.withMusic)
      FadeOutWithMusic(c.passesPerStep);
    else
      FadeOut(c.passesPerStep);
    EXPECT_EQ(FrameNumber() - start, c.frames) << "s " << c.passesPerStep;
    PaletteColour zero = GetPaletteEntry(0);
    EXPECT_EQ(zero.red + zero.green + zero.blue, 63 + 1 + 0);
    for (int i = 1; i < 256; ++i) {
      PaletteColour shown = GetPaletteEntry(static_cast<uint8_t>(i));
      ASSERT_EQ(shown.red, c.left) << "s " << c.passesPerStep << " entry " << i;
      ASSERT_EQ(shown.green + shown.blue, 0) << "s " << c.passesPerStep << " entry " << i;
    }
  }
}

// A fade cut short after pass n has taken n frames and shows black at once.
TEST_F(PaletteFadesTest, AFadeOutWithMusicCutShortEndsBlackAtOnce) {
  static int passesLeft = 0;
  for (int after : {0, 1, 10}) {
    for (int i = 0; i < 256; ++i) SetPaletteEntry(static_cast<uint8_t>(i), 63, 40, 20);
    passesLeft = after;
    const uint64_t start = FrameNumber();
    FadeOutWithMusic(1, [] { return passesLeft-- <= 0; });
    EXPECT_EQ(FrameNumber() - start, static_cast<uint64_t>(after)) << after;
    for (int i = 1; i < 256; ++i) {
      PaletteColour shown = GetPaletteEntry(static_cast<uint8_t>(i));
      ASSERT_EQ(shown.red + shown.green + shown.blue, 0) << after << " entry " << i;
    }
    EXPECT_EQ(GetPaletteEntry(0).red, 63) << "entry 0 stays";
  }
}

TEST_F(PaletteFadesTest, FadeInStopsAtItsLastWrittenPass) {
  struct Case {
    uint16_t passesPerStep;
    uint16_t mode;
    uint64_t frames;
    int shownOf63;  // entry 100's red, 63 in the base palette
    bool entryZeroLoaded;
    PaletteColour shadow;  // entry 250
  } cases[] = {
      {10, 1, 7, 61, false, {32, 8, 16}},  // last write on pass 61
      {1, 1, 64, 63, false, {32, 8, 16}},
      {10, 2, 7, 63, true, {6, 3, 4}},  // the article palette follows at once
  };
  for (const Case& c : cases) {
    BasePaletteBytes palette;
    palette.fill(5);
    palette[300] = 63;  // entry 100
    SetBasePalette(palette);
    BlackPalette();
    SetScreenMode(c.mode);
    uint64_t start = FrameNumber();
    FadeIn(c.passesPerStep);
    EXPECT_EQ(FrameNumber() - start, c.frames) << "s " << c.passesPerStep;
    PaletteColour entry100 = GetPaletteEntry(100), zero = GetPaletteEntry(0);
    EXPECT_EQ(entry100.red, c.shownOf63) << "s " << c.passesPerStep;
    EXPECT_EQ(entry100.green, 5);
    EXPECT_EQ(zero.red, c.entryZeroLoaded ? 5 : 0);
    PaletteColour background = GetPaletteEntry(230), shadow = GetPaletteEntry(250);
    EXPECT_EQ(background.red, 40);
    EXPECT_EQ(background.blue, 10);
    EXPECT_EQ(shadow.red, c.shadow.red);
    EXPECT_EQ(shadow.green, c.shadow.green);
    EXPECT_EQ(shadow.blue, c.shadow.blue);
  }
}

}  // namespace

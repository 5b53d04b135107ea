// The page-turn effect: the wipe's passes and pacing, what each RevealMode
// does, the band stores in the window layout, and parking the setting
// around a fade-in.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "content/content_state_writers.h"
#include "content/extended_store.h"
#include "graphics/drawing_state.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/timer_ticks.h"
#include "picture/page_turn.h"
#include "picture/picture_display.h"
#include "picture/picture_state_writers.h"
#include "platform/extended_memory.h"
#include "platform/options.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/test_platform.h"

namespace {

constexpr uint32_t kLine = platform::kScreenWidth;
constexpr uint16_t kHiddenFirstLine = kHiddenPageOffset / kLine;  // 512

uint8_t* Frame() { return platform::FrameBuffer(); }

// Visible line y holds (x + y) and HiddenPage line y (x + y + 128), so no
// byte of a visible line equals its HiddenPage twin until it is copied.
uint8_t VisibleByte(uint32_t x, uint32_t y) { return static_cast<uint8_t>(x + y); }
uint8_t HiddenByte(uint32_t x, uint32_t y) { return static_cast<uint8_t>(x + y + 128); }

void FillPages() {
  for (uint32_t y = 0; y < platform::kScreenHeight; ++y)
    for (uint32_t x = 0; x < kLine; ++x) {
      Frame()[y * kLine + x] = VisibleByte(x, y);
      Frame()[kHiddenPageOffset + y * kLine + x] = HiddenByte(x, y);
    }
}

bool LineFromHiddenPage(uint32_t y) {
  return std::memcmp(Frame() + y * kLine, Frame() + kHiddenPageOffset + y * kLine, kLine) == 0;
}

bool LineUntouched(uint32_t y) {
  for (uint32_t x = 0; x < kLine; ++x)
    if (Frame()[y * kLine + x] != VisibleByte(x, y)) return false;
  return true;
}

// Lines 0 ... 67 and 421 ... 479 hold what FillPages put there.
void ExpectOutsideBandUntouched() {
  for (uint32_t y = 0; y < platform::kScreenHeight; ++y)
    if (y < kBandFirstLine || y > kBandLastLine) {
      ASSERT_TRUE(LineUntouched(y)) << "line " << y;
    }
}

// How many band lines of the visible page equal the HiddenPage's.
int CopiedBandLines() {
  int copied = 0;
  for (uint32_t y = kBandFirstLine; y <= kBandLastLine; ++y) copied += LineFromHiddenPage(y);
  return copied;
}

// Sampled at every tick during a wipe: the number of whole passes the band
// shows (line y belongs to pass (y - 62) mod 16), or -1 when the copied
// lines are not the lines of passes 0 ... m - 1 and every other line is
// untouched.
std::vector<int> passesAtTicks;

void SamplePasses() {
  int passes = 0;
  while (passes < 16) {
    uint32_t y = 62 + passes;
    if (y < kBandFirstLine) y += 16;
    if (!LineFromHiddenPage(y)) break;
    ++passes;
  }
  for (uint32_t y = kBandFirstLine; y <= kBandLastLine; ++y) {
    bool inDonePass = static_cast<int>((y - 62) % 16) < passes;
    if (inDonePass ? !LineFromHiddenPage(y) : !LineUntouched(y)) {
      passesAtTicks.push_back(-1);
      return;
    }
  }
  passesAtTicks.push_back(passes);
}

// The headless clock moves one 60 Hz frame at every retrace wait.
uint64_t FrameNumber() { return platform::NowMicros() / (1000000 / 60); }

class PageTurnEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    platform::SetXmsBudget(true, 4096);
    WritableLowMemoryMode() = true;
    AllocateStore();
    InstallTickHandler();
    WritableSettings() = Settings{};
    WritablePageTurn() = {};
    CancelFadeIn();
    SetDrawPage(0);
    FillPages();
  }
  void TearDown() override {
    SetTickWork(nullptr);
    FreeStore();
    const platform::Options& options = platform::ActiveOptions();
    platform::SetXmsBudget(options.xmsPresent, options.xmsKb);
    WritableSettings() = Settings{};
    WritablePageTurn() = {};
    CancelFadeIn();
    SetDrawPage(0);
    SetScreenMode(kContentsScreen);
  }
};

TEST_F(PageTurnEffectTest, WipeCopiesTheBandInSixteenPassesPacedByTheTick) {
  passesAtTicks.clear();
  SetTickWork(SamplePasses);
  uint32_t start = TickCount();
  RevealPage();
  uint32_t ticks = TickCount() - start;
  SetTickWork(nullptr);

  for (uint32_t y = kBandFirstLine; y <= kBandLastLine; ++y)
    ASSERT_TRUE(LineFromHiddenPage(y)) << "line " << y;
  ExpectOutsideBandUntouched();
  EXPECT_EQ(PageTurn().RevealMode, kRevealWipe);
  EXPECT_EQ(Drawing().DrawPage, 0);

  // Every tick saw whole passes in order; the waits before the odd passes
  // saw 1, 3, ..., 15 of them, so the wipe spans at least eight ticks.
  std::set<int> seen(passesAtTicks.begin(), passesAtTicks.end());
  EXPECT_EQ(seen.count(-1), 0u);
  for (int passes = 1; passes < 16; passes += 2)
    EXPECT_EQ(seen.count(passes), 1u) << passes << " passes";
  EXPECT_GE(ticks, 8u);
}

TEST_F(PageTurnEffectTest, RevealModesAndTheirGates) {
  struct Case {
    uint16_t turn;
    bool optionsOpen;
    uint16_t mode;
    int copiedLines;  // band lines copied from the HiddenPage
    uint16_t modeAfter;
    bool bandSaved;
  } cases[] = {
      {1, false, kRevealNothing, 0, kRevealWipe, false},
      {1, false, kRevealCopy, 353, kRevealWipe, true},
      {0, false, kRevealWipe, 0, kRevealWipe, false},
      {0, false, kRevealNothing, 0, kRevealNothing, false},
      {0, false, kRevealCopy, 0, kRevealCopy, false},
      // The options panel occupies the HiddenPage: neither copy nor wipe.
      {1, true, kRevealCopy, 0, kRevealWipe, false},
      {1, true, kRevealWipe, 0, kRevealWipe, false},
  };
  for (const Case& c : cases) {
    FillPages();
    WritableSettings().Turn_The_Page = c.turn;
    WritablePageTurn() = {.RevealMode = c.mode, .OptionsOpen = c.optionsOpen};
    uint32_t start = TickCount();
    RevealPage();
    SCOPED_TRACE(testing::Message() << "turn " << c.turn << " options " << c.optionsOpen
                                    << " mode " << c.mode);
    EXPECT_EQ(CopiedBandLines(), c.copiedLines);
    ExpectOutsideBandUntouched();
    EXPECT_EQ(PageTurn().RevealMode, c.modeAfter);
    EXPECT_EQ(PageTurn().PageBandSaved, c.bandSaved);
    EXPECT_EQ(Drawing().DrawPage, 0);
    EXPECT_LE(TickCount() - start, 1u) << "only the wipe waits for ticks";
  }
}

TEST_F(PageTurnEffectTest, UseHiddenPageOnlyWithTheSettingOnAndTheOptionsClosed) {
  struct Case {
    uint16_t turn;
    bool optionsOpen;
    uint8_t drawPage;
  } cases[] = {{1, false, 5}, {0, false, 0}, {1, true, 0}, {0, true, 0}};
  for (const Case& c : cases) {
    WritableSettings().Turn_The_Page = c.turn;
    WritablePageTurn().OptionsOpen = c.optionsOpen;
    SetDrawPage(0);
    UseHiddenPage();
    EXPECT_EQ(Drawing().DrawPage, c.drawPage) << "turn " << c.turn << " options " << c.optionsOpen;
    UseVisiblePage();
    EXPECT_EQ(Drawing().DrawPage, 0);
  }
}

TEST_F(PageTurnEffectTest, BandStoresKeepTheBandInTheWindowLayout) {
  // The five pieces: block b + k holds window k's part of lines 68 ... 420
  // at its offset in the window.
  struct Piece {
    uint32_t frameStart, length;
  } pieces[] = {
      {43520, 22016}, {65536, 65536}, {131072, 65536}, {196608, 65536}, {262144, 7296}};
  for (int band : {kBackgroundBandBlock, kPageBandBlock}) {
    SCOPED_TRACE(testing::Message() << "band store " << band);
    FillPages();
    SetDrawPage(5);
    SaveBand(band);  // from the HiddenPage
    for (int k = 0; k < 5; ++k) {
      std::vector<uint8_t> stored(pieces[k].length);
      uint16_t result = 0;
      FetchFromBlock(band + k, stored.data(), pieces[k].length, pieces[k].frameStart % 65536,
                     result);
      EXPECT_EQ(std::memcmp(stored.data(), Frame() + kHiddenPageOffset + pieces[k].frameStart,
                            pieces[k].length),
                0)
          << "piece " << k;
    }
    // Onto the visible page, whose lines outside the band stay as they are.
    SetDrawPage(0);
    RestoreBand(band);
    EXPECT_EQ(CopiedBandLines(), 353);
    ExpectOutsideBandUntouched();
    EXPECT_EQ(PageTurn().PageBandSaved, band == kPageBandBlock);  // only block 14 sets it
  }
}

TEST_F(PageTurnEffectTest, PageBandStoreIsLeftAloneWhileTheEffectCannotRun) {
  std::vector<uint8_t> marker(kLine, 0x5A);
  struct Case {
    uint16_t turn;
    bool optionsOpen;
  } cases[] = {{0, false}, {1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turn " << c.turn << " options " << c.optionsOpen);
    FillPages();
    uint16_t result = 0;
    StoreToBlock(kPageBandBlock, marker.data(), kLine, 43520, result);
    WritableSettings().Turn_The_Page = c.turn;
    WritablePageTurn().OptionsOpen = c.optionsOpen;

    SaveBand(kPageBandBlock);
    std::vector<uint8_t> stored(kLine);
    FetchFromBlock(kPageBandBlock, stored.data(), kLine, 43520, result);
    EXPECT_EQ(stored, marker);
    EXPECT_FALSE(PageTurn().PageBandSaved);

    RestoreBand(kPageBandBlock);
    EXPECT_TRUE(LineUntouched(kBandFirstLine));

    // The background band store works whatever the effect's state.
    Frame()[kBandFirstLine * kLine] ^= 0xFF;
    SaveBand(kBackgroundBandBlock);
    Frame()[kBandFirstLine * kLine] ^= 0xFF;
    RestoreBand(kBackgroundBandBlock);
    EXPECT_FALSE(LineUntouched(kBandFirstLine));
  }
}

TEST_F(PageTurnEffectTest, ParkedPageComesInByTheFadeAndTheNextPageWipes) {
  WritableSettings().Turn_The_Page = 1;
  SetDrawPage(5);
  ParkPageTurn();
  EXPECT_EQ(PageTurn().ParkedTurnSetting, 1);
  EXPECT_EQ(CurrentSettings().Turn_The_Page, 0);
  EXPECT_EQ(PageTurn().RevealMode, kRevealNothing);
  EXPECT_EQ(Drawing().DrawPage, 0);

  // Drawn now goes to the visible page; without a pending fade-in the
  // setting stays parked.
  UseHiddenPage();
  EXPECT_EQ(Drawing().DrawPage, 0);
  uint64_t frames = FrameNumber();
  CompleteFadeIn();
  EXPECT_EQ(FrameNumber(), frames);
  EXPECT_EQ(CurrentSettings().Turn_The_Page, 0);

  // The new background is drawn; the first page fades in (6 passes a step:
  // 11 displayed steps) and is not wiped.
  AwaitFadeIn();
  frames = FrameNumber();
  CompleteFadeIn();
  EXPECT_EQ(FrameNumber() - frames, 11u);
  EXPECT_EQ(CurrentSettings().Turn_The_Page, 1);
  EXPECT_FALSE(FadeInPending());
  RevealPage();
  EXPECT_EQ(CopiedBandLines(), 0);
  EXPECT_EQ(PageTurn().RevealMode, kRevealWipe);

  RevealPage();
  EXPECT_EQ(CopiedBandLines(), 353);
}

TEST_F(PageTurnEffectTest, ASecondParkBeforeTheFadeInKeepsTheSetting) {
  WritableSettings().Turn_The_Page = 1;
  ParkPageTurn();
  AwaitFadeIn();
  ParkPageTurn();
  CompleteFadeIn();
  EXPECT_EQ(CurrentSettings().Turn_The_Page, 1);
}

}  // namespace

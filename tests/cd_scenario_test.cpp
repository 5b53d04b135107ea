// The CD as a reader hears and sees it: headless runs of the demo issue
// with a test disc (--cd), its tracks started and stopped by the hotkeys
// and the panel's buttons, a disc changed by the script, and what the
// audio output played compared sample for sample with the disc's bin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cd_fixture.h"
#include "tests/main_loop_fixture.h"
#include "tests/music_fixture.h"
#include "tests/wav_reader.h"

namespace {

using cd_testing::DiscPath;
using main_loop_testing::DemoReader;
using testing_support::WavAudio;

constexpr int kFramesPerSector = 588;
// Sectors of a track compared: from half a second in, a tenth of a second.
constexpr int kSkipSectors = 38;
// The first sectors a play starts with are ramped in, or mixed with the
// fade of the play before: a start is found by its fifth sector.
constexpr int kStartSectors = 4;
constexpr int kComparedSectors = 8;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The first frame of the recording from which it holds expected exactly,
// or -1.
long FindSamples(const WavAudio& audio, const std::vector<int16_t>& expected) {
  const std::vector<int>& s = audio.samples;
  if (audio.channels != 2 || expected.empty() || s.size() < expected.size()) return -1;
  for (size_t at = 0; at + expected.size() <= s.size(); at += 2) {
    if (s[at] != expected[0]) continue;
    if (std::equal(expected.begin(), expected.end(), s.begin() + long(at),
                   [](int16_t e, int r) { return e == r; }))
      return long(at / 2);
  }
  return -1;
}

// Where the recording plays a stretch of track t of the disc, or -1.
long WhereTrackPlays(const WavAudio& audio, const std::string& disc, int track,
                     int skipSectors = kSkipSectors) {
  const cd_testing::CueDisc cue = cd_testing::ReadCue(disc);
  const int32_t first = cue.tracks[size_t(track - 1)].sector + skipSectors;
  return FindSamples(audio, cd_testing::BinSamples(disc, first, kComparedSectors));
}

// The last tenth of a second of the recording is silent.
bool EndsSilent(const WavAudio& audio) {
  const size_t tenth = 4410;
  return audio.Frames() >= tenth && audio.Loudness(audio.Frames() - tenth, tenth) == 0;
}

class CdScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  }
  // The demo, no sound card (so only the CD is heard), with the disc.
  testing_support::ReaderRun Run(DemoReader& reader, const std::string& disc,
                                 const std::string& script) {
    return reader.Run(script, {"--cd", disc, "/nologo"});
  }
};

TEST_F(CdScenario, TheStartUpLogTellsWhetherADriveWasFound) {
  struct Case {
    std::string disc;
    const char* line;
  } cases[] = {{"none", "Initializing CD Player... Failed\n"},
               {DiscPath("disc3"), "Initializing CD Player... OK\n"},
               {DiscPath("bad-cue"), "Initializing CD Player... OK\n"}};
  for (const Case& c : cases) {
    DemoReader reader;
    const auto run = Run(reader, c.disc, "wait 40\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, c.line)) << c.disc << "\n" << run.out;
  }
}

// Keys from the contents screen: what plays a second later.
TEST_F(CdScenario, TheHotkeysPlayTracksAndStopTheCd) {
  struct Case {
    const char* disc;
    const char* keys;
    int heard;  // the track playing at the end; 0: silence
  } cases[] = {
      {"disc3", "down LAlt\nkey 1\nup LAlt\n", 1},
      {"disc3", "down LAlt\nkey 3\nup LAlt\n", 3},
      {"disc3", "down LAlt\nkey 4\nup LAlt\n", 0},   // a 3-track disc
      {"disc25", "down LAlt\nkey 0\nup LAlt\n", 10},
      {"disc25", "down LCtrl\nkey 1\nup LCtrl\n", 11},
      {"disc25", "down LCtrl\nkey 0\nup LCtrl\n", 20},
      {"disc10", "down LCtrl\nkey 2\nup LCtrl\n", 0},  // track 12 of 10
      {"disc3", "down LAlt\nkey 2\nwait 10\nkey S\nup LAlt\n", 0},
      {"none", "down LAlt\nkey 1\nup LAlt\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.disc) + ": " + c.keys);
    DemoReader reader;
    const std::string disc = std::string(c.disc) == "none" ? "none" : DiscPath(c.disc);
    const auto run = Run(reader, disc, std::string("wait 40\n") + c.keys + "wait 18\naudio heard\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const WavAudio heard = music_testing::Recorded(reader, "heard");
    if (c.heard == 0) {
      EXPECT_TRUE(heard.Frames() == 0 || EndsSilent(heard));
    } else {
      EXPECT_GE(WhereTrackPlays(heard, disc, c.heard), 0) << "track " << c.heard;
    }
  }
}

// Track 1 asked for while track 2 plays starts again from track 1's first
// sector.
TEST_F(CdScenario, PlayingTrackOneWhileAnotherPlaysStartsFromItsBeginning) {
  DemoReader reader;
  const std::string disc = DiscPath("disc3");
  const auto run = Run(reader, disc,
                       "wait 40\ndown LAlt\nkey 2\nup LAlt\nwait 10\naudio before\n"
                       "down LAlt\nkey 1\nup LAlt\nwait 10\naudio after\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const WavAudio before = music_testing::Recorded(reader, "before");
  const WavAudio after = music_testing::Recorded(reader, "after");
  const long start = WhereTrackPlays(after, disc, 1, kStartSectors) - kStartSectors * kFramesPerSector;
  EXPECT_GE(start, long(before.Frames())) << "track 1 from its first sector, after the key";
}

// A play runs to the end of the disc: from track 20 on, every sector up to
// the lead-out of the 25-track disc follows in order.
TEST_F(CdScenario, PlayingTrackTwentyRunsOnToTheEndOfTheDisc) {
  DemoReader reader;
  const std::string disc = DiscPath("disc25");
  const auto run =
      Run(reader, disc, "wait 40\ndown LCtrl\nkey 0\nup LCtrl\nwait 330\naudio heard\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const WavAudio heard = music_testing::Recorded(reader, "heard");
  const cd_testing::CueDisc cue = cd_testing::ReadCue(disc);
  const int32_t from = cue.tracks[19].sector + kSkipSectors;
  const std::vector<int16_t> rest = cd_testing::BinSamples(disc, from, cue.sectors - from);
  const long at = FindSamples(heard, {rest.begin(), rest.begin() + 2 * kFramesPerSector});
  ASSERT_GE(at, 0);
  ASSERT_GE(heard.Frames(), size_t(at) + rest.size() / 2) << "the disc has not ended yet";
  EXPECT_TRUE(std::equal(rest.begin(), rest.end(), heard.samples.begin() + 2 * at,
                         [](int16_t e, int r) { return e == r; }));
  EXPECT_TRUE(EndsSilent(heard)) << "silent after the lead-out";
}

// A disc whose last track holds data: a play stops where the audio ends,
// and the data track itself does not play.
TEST_F(CdScenario, ADataTrackIsNeverPlayedAsAudio) {
  const std::string disc = DiscPath("data-last");
  const cd_testing::CueDisc cue = cd_testing::ReadCue(disc);
  for (const char* key : {"3", "4"}) {
    SCOPED_TRACE(std::string("Alt+") + key);
    DemoReader reader;
    const auto run = Run(reader, disc,
                         std::string("wait 40\ndown LAlt\nkey ") + key + "\nup LAlt\nwait 90\naudio heard\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const WavAudio heard = music_testing::Recorded(reader, "heard");
    EXPECT_TRUE(heard.Frames() == 0 || EndsSilent(heard));
    if (std::string(key) == "3") {
      const long at = WhereTrackPlays(heard, disc, 3, 0 + kStartSectors);
      ASSERT_GE(at, 0) << "track 3 plays";
      const size_t end = size_t(at) + size_t(cue.tracks[3].sector - cue.tracks[2].sector -
                                             kStartSectors) * kFramesPerSector;
      ASSERT_LT(end, heard.Frames());
      EXPECT_EQ(heard.Loudness(end, heard.Frames() - end), 0) << "nothing after track 3";
    } else {
      EXPECT_EQ(heard.Frames() == 0 || heard.Loudness(0, heard.Frames()) == 0, true);
    }
  }
}

// The panel's buttons, in frame-buffer coordinates: track t of row 1 at
// x = 32 t + 332, y = 490; the stop button from (600, 498) to (632, 564).
TEST_F(CdScenario, ThePanelsButtonsPlayATrackAndStop) {
  struct Case {
    const char* clicks;
    int heard;
  } cases[] = {
      {"click left 406 500\n", 2},
      {"click left 406 532\n", 9},
      {"click left 406 500\nwait 10\nclick left 616 530\n", 0},
      {"click left 406 600\n", 0},  // below the buttons
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks);
    DemoReader reader;
    const std::string disc = DiscPath("disc10");
    const auto run = Run(reader, disc,
                         std::string("wait 40\nkey z\nwait 20\n") + c.clicks +
                             "wait 18\naudio heard\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const WavAudio heard = music_testing::Recorded(reader, "heard");
    if (c.heard == 0)
      EXPECT_TRUE(heard.Frames() == 0 || EndsSilent(heard));
    else
      EXPECT_GE(WhereTrackPlays(heard, disc, c.heard), 0);
  }
}

// A disc of 3 tracks taken out and one of 10 put in: with AutoPlay its track 1 plays at
// the poll after the drive is ready; without, only the panel shows its
// tracks.
TEST_F(CdScenario, ANewDiscPlaysByItselfOnlyWithAutoPlay) {
  for (bool autoPlay : {true, false}) {
    SCOPED_TRACE(autoPlay ? "AutoPlay on" : "AutoPlay off");
    Settings settings = main_loop_testing::QuietSettings();
    settings.CD_ROM_AutoPlay = autoPlay;
    DemoReader reader(settings);
    const std::string disc = DiscPath("disc10");
    const auto run = Run(reader, DiscPath("disc3"),
                         "wait 40\nkey z\nwait 20\nshot before\neject\nwait 20\ninsert " + disc +
                             "\nwait 60\nshot inserted\naudio heard\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const WavAudio heard = music_testing::Recorded(reader, "heard");
    EXPECT_EQ(WhereTrackPlays(heard, disc, 1, kStartSectors) >= 0, autoPlay);
    const main_loop_testing::Shot before = reader.ShotNamed("before");
    const main_loop_testing::Shot inserted = reader.ShotNamed("inserted");
    // Row 1 of the track buttons, on the screen 140 lines up.
    EXPECT_FALSE(main_loop_testing::SameRegion(before, inserted, {364, 350, 580, 373}))
        << "the track buttons of the new disc";
  }
}

}  // namespace

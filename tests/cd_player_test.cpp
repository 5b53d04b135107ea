// The CD player over the test discs: the track table it reads, what a
// play, a stop and a request for a track the disc lacks leave, the disc
// change with and without AutoPlay, and damaged images.
#include "sound/cd_player.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"
#include "platform/host/cd_drive.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "sound/red_book.h"
#include "tests/cd_fixture.h"
#include "tests/test_platform.h"

namespace {

using cd_testing::DiscPath;

class CdPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartHeadless();
    saved_ = CurrentSettings();
  }
  // The drive closed and chosen anew by the next test, and the output the
  // plays opened closed, as for a test that comes after.
  void TearDown() override {
    platform::host::CloseCdDrive();
    platform::CloseAudioOutput();
    WritableSettings() = saved_;
    TakeAutoPlaySetting();
  }
  // The start-up's steps with this drive.
  void Start(const std::string& path, bool autoPlay = false) {
    platform::host::ChooseCdDrive(path);
    WritableSettings().CD_ROM_AutoPlay = autoPlay;
    DetectCD();
    InitCD();
    if (CdPlayer().cdDrivePresent) PollCD();
    TakeAutoPlaySetting();
  }
  Settings saved_;
};

TEST(RedBook, AddressesCountSeventyFiveFramesASecond) {
  struct Case {
    uint32_t frames, address;
  } cases[] = {{0, 0x000000}, {74, 0x00004A}, {75, 0x000100}, {150, 0x000200},
               {4499, 0x003B4A}, {4500, 0x010000}, {4500 * 74 + 75 * 59 + 74, 0x4A3B4A}};
  for (const Case& c : cases) {
    EXPECT_EQ(RedBookAddress(c.frames), c.address) << c.frames;
    EXPECT_EQ(RedBookFrames(c.address), c.frames) << c.frames;
  }
}

TEST_F(CdPlayerTest, TheTrackTableHoldsEveryTracksStartEndAndLength) {
  for (const char* name : {"disc3", "disc25", "data-last"}) {
    SCOPED_TRACE(name);
    Start(DiscPath(name));
    const cd_testing::CueDisc disc = cd_testing::ReadCue(DiscPath(name));
    const CdPlayerState& cd = CdPlayer();
    ASSERT_TRUE(cd.cdDrivePresent);
    ASSERT_EQ(cd.lowTrack, 1);
    ASSERT_EQ(cd.highTrack, disc.tracks.size());
    EXPECT_EQ(cd.leadOut, cd_testing::RedBookOf(disc.sectors));
    for (size_t i = 0; i < disc.tracks.size(); ++i) {
      const CdTrack& track = cd.tracks[i + 1];
      const int32_t end = i + 1 < disc.tracks.size() ? disc.tracks[i + 1].sector : disc.sectors;
      EXPECT_EQ(track.start, cd_testing::RedBookOf(disc.tracks[i].sector)) << "track " << i + 1;
      EXPECT_EQ(track.end, cd_testing::RedBookOf(end)) << "track " << i + 1;
      EXPECT_EQ(RedBookFrames(track.length), uint32_t(end - disc.tracks[i].sector))
          << "track " << i + 1;
      EXPECT_EQ((track.control & 0x40) != 0, !disc.tracks[i].audio) << "track " << i + 1;
    }
  }
}

// After each action the drive is polled as the input wait does.
TEST_F(CdPlayerTest, PlaysStopsAndLeavesAloneWhatTheDiscDoesNotHave) {
  struct Case {
    const char* disc;
    void (*action)();
    const char* status;
  } cases[] = {
      {"disc10", [] { PlayTrack(1); }, "Playing..."},
      {"disc10", [] { PlayTrack(10); }, "Playing..."},
      {"disc10", [] { PlayTrack(11); }, "Ready.    "},
      {"disc10", [] { PlayTrack(0); }, "Ready.    "},
      {"disc10", [] { PlayTrack(3); StopCD(); }, "Ready.    "},
      {"none", [] { PlayTrack(1); }, "Drive not Ready."},
      {"missing-bin", [] { PlayTrack(1); }, "Not Ready."},
      {"short-bin", [] { PlayTrack(1); }, "Not Ready."},
      {"bad-cue", [] { PlayTrack(1); }, "Not Ready."},
  };
  for (const Case& c : cases) {
    const std::string path = std::string(c.disc) == "none" ? "none" : DiscPath(c.disc);
    Start(path);
    c.action();
    PollCD();
    EXPECT_EQ(CDStatusText(), c.status) << c.disc;
    StopCD();
  }
}

TEST_F(CdPlayerTest, ANewDiscIsReadAtThePollThatFindsItReadyAndPlaysWithAutoPlay) {
  for (bool autoPlay : {true, false}) {
    SCOPED_TRACE(autoPlay ? "AutoPlay on" : "AutoPlay off");
    Start(DiscPath("disc3"), autoPlay);
    platform::host::EjectCdDisc();
    PollCD();
    EXPECT_EQ(CDStatusText(), "Not Ready.");
    EXPECT_FALSE(CdPlayer().newDiscSeen);
    platform::host::InsertCdDisc(DiscPath("disc25"));
    PollCD();  // the drive tells of the change first
    EXPECT_FALSE(CdPlayer().newDiscSeen);
    EXPECT_EQ(CdPlayer().highTrack, 0);
    PollCD();
    EXPECT_TRUE(CdPlayer().newDiscSeen);
    EXPECT_EQ(CdPlayer().highTrack, 25);
    EXPECT_EQ(CdPlayer().tracks[25].end, CdPlayer().leadOut);
    PollCD();
    EXPECT_FALSE(CdPlayer().newDiscSeen) << "seen once";
    EXPECT_EQ(CDStatusText(), autoPlay ? "Playing..." : "Ready.    ");
    StopCD();
  }
}

}  // namespace

// The disc in the drive as the driver's requests give it: a disc image's
// table of contents in Red Book addresses, and a disc that cannot be read
// answering not ready to every request, never bringing the run down.
#include <gtest/gtest.h>

#include <string>

#include "platform/cd.h"
#include "platform/host/cd_drive.h"
#include "tests/cd_fixture.h"
#include "tests/test_platform.h"

namespace {

using cd_testing::DiscPath;
using platform::kCdDone;
using platform::kCdNotReady;
using platform::host::ChooseCdDrive;

// The bit of a track's control byte that marks data. The tests mask with it, so the byte's other
// bits are left unchecked.
constexpr uint8_t kDataTrack = 0x40;

// The chosen drive outlives a single test, so each test picks its own disc after SetUp and
// TearDown puts back "none", keeping a disc from leaking into the next test.
class CdToc : public testing::Test {
 protected:
  void SetUp() override { testing_support::StartHeadless(); }
  void TearDown() override { ChooseCdDrive("none"); }
};

TEST_F(CdToc, AnImagesTracksAndLeadOutAreItsCueSheetsInRedBookAddresses) {
  for (const char* name : {"disc3", "disc10", "disc25", "data-last"}) {
    SCOPED_TRACE(name);
    // The expected values come from the test's own reading of the cue sheet, not from the drive
    // being tested.
    const cd_testing::CueDisc cue = cd_testing::ReadCue(DiscPath(name));
    ChooseCdDrive(DiscPath(name));
    EXPECT_EQ(platform::CdDriveCount(), 1);
    platform::CdDiscInfo disc;
    ASSERT_EQ(platform::CdReadDiscInfo(disc), kCdDone);
    EXPECT_EQ(disc.lowTrack, 1);
    EXPECT_EQ(disc.highTrack, cue.tracks.size());
    EXPECT_EQ(disc.leadOut, cd_testing::RedBookOf(cue.sectors));
    for (const cd_testing::CueTrack& track : cue.tracks) {
      SCOPED_TRACE(track.number);
      platform::CdTrackInfo info;
      ASSERT_EQ(platform::CdReadTrackInfo(uint8_t(track.number), info), kCdDone);
      EXPECT_EQ(info.start, cd_testing::RedBookOf(track.sector));
      // Both sides are reduced to the data bit: 0 for an audio track, 0x40 for a data track.
      EXPECT_EQ(info.control & kDataTrack, track.audio ? 0 : kDataTrack);
    }
    platform::CdTrackInfo outside;
    EXPECT_EQ(platform::CdReadTrackInfo(0, outside), kCdNotReady);
    // One past the last track, so 4 on a disc of three: the lead-out is not answered as a track.
    EXPECT_EQ(platform::CdReadTrackInfo(uint8_t(cue.tracks.size() + 1), outside), kCdNotReady);
  }
  // The first track starts behind the 2-second lead-in.
  platform::CdTrackInfo first;
  ChooseCdDrive(DiscPath("disc3"));
  ASSERT_EQ(platform::CdReadTrackInfo(1, first), kCdDone);
  // Minute 0, second 2, frame 0, one byte each. Written as a literal, it also checks RedBookOf, on
  // which the loop above relies for both addresses.
  EXPECT_EQ(first.start, 0x000200u);
}

TEST_F(CdToc, ADiscThatCannotBeReadAnswersNotReadyToEveryRequest) {
  const std::string dir = testing_support::MakeTempDir();
  // The text has 17 characters; the length of 18 takes in the literal's closing zero byte as well.
  testing_support::WriteFile(dir + "noise.cue", std::string("\x01\xFF garbage\nTRACK\n", 18));
  testing_support::WriteFile(dir + "empty.cue", "");
  const std::string kDiscs[] = {DiscPath("missing-bin"), DiscPath("short-bin"),
                                DiscPath("bad-cue"),     dir + "noise.cue",
                                dir + "empty.cue",       dir + "no-such-disc.cue"};
  for (const std::string& path : kDiscs) {
    SCOPED_TRACE(path);
    ChooseCdDrive(path);
    EXPECT_EQ(platform::CdDriveCount(), 1) << "a drive, with a disc it cannot read";
    // Asked twice, because a disc put in by a script is not ready only for the first request; an
    // unreadable one has to stay that way.
    for (int ask = 0; ask < 2; ++ask) {
      platform::CdDiscInfo disc;
      platform::CdTrackInfo track;
      EXPECT_EQ(platform::CdReadDiscInfo(disc), kCdNotReady);
      EXPECT_EQ(disc.highTrack, 0);
      EXPECT_EQ(platform::CdReadTrackInfo(1, track), kCdNotReady);
      EXPECT_EQ(platform::CdPlayAudio(0x000200, 75), kCdNotReady);
      // With a readable disc a stop answers kCdDone, so this too tells the two apart.
      EXPECT_EQ(platform::CdStopAudio(), kCdNotReady);
    }
  }
}

TEST_F(CdToc, WithoutADriveEveryRequestAnswersNotReady) {
  ChooseCdDrive("none");
  EXPECT_EQ(platform::CdDriveCount(), 0);
  platform::CdDiscInfo disc;
  platform::CdTrackInfo track;
  EXPECT_EQ(platform::CdReadDiscInfo(disc), kCdNotReady);
  EXPECT_EQ(platform::CdReadTrackInfo(1, track), kCdNotReady);
  EXPECT_EQ(platform::CdPlayAudio(0x000200, 75), kCdNotReady);
  EXPECT_EQ(platform::CdStopAudio(), kCdNotReady);
}

}  // namespace

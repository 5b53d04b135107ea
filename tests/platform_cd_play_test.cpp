// A play of the disc, heard through the audio output: what comes out is
// the bin's samples, resampled when the device runs at another rate; the
// drive says it plays until the play ends, stops at once, and a read error
// ends the play instead of repeating it. Each run has a platform of its
// own, the headless one, whose audio is fixed by the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/cd.h"
#include "platform/host/audio_capture.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "tests/cd_fixture.h"
#include "tests/own_platform.h"
#include "tests/test_platform.h"
#include "tests/wav_reader.h"

namespace {

using cd_testing::BinSamples;
using cd_testing::DiscPath;
using cd_testing::ReadCue;
using cd_testing::RedBookOf;
using platform::kCdDone;
using platform::kCdDoneBusy;
using platform::kCdNotReady;
using testing_support::ReadWav;
using testing_support::WavAudio;

constexpr int kCdRate = 44100;
constexpr int kFramesPerSector = 588;

// The mixer's start ramp, 5 ms, before which a new source is not at full
// gain.
int RampFrames(int rate) { return rate * 5 / 1000; }

// Virtual time passes, a retrace at a time.
void PlayOn(double seconds) {
  const uint64_t end = platform::NowMicros() + uint64_t(seconds * 1e6);
  while (platform::NowMicros() < end) platform::WaitVerticalRetrace();
}

uint16_t DriveStatus() {
  platform::CdDiscInfo disc;
  return platform::CdReadDiscInfo(disc);
}

// What was heard so far, as dir/name.wav.
void KeepHeard(const std::string& dir, const std::string& name) {
  platform::host::WriteHeardAudio(dir + name + ".wav");
}

WavAudio Heard(const std::string& dir, const std::string& name) {
  WavAudio audio;
  std::string why;
  EXPECT_TRUE(ReadWav(dir + name + ".wav", audio, why)) << why;
  return audio;
}

// The first frame in [from, to) of heard that is not expected's frame
// (frame - shift) within tolerance; to when there is none.
size_t FirstDifference(const WavAudio& heard, size_t from, size_t to,
                       const std::vector<int16_t>& expected, size_t shift, int tolerance = 0) {
  for (size_t frame = from; frame < to; ++frame)
    for (int channel = 0; channel < 2; ++channel)
      if (std::abs(heard.samples[2 * frame + channel] -
                   expected[2 * (frame - shift) + channel]) > tolerance)
        return frame;
  return to;
}

size_t FirstSound(const WavAudio& heard, size_t from) {
  for (size_t i = 2 * from; i < heard.samples.size(); ++i)
    if (heard.samples[i] != 0) return i / 2;
  return heard.Frames();
}

// The CD's frames as a device at rate hears them: each output frame lies
// between two of the disc's, and takes the straight line between them.
std::vector<int16_t> Resampled(const std::vector<int16_t>& cd, int rate) {
  const size_t cdFrames = cd.size() / 2;
  std::vector<int16_t> out;
  for (size_t frame = 0;; ++frame) {
    const double at = double(frame) * kCdRate / rate;
    const auto first = size_t(at);
    if (first >= cdFrames) break;
    const size_t second = std::min(first + 1, cdFrames - 1);
    for (int channel = 0; channel < 2; ++channel) {
      const double a = cd[2 * first + channel], b = cd[2 * second + channel];
      out.push_back(int16_t(std::lrint(a + (b - a) * (at - double(first)))));
    }
  }
  return out;
}

TEST(CdPlay, APlayIsHeardAsTheBinHoldsItToTheEndOfTheDiscAndThenTheDriveIsDone) {
  struct Case {
    int rate;
    int tolerance;  // in steps of the 16-bit samples
  };
  constexpr Case kCases[] = {{44100, 0}, {22050, 0}, {48000, 1}};
  const std::string disc = DiscPath("disc3");
  const cd_testing::CueDisc cue = ReadCue(disc);
  const int32_t first = cue.tracks[1].sector, sectors = cue.sectors - first;
  const double playSeconds = double(sectors) / 75;
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz");
    const std::string dir = testing_support::MakeTempDir();
    platform::Options options = testing_support::OwnHeadlessOptions(dir);
    options.cdPath = disc;
    const int code = testing_support::RunOnOwnPlatform(options, [&] {
      platform::host::KeepHeardAudio();
      if (!platform::OpenAudioOutput({c.rate, 2, 16})) return 1;
      if (platform::CdPlayAudio(RedBookOf(first), uint32_t(sectors)) != kCdDoneBusy) return 2;
      const uint64_t start = platform::NowMicros();
      while (DriveStatus() == kCdDoneBusy && platform::NowMicros() - start < 10000000)
        platform::WaitVerticalRetrace();
      testing_support::WriteFile(dir + "ended.txt",
                                 std::to_string(double(platform::NowMicros() - start) / 1e6));
      if (DriveStatus() != kCdDone) return 3;
      PlayOn(0.2);
      KeepHeard(dir, "heard");
      return 0;
    });
    ASSERT_EQ(code, 0) << testing_support::ReadFile(dir + "stderr.txt");
    const double ended = std::stod(testing_support::ReadFile(dir + "ended.txt"));
    EXPECT_GE(ended, playSeconds);
    EXPECT_LT(ended, playSeconds + 0.05) << "the drive is done when the play was heard";

    const WavAudio heard = Heard(dir, "heard");
    const std::vector<int16_t> expected = Resampled(BinSamples(disc, first, sectors), c.rate);
    const size_t played = expected.size() / 2;
    ASSERT_GT(heard.Frames(), played);
    const size_t ramp = size_t(RampFrames(c.rate));
    EXPECT_EQ(FirstDifference(heard, ramp, played, expected, 0, c.tolerance), played);
    EXPECT_EQ(FirstSound(heard, played), heard.Frames()) << "silence after the disc's end";
  }
}

TEST(CdPlay, AStopIsSilenceAtOnceAndANewPlayStartsAtItsOwnFirstFrame) {
  const std::string disc = DiscPath("disc10");
  const cd_testing::CueDisc cue = ReadCue(disc);
  const std::string dir = testing_support::MakeTempDir();
  platform::Options options = testing_support::OwnHeadlessOptions(dir);
  options.cdPath = disc;
  const auto toEnd = [&](int track) { return uint32_t(cue.sectors - cue.tracks[track - 1].sector); };
  const int code = testing_support::RunOnOwnPlatform(options, [&] {
    platform::host::KeepHeardAudio();
    if (platform::CdPlayAudio(RedBookOf(cue.tracks[2].sector), toEnd(3)) != kCdDoneBusy) return 1;
    PlayOn(0.3);
    KeepHeard(dir, "switch");
    if (platform::CdPlayAudio(RedBookOf(cue.tracks[0].sector), toEnd(1)) != kCdDoneBusy) return 2;
    PlayOn(0.4);
    if (DriveStatus() != kCdDoneBusy) return 3;
    KeepHeard(dir, "stop");
    if (platform::CdStopAudio() != kCdDone || DriveStatus() != kCdDone) return 4;
    PlayOn(0.3);
    KeepHeard(dir, "heard");
    return 0;
  });
  ASSERT_EQ(code, 0) << testing_support::ReadFile(dir + "stderr.txt");
  const size_t switched = Heard(dir, "switch").Frames(), stopped = Heard(dir, "stop").Frames();
  const WavAudio heard = Heard(dir, "heard");
  const size_t ramp = size_t(RampFrames(kCdRate));
  const std::vector<int16_t> track3 = BinSamples(disc, cue.tracks[2].sector, 75);
  const std::vector<int16_t> track1 = BinSamples(disc, cue.tracks[0].sector, 75);
  ASSERT_GT(heard.Frames(), stopped + ramp);
  EXPECT_EQ(FirstDifference(heard, ramp, switched, track3, 0), switched);
  // The stopped play fades out under the new one for the length of a ramp.
  EXPECT_EQ(FirstDifference(heard, switched + ramp, stopped, track1, switched), stopped);
  EXPECT_EQ(FirstSound(heard, stopped + ramp), heard.Frames());
}

TEST(CdPlay, AReadErrorEndsThePlayThereAndTheDiscIsNotReadyUntilTheNextPlay) {
  const std::string dir = testing_support::MakeTempDir();
  std::filesystem::copy_file(DiscPath("disc3"), dir + "disc3.cue");
  std::filesystem::copy_file(std::filesystem::path(DiscPath("disc3")).replace_extension(".bin"),
                             dir + "disc3.bin");
  const cd_testing::CueDisc cue = ReadCue(dir + "disc3.cue");
  const int32_t readable = cue.tracks[1].sector;  // the bin is cut here while it plays
  platform::Options options = testing_support::OwnHeadlessOptions(dir);
  options.cdPath = dir + "disc3.cue";
  const int code = testing_support::RunOnOwnPlatform(options, [&] {
    platform::host::KeepHeardAudio();
    if (platform::CdPlayAudio(RedBookOf(0), uint32_t(cue.sectors)) != kCdDoneBusy) return 1;
    PlayOn(0.5);
    std::filesystem::resize_file(dir + "disc3.bin", uintmax_t(readable) * 2352);
    PlayOn(double(readable) / 75);
    KeepHeard(dir, "failed");
    if (DriveStatus() != kCdNotReady || DriveStatus() != kCdNotReady) return 2;
    PlayOn(0.5);
    KeepHeard(dir, "replay");
    if (platform::CdPlayAudio(RedBookOf(0), uint32_t(cue.sectors)) != kCdDoneBusy) return 3;
    PlayOn(0.5);
    KeepHeard(dir, "heard");
    return DriveStatus() == kCdDoneBusy ? 0 : 4;
  });
  ASSERT_EQ(code, 0) << testing_support::ReadFile(dir + "stderr.txt");
  const size_t failed = Heard(dir, "failed").Frames(), replayed = Heard(dir, "replay").Frames();
  const WavAudio heard = Heard(dir, "heard");
  const size_t ramp = size_t(RampFrames(kCdRate));
  const size_t cut = size_t(readable) * kFramesPerSector;
  const std::vector<int16_t> disc = BinSamples(dir + "disc3.cue", 0, readable);
  ASSERT_GT(failed, cut);
  EXPECT_EQ(FirstDifference(heard, ramp, cut, disc, 0), cut);
  EXPECT_EQ(FirstSound(heard, cut), replayed) << "silence from the error to the next play";
  EXPECT_EQ(heard.samples[2 * replayed], 0x5443) << "the next play starts at track 1's marker";
  EXPECT_NE(testing_support::ReadFile(dir + "stderr.txt").find("cannot be read"),
            std::string::npos);
}

// A play nobody could hear would say it plays for ever.
TEST(CdPlay, WithoutAnAudioOutputAPlayIsRefusedAndTheDriveStaysReady) {
  const std::string dir = testing_support::MakeTempDir();
  platform::Options options = testing_support::OwnHeadlessOptions(dir);
  options.cdPath = DiscPath("disc3");
  options.audioPresent = false;
  const int code = testing_support::RunOnOwnPlatform(options, [] {
    if (platform::CdPlayAudio(RedBookOf(0), 75) != kCdNotReady) return 1;
    PlayOn(0.2);
    return DriveStatus() == kCdDone ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_NE(testing_support::ReadFile(dir + "stderr.txt").find("no audio output"),
            std::string::npos);
}

}  // namespace

// The two ways a play's sectors reach the audio: read as the play reaches
// them, or read ahead by a thread of their own. Both give every frame of
// the disc in order, a new play never hears a sector of the one before,
// and a sector that cannot be read ends the play after the ones that
// could. The render is called here as the audio thread would call it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/cd_drive_reader.h"
#include "platform/host/cd_drive_source.h"
#include "platform/host/cd_drive_stream.h"
#include "tests/cd_fixture.h"

namespace {

using cd_testing::BinSamples;
using cd_testing::DiscPath;
using platform::host::CdAudioStream;
using platform::host::CdDirectFeed;
using platform::host::CdSectorReader;
using platform::host::CdSource;

constexpr int kBlockFrames = 512;

// A play through one of the feeds, rendered at 44100 Hz.
class Player {
 public:
  Player(bool threaded, const std::string& path) : threaded_(threaded), path_(path) {
    std::string why;
    EXPECT_TRUE(source_.Open(path, why)) << why;
  }

  void Start(int32_t lsn, int32_t sectors) {
    if (threaded_) {
      reader_.Start(path_, lsn, sectors);
      stream_.Start(&reader_, sectors);
    } else {
      direct_.Start(&source_, lsn);
      stream_.Start(&direct_, sectors);
    }
  }

  // Renders until frames were rendered or the play ended; the reader
  // thread is given the time it needs.
  std::vector<int16_t> Render(size_t frames) {
    std::vector<int16_t> samples;
    std::vector<float> block(2 * kBlockFrames);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (samples.size() < 2 * frames && !stream_.Finished() && !stream_.Failed() &&
           std::chrono::steady_clock::now() < deadline) {
      const int want = int(std::min<size_t>(kBlockFrames, frames - samples.size() / 2));
      const int got = CdAudioStream::Render(block.data(), want, 44100, &stream_);
      for (int i = 0; i < 2 * got; ++i) samples.push_back(int16_t(std::lrint(block[i] * 32767)));
      if (got < want) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return samples;
  }

  const CdAudioStream& Stream() const { return stream_; }

 private:
  bool threaded_;
  std::string path_;
  CdSource source_;
  CdDirectFeed direct_;
  CdSectorReader reader_;
  CdAudioStream stream_;
};

struct Feed {
  const char* name;
  bool threaded;
};
constexpr Feed kFeeds[] = {{"read as it plays", false}, {"read ahead", true}};

TEST(CdReader, EveryFrameOfThePlayComesInOrderAndThenThePlayIsFinished) {
  const std::string disc = DiscPath("disc10");
  const cd_testing::CueDisc cue = cd_testing::ReadCue(disc);
  const int32_t first = cue.tracks[6].sector, sectors = cue.sectors - first;
  const std::vector<int16_t> expected = BinSamples(disc, first, sectors);
  for (const Feed& feed : kFeeds) {
    SCOPED_TRACE(feed.name);
    Player player(feed.threaded, disc);
    player.Start(first, sectors);
    const std::vector<int16_t> heard = player.Render(expected.size());
    EXPECT_TRUE(heard == expected);
    EXPECT_TRUE(player.Render(1).empty());
    EXPECT_TRUE(player.Stream().Finished());
    EXPECT_FALSE(player.Stream().Failed());
  }
}

TEST(CdReader, ANewPlayStartsAtItsOwnFirstSectorWhateverWasReadBefore) {
  const std::string disc = DiscPath("disc10");
  const cd_testing::CueDisc cue = cd_testing::ReadCue(disc);
  for (const Feed& feed : kFeeds) {
    SCOPED_TRACE(feed.name);
    Player player(feed.threaded, disc);
    for (int track : {3, 1, 8, 1}) {
      SCOPED_TRACE(track);
      const int32_t first = cue.tracks[size_t(track - 1)].sector;
      player.Start(first, cue.sectors - first);
      const std::vector<int16_t> expected = BinSamples(disc, first, 20);
      // Long enough for the reader to fill its ring with sectors the next
      // play must not hear.
      std::this_thread::sleep_for(std::chrono::milliseconds(feed.threaded ? 30 : 0));
      EXPECT_TRUE(player.Render(expected.size() / 2) == expected);
    }
  }
}

TEST(CdReader, ASectorThatCannotBeReadEndsThePlayAfterTheOnesThatCould) {
  const std::string disc = DiscPath("disc3");
  const cd_testing::CueDisc cue = cd_testing::ReadCue(disc);
  constexpr int32_t kReadable = 3;
  const std::vector<int16_t> expected = BinSamples(disc, cue.sectors - kReadable, kReadable);
  for (const Feed& feed : kFeeds) {
    SCOPED_TRACE(feed.name);
    Player player(feed.threaded, disc);
    player.Start(cue.sectors - kReadable, 2 * kReadable);
    EXPECT_TRUE(player.Render(2 * expected.size()) == expected);
    EXPECT_TRUE(player.Stream().Failed());
    EXPECT_FALSE(player.Stream().Finished());
  }
}

}  // namespace

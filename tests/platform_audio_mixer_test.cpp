// The mixer in front of the audio device: the device's sample formats at
// their edges, gains that move in a straight line over a few milliseconds,
// a source taken away fading out without a step, sources adding up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/host/audio_convert.h"
#include "platform/host/audio_mixer.h"

namespace {

using platform::AudioFormat;
using platform::AudioSource;
using platform::host::AudioMixer;
using platform::host::ConvertFrames;

constexpr int kRate = 44100;
constexpr int kBlock = 512;
// The frames a ramp or a tail lasts at kRate.
constexpr int kRampFrames = kRate * platform::host::kAudioRampMillis / 1000;
constexpr AudioFormat kStereo16{kRate, 2, 16};

// A source of constant levels that counts what it is asked for.
struct SteadySource {
  float left = 0, right = 0;
  int calls = 0;
  int mostFrames = 0;

  static int Render(float* out, int frames, int, void* context) {
    auto* source = static_cast<SteadySource*>(context);
    ++source->calls;
    source->mostFrames = std::max(source->mostFrames, frames);
    for (int i = 0; i < frames; ++i) {
      out[2 * i] = source->left;
      out[2 * i + 1] = source->right;
    }
    return frames;
  }
};

// The left channel of frames frames mixed in 16-bit stereo.
std::vector<int> MixLeft(AudioMixer& mixer, int frames) {
  std::vector<uint8_t> bytes(size_t(frames) * 4);
  mixer.Fill(bytes.data(), frames);
  std::vector<int> left;
  for (int i = 0; i < frames; ++i) left.push_back(int16_t(bytes[4 * i] | bytes[4 * i + 1] << 8));
  return left;
}

TEST(AudioMixer, LevelsBecomeTheDevicesSamplesClampedAtTheEdges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int channels, bits;
    float left, right;
    std::vector<uint8_t> bytes;
  };
  const Case kCases[] = {
      // 16-bit signed, little-endian.
      {2, 16, 0, 0, {0x00, 0x00, 0x00, 0x00}},
      {2, 16, 1, -1, {0xFF, 0x7F, 0x01, 0x80}},     // 32767, -32767
      {2, 16, 1.5f, -2, {0xFF, 0x7F, 0x01, 0x80}},  // beyond: clamped
      {2, 16, inf, -inf, {0xFF, 0x7F, 0x01, 0x80}},
      {2, 16, 0.25f, -0.25f, {0x00, 0x20, 0x00, 0xE0}},  // 8191.75 to 8192
      {2, 16, nan, 1e-9f, {0x00, 0x00, 0x00, 0x00}},     // not a number: silence
      // Mono: the mean of left and right, clamped after.
      {1, 16, 1, -1, {0x00, 0x00}},
      {1, 16, 2, 0, {0xFF, 0x7F}},
      {1, 16, 0.5f, 0, {0x00, 0x20}},
      // 8-bit unsigned around 128.
      {2, 8, 0, 0, {128, 128}},
      {2, 8, 1, -1, {255, 1}},
      {2, 8, 3, -3, {255, 1}},
      {2, 8, 0.5f, -0.5f, {192, 64}},       // 63.5 to 64
      {2, 8, 0.003f, -0.003f, {128, 128}},  // less than half a step
      {2, 8, 0.006f, -0.006f, {129, 127}},  // more than half a step
      {1, 8, 1, -1, {128}},
      {1, 8, 1, 1, {255}},
      {1, 8, -0.5f, -0.5f, {64}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.channels << " channels, " << c.bits << " bits, " << c.left << " " << c.right);
    const float frame[2] = {c.left, c.right};
    std::vector<uint8_t> bytes(c.bytes.size() + 1, 0xAA);
    ConvertFrames(frame, 1, AudioFormat{kRate, c.channels, c.bits}, bytes.data());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), c.bytes);
    EXPECT_EQ(bytes.back(), 0xAA) << "one frame's bytes and no more";
  }
}

// From the first fill after a change the gain moves by equal steps and
// stands at the new value a ramp's time later.
TEST(AudioMixer, AGainMovesInAStraightLineToItsTargetWithinTheRamp) {
  AudioMixer mixer;
  mixer.Prepare(kStereo16, kBlock);
  SteadySource source{1, 1};
  mixer.Attach(AudioSource::Music, &SteadySource::Render, &source);
  const float kGains[] = {0.5f, 1, 0.25f, 0, 0.75f};
  float from = 0;
  for (float gain : kGains) {
    SCOPED_TRACE(testing::Message() << from << " to " << gain);
    mixer.SetGain(AudioSource::Music, gain);
    const std::vector<int> left = MixLeft(mixer, 2 * kBlock);
    const int target = int(std::lrint(gain * 32767.0));
    for (int i = 1; i < int(left.size()); ++i) {
      EXPECT_LE(std::abs(left[i] - left[i - 1]), std::abs(gain - from) * 32767 / kRampFrames + 2)
          << "frame " << i;
      EXPECT_TRUE(gain > from ? left[i] >= left[i - 1] : left[i] <= left[i - 1]) << "frame " << i;
    }
    EXPECT_NE(left[kRampFrames / 2], target) << "still on its way half a ramp in";
    for (int i = kRampFrames; i < int(left.size()); ++i)
      ASSERT_EQ(left[i], target) << "frame " << i;
    from = gain;
  }
}

TEST(AudioMixer, ASourceAttachedAgainStartsAtTheGainItsSlotHasReached) {
  AudioMixer mixer;
  mixer.Prepare(kStereo16, kBlock);
  SteadySource first{0.5f, 0.5f}, second{0.5f, 0.5f};
  mixer.SetGain(AudioSource::Music, 1);
  mixer.Attach(AudioSource::Music, &SteadySource::Render, &first);
  MixLeft(mixer, kBlock);
  mixer.Attach(AudioSource::Music, &SteadySource::Render, &second);
  const std::vector<int> left = MixLeft(mixer, kBlock);
  // The first one's tail and the second one at full gain: both at 0.5 on
  // the first frame.
  EXPECT_EQ(left[0], 32767);
  EXPECT_EQ(left[kBlock - 1], 16384);
}

// The tail goes on from the source's next frames at its gain and falls in
// equal steps to 0; render is not called after the detach.
TEST(AudioMixer, ADetachedSourceFadesOutBehindTheMixerWithoutAStep) {
  AudioMixer mixer;
  mixer.Prepare(kStereo16, kBlock);
  SteadySource source{0.8f, -0.8f};
  mixer.SetGain(AudioSource::Music, 1);
  mixer.Attach(AudioSource::Music, &SteadySource::Render, &source);
  const std::vector<int> before = MixLeft(mixer, kBlock);
  mixer.Detach(AudioSource::Music);
  const int callsAtDetach = source.calls;
  std::vector<int> after = MixLeft(mixer, 3 * kBlock);
  EXPECT_EQ(source.calls, callsAtDetach);
  after.insert(after.begin(), before.back());
  for (size_t i = 1; i < after.size(); ++i) {
    EXPECT_LE(after[i], after[i - 1]) << "frame " << i;
    EXPECT_LE(after[i - 1] - after[i], 26214 / (kRampFrames - 1) + 2) << "frame " << i;
  }
  EXPECT_EQ(after[1], before.back()) << "the tail goes on where the source was";
  EXPECT_EQ(after[kRampFrames], 0);
  for (size_t i = kRampFrames; i < after.size(); ++i) ASSERT_EQ(after[i], 0) << "frame " << i;
  // Nothing is left to end a second time.
  mixer.Detach(AudioSource::Music);
  EXPECT_EQ(MixLeft(mixer, kBlock), std::vector<int>(kBlock, 0));
}

TEST(AudioMixer, TwoSourcesAddUpAndTheSumIsClamped) {
  struct Case {
    float music, musicGain, cd, cdGain;
    int left;
  };
  const Case kCases[] = {
      {0.25f, 1, 0.5f, 0.5f, 16384},  // 0.25 + 0.25
      {0.5f, 0, 0.5f, 1, 16384},      // the music silent
      {0.75f, 1, 0.75f, 1, 32767},    // 1.5, clamped
      {-0.5f, 1, 0.5f, 1, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.music << " x " << c.musicGain << " + " << c.cd << " x " << c.cdGain);
    AudioMixer mixer;
    mixer.Prepare(kStereo16, kBlock);
    SteadySource music{c.music, c.music}, cd{c.cd, c.cd};
    mixer.SetGain(AudioSource::Music, c.musicGain);
    mixer.SetGain(AudioSource::Cd, c.cdGain);
    mixer.Attach(AudioSource::Music, &SteadySource::Render, &music);
    mixer.Attach(AudioSource::Cd, &SteadySource::Render, &cd);
    EXPECT_EQ(MixLeft(mixer, kBlock).back(), c.left);
  }
}

// A fill larger than the block the mixer was prepared for is mixed a block
// at a time, each source asked for no more than a block.
TEST(AudioMixer, ALargeFillIsMixedABlockAtATime) {
  AudioMixer mixer;
  mixer.Prepare(kStereo16, 256);
  SteadySource source{0.5f, 0.5f};
  mixer.SetGain(AudioSource::Music, 1);
  mixer.Attach(AudioSource::Music, &SteadySource::Render, &source);
  const std::vector<int> left = MixLeft(mixer, 2000);
  EXPECT_EQ(source.mostFrames, 256);
  EXPECT_EQ(source.calls, 8);
  EXPECT_EQ(left.back(), 16384);
}

}  // namespace

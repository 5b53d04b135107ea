// What the audio device played, recorded: a headless run plays at the
// virtual clock's pace, --audio-out holds the whole stream in the opened
// format and the script's audio command what was heard up to its step.
// Each run starts a platform of its own in a child process, with the
// options a reader would give.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "platform/audio.h"
#include "platform/options.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "tests/own_platform.h"
#include "tests/test_platform.h"
#include "tests/wav_reader.h"

namespace {

using platform::AudioFormat;
using testing_support::OwnHeadlessOptions;
using testing_support::ReadWav;
using testing_support::RunOnOwnPlatform;
using testing_support::WavAudio;

constexpr double kSineHertz = 441;
constexpr float kSineLevel = 0.5f;

// A constant sine on both channels.
int RenderSine(float* out, int frames, int rate, void* context) {
  auto* phase = static_cast<double*>(context);
  for (int i = 0; i < frames; ++i) {
    const float value = kSineLevel * float(std::sin(*phase));
    out[2 * i] = out[2 * i + 1] = value;
    *phase += 2 * std::numbers::pi * kSineHertz / rate;
  }
  return frames;
}

uint64_t ReadNumber(const std::string& path) {
  std::ifstream in(path);
  uint64_t value = 0;
  in >> value;
  return value;
}

// The sign changes of the first channel: two a period of a sine.
int SignChanges(const WavAudio& audio) {
  int changes = 0;
  for (size_t frame = 1; frame < audio.Frames(); ++frame)
    changes += (audio.Level((frame - 1) * audio.channels) < 0) !=
               (audio.Level(frame * audio.channels) < 0);
  return changes;
}

TEST(AudioCapture, AHeadlessRunRecordsWhatItPlayedInTheOpenedFormatAtTheVirtualClocksPace) {
  constexpr int kHeardAfterTicks = 20;
  const AudioFormat formats[] = {{44100, 2, 16}, {22050, 1, 16}, {11025, 2, 8}, {8000, 1, 8}};
  for (const AudioFormat& format : formats) {
    SCOPED_TRACE(testing::Message() << format.rate << " Hz, " << format.channels << " channels, "
                                    << format.bits << " bits");
    const std::string dir = testing_support::MakeTempDir();
    testing_support::WriteFile(dir + "script.txt",
                               "wait " + std::to_string(kHeardAfterTicks) + "\naudio heard\n");
    platform::Options options = OwnHeadlessOptions(dir);
    options.scriptFile = dir + "script.txt";
    options.audioOut = dir + "run.wav";
    const int code = RunOnOwnPlatform(options, [&] {
      double phase = 0;
      const uint64_t openedAt = platform::NowMicros();
      if (!platform::OpenAudioOutput(format)) return 1;
      platform::SetAudioSourceGain(platform::AudioSource::Music, 1);
      platform::AttachAudioSource(platform::AudioSource::Music, &RenderSine, &phase);
      // Polls a tenth of a millisecond apart, then retrace waits, a frame
      // apart, for two seconds of virtual time.
      while (platform::NowMicros() < 1500000) platform::Pump();
      for (int frame = 0; frame < 30; ++frame) platform::WaitVerticalRetrace();
      platform::DetachAudioSource(platform::AudioSource::Music);
      testing_support::WriteFile(dir + "played.txt",
                                 std::to_string(platform::NowMicros() - openedAt));
      platform::CloseAudioOutput();
      return 0;
    });
    ASSERT_EQ(code, 0);

    WavAudio run, heard;
    std::string why;
    ASSERT_TRUE(ReadWav(dir + "run.wav", run, why)) << why;
    ASSERT_TRUE(ReadWav(dir + "heard.wav", heard, why)) << why;
    for (const WavAudio* audio : {&run, &heard}) {
      EXPECT_EQ(audio->rate, format.rate);
      EXPECT_EQ(audio->channels, format.channels);
      EXPECT_EQ(audio->bits, format.bits);
    }
    // Played in blocks of at most 512 frames as the clock moved.
    const double playedFrames = double(ReadNumber(dir + "played.txt")) * format.rate / 1e6;
    EXPECT_LE(double(run.Frames()), playedFrames);
    EXPECT_GT(double(run.Frames()), playedFrames - 512);
    // The script's wait started at the first poll, 0.1 ms after the open,
    // and its step ran at the poll after it ended.
    const double heardFrames =
        (100 + kHeardAfterTicks * 1e6 / platform::kTicksPerSecond) * format.rate / 1e6;
    EXPECT_LE(double(heard.Frames()), heardFrames + format.rate * 1e-4);
    EXPECT_GT(double(heard.Frames()), heardFrames - 512);
    // What was heard is the start of what was played.
    ASSERT_LE(heard.samples.size(), run.samples.size());
    EXPECT_TRUE(std::equal(heard.samples.begin(), heard.samples.end(), run.samples.begin()));
    // The sine, as loud as it was made and at its pitch.
    EXPECT_NEAR(run.Loudness(0, run.Frames()), kSineLevel / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(SignChanges(run), 2 * kSineHertz * run.Frames() / format.rate, 4);
  }
}

TEST(AudioCapture, WithoutADeviceTheDeviceIsRefusedAndTheRecordingsAreEmptyWavFiles) {
  const std::string dir = testing_support::MakeTempDir();
  testing_support::WriteFile(dir + "script.txt", "wait 5\naudio heard\n");
  platform::Options options = OwnHeadlessOptions(dir);
  options.scriptFile = dir + "script.txt";
  options.audioOut = dir + "run.wav";
  options.audioPresent = false;
  const int code = RunOnOwnPlatform(options, [] {
    const bool opened = platform::OpenAudioOutput(AudioFormat{});
    while (platform::NowMicros() < 1000000) platform::Pump();
    return opened || platform::AudioOutputOpen() ? 1 : 0;
  });
  ASSERT_EQ(code, 0) << "--no-audio: no device opens";
  for (const char* name : {"run.wav", "heard.wav"}) {
    WavAudio audio;
    std::string why;
    ASSERT_TRUE(ReadWav(dir + name, audio, why)) << why;
    EXPECT_EQ(audio.Frames(), 0u) << name;
  }
}

// The recording has one format: a device opened again in another one adds
// nothing to it, and the file stays valid.
TEST(AudioCapture, ADeviceOpenedAgainInAnotherFormatLeavesTheRecordingAsItWas) {
  const std::string dir = testing_support::MakeTempDir();
  platform::Options options = OwnHeadlessOptions(dir);
  options.audioOut = dir + "run.wav";
  const int code = RunOnOwnPlatform(options, [] {
    double phase = 0;
    for (const AudioFormat& format : {AudioFormat{44100, 2, 16}, AudioFormat{22050, 1, 8}}) {
      if (!platform::OpenAudioOutput(format)) return 1;
      platform::SetAudioSourceGain(platform::AudioSource::Music, 1);
      platform::AttachAudioSource(platform::AudioSource::Music, &RenderSine, &phase);
      const uint64_t end = platform::NowMicros() + 500000;
      while (platform::NowMicros() < end) platform::WaitVerticalRetrace();
      platform::CloseAudioOutput();
    }
    return 0;
  });
  ASSERT_EQ(code, 0);
  WavAudio run;
  std::string why;
  ASSERT_TRUE(ReadWav(dir + "run.wav", run, why)) << why;
  EXPECT_EQ(run.rate, 44100);
  EXPECT_EQ(run.channels, 2);
  EXPECT_EQ(run.bits, 16);
  EXPECT_NEAR(double(run.Frames()), 0.5 * 44100, 1024);
  EXPECT_NE(testing_support::ReadFile(dir + "stderr.txt").find("opened again in another format"),
            std::string::npos);
}

}  // namespace

// The music as a reader hears it: headless runs whose script records what
// the audio output played (the script's audio command, --audio-out), on
// issues of test tones and on the demo issue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/content_writer.h"
#include "tests/issue_fixture.h"
#include "tests/main_loop_fixture.h"
#include "tests/music_fixture.h"
#include "tests/test_platform.h"
#include "tests/wav_reader.h"

namespace {

using Bytes = std::vector<uint8_t>;
using main_loop_testing::DemoReader;
using music_testing::kSilence;
using music_testing::Recorded;
using music_testing::TonePlaying;
using music_testing::ToneReader;
using music_testing::WithDefault;
using testing_support::WavAudio;

constexpr size_t kRate = music_testing::kToneRate;
// 735 audio frames, a whole number at 44100 Hz, so blocks of this size stay in step with a 60 Hz
// picture.
constexpr size_t kVideoFrame = kRate / 60;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each row is one headless run that records before the first key and again after each key, and
// TonePlaying tells from the pitch which module sounds. `heard` therefore needs one entry more
// than `keys`.
TEST(MusicScenario, TheKeysSwitchAmongTheModulesThatTheIssueHas) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  struct Case {
    const char* name;
    int modules;
    Settings settings;
    std::vector<const char*> keys;
    std::vector<int> heard;  // before the first key, then after each
  };
  const Case cases[] = {
      {"the default module, then F10, F11, F12, F9",
       3,
       WithDefault(1),
       {"F10", "F11", "F12", "F9"},
       {1, 2, 3, 0, 1}},
      {"Default_Music 2", 3, WithDefault(2), {"F12"}, {2, 0}},
      {"Default_Music 0 starts silent", 3, WithDefault(0), {"F11"}, {0, 3}},
      {"Default_Music 3 with one module starts silent",
       1,
       WithDefault(3),
       {"F10", "F9"},
       {0, 0, 1}},
      {"a two-entry menu has only module 1",
       1,
       WithDefault(1),
       {"F10", "F11", "F12"},
       {1, 1, 1, 0}},
      {"no sound card", 3, WithDefault(1, kNoSoundDevice), {"F9", "F10", "F12"}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<Bytes> modules;
    // TonePlaying knows the modules by these periods, 100 n frames for module n, so they must stay
    // as in the default ToneReader.
    for (int n = 1; n <= c.modules; ++n) modules.push_back(music_testing::ToneModule(100 * n));
    DemoReader reader = ToneReader(c.settings, modules);
    // The waits matter: TonePlaying hears only the last half second of a recording, so a fade must
    // be over and the new tone steady by then.
    std::string script = "wait 60\naudio heard0\n";
    for (size_t k = 0; k < c.keys.size(); ++k)
      script +=
          std::string("key ") + c.keys[k] + "\nwait 60\naudio heard" + std::to_string(k + 1) + "\n";
    const auto run = reader.Run(script + "key Esc\n");
    ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
    // k = 0 is the recording before the first key, k = 1 the one after it, and so on.
    for (size_t k = 0; k < c.heard.size(); ++k)
      EXPECT_EQ(TonePlaying(Recorded(reader, "heard" + std::to_string(k))), c.heard[k])
          << c.name << ", after key " << k;
    const bool soundCard = c.settings.activeSoundDevice != kNoSoundDevice;
    // The two lines must stand one after the other, and without a card the pair must be missing.
    EXPECT_EQ(Contains(run.out, "Extracting modules... OK\nLoading Module... OK"), soundCard)
        << c.name << "\n"
        << run.out;
    if (!soundCard) {
      // The script's recording exists even when no device is open, but it holds no frames.
      EXPECT_EQ(Recorded(reader, "heard0").Frames(), 0u) << "no device opened";
    }
  }
}

// Four rows of 0.12 s sound for 0.48 s, and the rest of the 64-row pattern, about 7.2 s, is
// silent. The key falls in that silence, so a tone heard soon after it can only come from a
// restart.
TEST(MusicScenario, ChoosingThePlayingModuleStartsItAgainAfterTheFade) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  // Half a second of tone, then seven seconds of nothing.
  DemoReader reader = ToneReader(WithDefault(1), {music_testing::ToneModule(100, 16000, 4)});
  const auto run = reader.Run("wait 60\naudio before\nkey F9\nwait 60\naudio after\nkey Esc\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A recording holds everything played since the start, so the length of `before` is the place of
  // the key in `after`.
  const WavAudio before = Recorded(reader, "before"), after = Recorded(reader, "after");
  ASSERT_GT(after.Frames(), before.Frames() + 2 * kRate);
  // The last second before the key must be silent, which shows that the song had not yet come
  // round by itself.
  EXPECT_LT(before.Loudness(before.Frames() - kRate, kRate), kSilence) << "in the silent part";
  // After the key, the fade of silence, then the tone's half second again.
  size_t sounding = 0;
  for (size_t f = before.Frames(); f + kVideoFrame <= after.Frames(); f += kVideoFrame)
    sounding += after.Loudness(f, kVideoFrame) > 0.05;
  // 0.48 s makes 28.8 blocks of a sixtieth of a second. The margin of 2 covers blocks that the
  // tone only partly fills; without a restart the count would be 0.
  EXPECT_NEAR(double(sounding), 0.48 * 60, 2);
}

TEST(MusicScenario, AFadeFallsToSilenceOverVolumePlusOneFrames) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  struct Case {
    uint8_t musicVolume;
    int master;  // Music_Volume x 1.97, rounded
  };
  // 32 x 1.97 = 63.04 gives 63, 16 x 1.97 = 31.52 gives 32, and 1.97 gives 2. The row of 63 must
  // stay first, because the others are measured against its level.
  const Case cases[] = {{32, 63}, {16, 32}, {1, 2}};
  double fullLevel = 0;  // of master volume 63
  for (const Case& c : cases) {
    Settings settings = WithDefault(1);
    settings.Music_Volume = c.musicVolume;
    DemoReader reader = ToneReader(settings);
    const auto run = reader.Run("wait 60\naudio before\nkey F12\nwait 60\naudio after\nkey Esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const WavAudio before = Recorded(reader, "before"), after = Recorded(reader, "after");
    // The last second before the key, when the start-up is over and the tone is steady.
    const double steady = before.Loudness(before.Frames() - kRate, kRate);
    if (c.master == 63) fullLevel = steady;
    // The level must follow the master volume in proportion: 32 gives 0.508 of the full level and
    // 2 gives 0.032.
    EXPECT_NEAR(steady / fullLevel, c.master / 63.0, 0.01) << "volume " << int(c.musicVolume);
    // In steps of one period of the tone from the key on: falling, never
    // rising, from the first step below the steady level to silence.
    const size_t step = 100;
    // 0 means not found yet, which works because the search begins at the key, well after frame 0.
    size_t fallFrom = 0, silentFrom = 0;
    double last = steady;
    for (size_t f = before.Frames(); f + step <= after.Frames() && !silentFrom; f += step) {
      const double level = after.Loudness(f, step);
      // Half a percent of the steady level is allowed for ripple; any larger rise fails.
      EXPECT_LE(level, last + 0.005 * steady) << "volume " << int(c.musicVolume) << " at " << f;
      last = level;
      // The threshold lies half a volume step below the steady level. At master 63 that is 0.992
      // of it, and at master 2 it is 0.75, which the next volume, at half the level, clearly
      // passes.
      if (!fallFrom && level < steady * (1 - 0.5 / c.master)) fallFrom = f;
      if (level < kSilence) silentFrom = f;
    }
    // Both points must be found before their distance means anything. At master 63 it should be
    // about 62 video frames, and at master 2 just one.
    ASSERT_TRUE(fallFrom && silentFrom) << "volume " << int(c.musicVolume);
    // The fade holds volume v for a frame, then v - 1 ... 1, then 0: from
    // the first step down to silence, v - 1 frames (within one block of
    // the mixer and its ramp).
    EXPECT_NEAR(double(silentFrom - fallFrom) / kVideoFrame, c.master - 1, 1.0)
        << "volume " << int(c.musicVolume);
  }
}

TEST(MusicScenario, TheDemoModulesEachSoundAndDifferAndEscapeFadesThemOut) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  // The reader is built without ToneReader here, so the issue keeps its own modules.
  DemoReader reader(WithDefault(1));
  // The script can record only up to Esc, so the fade after it has to come from a recording of the
  // whole run.
  const std::string whole = reader.Directory() + "whole.wav";
  const auto run = reader.Run(
      "wait 60\naudio first\nkey F10\nwait 60\naudio second\nkey F11\nwait 60\naudio third\n"
      "key Esc\n",
      {"--audio-out", whole, "/nologo"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const WavAudio heard[] = {Recorded(reader, "first"), Recorded(reader, "second"),
                            Recorded(reader, "third")};
  // The last second before each key: module 1, 2, 3.
  auto lastSecond = [](const WavAudio& audio) { return audio.Frames() - kRate; };
  for (int m = 0; m < 3; ++m) {
    // Must hold before lastSecond is used: its subtraction is unsigned and would wrap round for a
    // shorter recording.
    ASSERT_GT(heard[m].Frames(), kRate) << "module " << m + 1;
    EXPECT_GT(heard[m].Loudness(lastSecond(heard[m]), kRate), 0.01) << "module " << m + 1;
  }
  // Compares the pairs 1-2, 1-3 and 2-3, once each.
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      double difference = 0, energy = 0;
      // Level counts single samples of interleaved stereo, so one second is kRate * 2 of them and
      // a frame number is doubled to find its first sample.
      for (size_t i = 0; i < kRate * 2; ++i) {
        const double x = heard[a].Level(lastSecond(heard[a]) * 2 + i);
        const double y = heard[b].Level(lastSecond(heard[b]) * 2 + i);
        difference += (x - y) * (x - y);
        energy += x * x + y * y;
      }
      // Equal sounds give 0 and unrelated ones about 1. Dividing by the energy makes loudness
      // count for little: the same sound at half the level gives 0.25 / 1.25 = 0.2 and still
      // fails.
      EXPECT_GT(difference / energy, 0.5) << "modules " << a + 1 << " and " << b + 1;
    }
  }
  WavAudio all;
  std::string why;
  ASSERT_TRUE(testing_support::ReadWav(whole, all, why)) << why;
  // The third recording was made just before Esc, so its length marks the key in the recording of
  // the whole run.
  const size_t escape = heard[2].Frames();
  ASSERT_GT(all.Frames(), escape + kRate);
  EXPECT_GT(all.Loudness(escape, kVideoFrame * 6), 0.01) << "still playing as the fade begins";
  size_t silentFrom = escape;
  // Moves on in blocks of one video frame and stops at the first silent block or at the end of the
  // recording.
  while (silentFrom < all.Frames() && all.Loudness(silentFrom, kVideoFrame) > kSilence)
    silentFrom += kVideoFrame;
  EXPECT_LT(double(silentFrom - escape) / kRate, 1.5) << "the music fades out with the picture";
  // Takes everything after the first silent block together, so music that came back later would
  // raise the level.
  EXPECT_LT(all.Loudness(silentFrom, all.Frames() - silentFrom), kSilence) << "and stays silent";
}

TEST(MusicScenario, ABadModuleOrNoAudioDeviceEndsWithTheSoundErrorInTextMode) {
  if (!DemoReader::Available()) GTEST_SKIP() << "no demo issue in this build";
  const Bytes tone = music_testing::ToneModule();
  Bytes unsigned44 = tone;
  // Byte 44 is the first of the four signature bytes, so the rest of the file stays intact.
  unsigned44[44] = 0;
  struct Case {
    const char* name;
    Bytes second;                   // module 2, which F10 plays once the contents show
    std::vector<std::string> args;  // platform options
    std::vector<std::string> lines;
  };
  // The half file still has its signature, so it must be refused for its length. The last row uses
  // a good module, so its error can come only from the output.
  const Case cases[] = {
      {"a module cut short",
       Bytes(tone.begin(), tone.begin() + tone.size() / 2),
       {},
       {"Hangrendszer hiba: Music module 2 (\"Zene 2\") is damaged (cut short)"}},
      {"a module without SCRM",
       unsigned44,
       {},
       {"Hangrendszer hiba: Music module 2 (\"Zene 2\") lacks the S3M signature \"SCRM\""}},
      {"an empty entry", {}, {}, {"Hangrendszer hiba: Music module 2 (\"Zene 2\") is empty"}},
      {"no audio device",
       tone,
       {"--no-audio"},
       {"Nem sikerült erérnem a Hangkártyát.",
        "Változtasd meg a beállításokat vagy válassz egy másik hangkártyát!",
        "A beállítások megváltoztatásához így indísd az újságot: TAVIRON4 /setup",
        "(A gépet ajánlott előtte újraindítani)"}},
  };
  for (const Case& c : cases) {
    // Module 1 is good and plays first, so a bad module 2 is not met until F10.
    DemoReader reader = ToneReader(WithDefault(1), {tone, c.second});
    std::vector<std::string> args = c.args;
    args.push_back("/nologo");
    const auto run = reader.Run("wait 60\nkey F10\nwait 60\ntext after\nkey Esc\n", args);
    // Even a run ended by the sound error exits with 0, so the failure shows only in the text.
    EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
    std::string expected;
    // Joined with line breaks, so the lines must appear together and in this order.
    for (const std::string& line : c.lines) expected += line + "\n";
    EXPECT_TRUE(Contains(run.out, expected)) << c.name << "\n" << run.out;
    EXPECT_FALSE(Contains(run.out, "Viszontl"))
        << c.name << ": the closing animation is not for this way out";
  }
}

}  // namespace

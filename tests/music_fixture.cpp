/*
 * Builds issues whose music can be recognised by ear of the program: each module is a square wave
 * with its own period, and TonePlaying works the module's number back out of a recording.
 * ToneReader puts the modules into a reader's copy of the demo issue; after a run, Recorded loads
 * the sound file that the script asked for. The periods chosen in ToneReader and the arithmetic in
 * TonePlaying have to agree.
 */
#include "tests/music_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content_writer.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"

namespace music_testing {

// The sample is 64 whole periods long, so its loop joins without a jump in the wave. A note cut at
// row soundingRows ends the tone; a value of kS3mRowsPerPattern or more leaves it sounding through
// the pattern.
std::vector<uint8_t> ToneModule(int periodFrames, int16_t amplitude, int soundingRows) {
  S3mSample tone;
  tone.name = "tone";
  for (int i = 0; i < 64 * periodFrames; ++i)
    tone.pcm.push_back(i % periodFrames < periodFrames / 2 ? amplitude : int16_t(-amplitude));
  tone.looped = true;
  tone.loopEnd = static_cast<uint32_t>(tone.pcm.size());
  tone.middleCRate = kToneRate;
  S3mSong song;
  song.title = "Tone";
  song.channelPanning = {7};
  song.samples = {tone};
  song.patterns.resize(1);
  song.patterns[0].rows[0][0] = S3mCell{0x40, 1, 64, 0, 0};  // C-4: the sample's own rate
  if (soundingRows < kS3mRowsPerPattern) song.patterns[0].rows[soundingRows][0].note = kS3mNoteCut;
  song.orders = {0};
  return WriteS3mModule(song);
}

// Module n goes to files[24 + n - 1], so module 1 is files[24]. The list ends with one title more
// than there are modules, the entry for music off.
IssueContents IssueWithModules(IssueContents contents,
                               const std::vector<std::vector<uint8_t>>& modules) {
  contents.header.MusicTitles.clear();
  for (size_t n = 1; n <= modules.size(); ++n) {
    contents.header.MusicTitles.push_back("Zene " + std::to_string(n));
    if (contents.files.size() < 24 + n) contents.files.resize(24 + n);
    contents.files[24 + n - 1] = modules[n - 1];
  }
  // Clears what the issue still holds in the first three module places: with one module given,
  // files[25] and files[26] are emptied if they exist.
  for (size_t n = modules.size() + 1; n <= 3 && contents.files.size() >= 24 + n; ++n)
    contents.files[24 + n - 1].clear();
  contents.header.MusicTitles.push_back("Zene ki");
  return contents;
}

Settings SoundSettings() {
  Settings settings = main_loop_testing::QuietSettings();
  settings.Sound_Device_Number = 0;
  settings.activeSoundDevice = 0;
  settings.Sound_Device_Mixing_Rate = 44100;
  settings.Sound_Device_Stereo_Mode = true;
  settings.Sound_Device_16_Bit_Mode = true;
  settings.outputMode = 10;
  return settings;
}

// Both device fields get the same value, so the saved and the active device agree.
Settings WithDefault(uint8_t module, int16_t device) {
  Settings s = SoundSettings();
  s.Default_Music = module;
  s.Sound_Device_Number = s.activeSoundDevice = device;
  return s;
}

main_loop_testing::DemoReader ToneReader(const Settings& settings,
                                         std::vector<std::vector<uint8_t>> modules) {
  // The default modules have periods of 100, 200 and 300 frames, which TonePlaying reports as 1, 2
  // and 3.
  if (modules.empty())
    for (int n = 1; n <= 3; ++n) modules.push_back(ToneModule(100 * n));
  main_loop_testing::DemoReader reader(settings);
  const std::string demo = testing_support::ReadFile(reader.Directory() + "taviron4");
  IssueContents contents;
  std::string error;
  // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
  EXPECT_TRUE(ReadIssueContents({reinterpret_cast<const uint8_t*>(demo.data()), demo.size()},
                                contents, error))
      << error;
  const std::vector<uint8_t> issue =
      testing_support::BareIssueBytes(IssueWithModules(contents, modules));
  testing_support::WriteFile(reader.Directory() + "taviron4",
                             std::string(issue.begin(), issue.end()));
  return reader;
}

testing_support::WavAudio Recorded(const main_loop_testing::DemoReader& reader,
                                   const std::string& name) {
  testing_support::WavAudio audio;
  std::string why;
  EXPECT_TRUE(testing_support::ReadWav(reader.Directory() + name + ".wav", audio, why)) << why;
  return audio;
}

// Judges only the last half second, so earlier music does not count. Returns 0 for a short or
// quiet recording and -1 for sound that never changes sign. Period 200 gives about 220 crossings,
// and 441 / 220 rounds to 2; the rounding absorbs a crossing lost at the edges.
int TonePlaying(const testing_support::WavAudio& audio) {
  const size_t frames = kToneRate / 2;
  if (audio.Frames() < frames) return 0;
  const size_t first = audio.Frames() - frames;
  if (audio.Loudness(first, frames) < kSilence) return 0;
  int crossings = 0;
  for (size_t f = first + 1; f < audio.Frames(); ++f)
    crossings +=
        (audio.Level(f * audio.channels) < 0) != (audio.Level((f - 1) * audio.channels) < 0);
  // A period of 100 n frames crosses 441 / n times in half a second.
  return crossings > 0 ? static_cast<int>(std::lround(441.0 / crossings)) : -1;
}

}  // namespace music_testing

#include "tests/music_fixture.h"

#include <string>

#include "tests/main_loop_fixture.h"

namespace music_testing {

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

IssueContents IssueWithModules(IssueContents contents,
                               const std::vector<std::vector<uint8_t>>& modules) {
  contents.header.MusicTitles.clear();
  for (size_t n = 1; n <= modules.size(); ++n) {
    contents.header.MusicTitles.push_back("Zene " + std::to_string(n));
    if (contents.files.size() < 24 + n) contents.files.resize(24 + n);
    contents.files[24 + n - 1] = modules[n - 1];
  }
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

}  // namespace music_testing

// What the music tests share: a module whose level is steady, so that what
// the audio output captured shows the master volume, and issues that carry
// chosen modules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/issue_contents.h"
#include "settings/settings_file.h"
#include "tests/main_loop_fixture.h"
#include "tests/wav_reader.h"
#include "tools/make_music/s3m_writer.h"

namespace music_testing {

constexpr int kToneRate = 44100;

// A square wave of the given period (in frames at kToneRate, where the
// sample plays unresampled) and amplitude (of 32767), held from the first
// row of the song's one pattern for soundingRows rows of 0.12 s and cut
// there; the song then starts again.
std::vector<uint8_t> ToneModule(int periodFrames = 100, int16_t amplitude = 16000,
                                int soundingRows = kS3mRowsPerPattern);

// The issue with these modules as files 25 ... instead of its own, and a
// music menu of modules.size() + 1 entries (the last switches the music
// off).
IssueContents IssueWithModules(IssueContents issue,
                               const std::vector<std::vector<uint8_t>>& modules);

// Settings with a sound card: device 0 at 44100 Hz, 16-bit stereo, with
// Default_Music 1 and Music_Volume 32.
Settings SoundSettings();
// SoundSettings with that Default_Music and sound device.
Settings WithDefault(uint8_t module, int16_t device = 0);

// A reader on the demo issue with tone modules instead of its own (by
// default module n a square wave of period 100 n frames, so that its pitch
// says which module plays).
main_loop_testing::DemoReader ToneReader(const Settings& settings,
                                         std::vector<std::vector<uint8_t>> modules = {});

// Far below the quietest tone the tests play (volume 1: 2/64 of it).
constexpr double kSilence = 1e-4;

// What the run's script recorded with "audio name".
testing_support::WavAudio Recorded(const main_loop_testing::DemoReader& reader,
                                   const std::string& name);
// Which tone module of the default ToneReader the last half second of the
// recording plays: 0 for silence.
int TonePlaying(const testing_support::WavAudio& audio);

}  // namespace music_testing

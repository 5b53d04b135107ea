// What the music tests share: a module whose level is steady, so that what
// the audio output captured shows the master volume, and issues that carry
// chosen modules.
#pragma once

#include <cstdint>
#include <vector>

#include "content/issue_contents.h"
#include "settings/settings_file.h"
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

}  // namespace music_testing

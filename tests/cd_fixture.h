// What the CD tests share: the test discs the build writes (with their cue
// sheets read as a reader of them would, not through libcdio), and the
// audio of their bins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cd_testing {

// <build>/cd-images/NAME.cue: disc3, disc10, disc25 (audio tracks),
// data-last (4 tracks, the last one data), and the damaged missing-bin,
// short-bin, bad-cue.
std::string DiscPath(const std::string& name);

struct CueTrack {
  int number = 0;
  bool audio = true;
  int32_t sector = 0;  // INDEX 01, in sectors from the start of the bin
};
struct CueDisc {
  std::vector<CueTrack> tracks;
  int32_t sectors = 0;  // the bin's length
};
// The tracks a cue sheet lists and the length of the bin it names.
CueDisc ReadCue(const std::string& cuePath);

// A Red Book address as the driver packs it, of a sector counted from the
// start of the bin (the lead-in's 2 seconds added).
uint32_t RedBookOf(int32_t sector);

// The interleaved stereo samples of the bin's sectors [first, first + count).
std::vector<int16_t> BinSamples(const std::string& cuePath, int32_t first, int32_t count);

}  // namespace cd_testing

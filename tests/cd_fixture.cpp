/*
 * Locates the test discs and reads their cue and bin files directly, giving tests expected values
 * to compare with. Sector numbers count from the start of the bin throughout; only RedBookOf adds
 * the lead-in. No state is kept between calls, and each read opens its file anew.
 */
#include "tests/cd_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cd_testing {
namespace {

constexpr int kSectorBytes = 2352;

// The cue's own FILE line is not consulted: the bin must lie beside it under the same base name.
std::filesystem::path BinOf(const std::string& cuePath) {
  return std::filesystem::path(cuePath).replace_extension(".bin");
}

}  // namespace

std::string DiscPath(const std::string& name) {
  return std::string(TAVIRON_CD_IMAGES) + "/" + name + ".cue";
}

CueDisc ReadCue(const std::string& cuePath) {
  CueDisc disc;
  std::ifstream in(cuePath);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string keyword, first, second;
    words >> keyword >> first >> second;
    if (keyword == "TRACK") {
      disc.tracks.push_back({std::stoi(first), second == "AUDIO", 0});
    } else if (keyword == "INDEX" && first == "01" && !disc.tracks.empty()) {
      int minute = 0, secondOf = 0, frame = 0;
      std::sscanf(second.c_str(), "%d:%d:%d", &minute, &secondOf, &frame);
      // 75 frames make a second: 00:02:10 gives 2 * 75 + 10 = 160.
      disc.tracks.back().sector = (minute * 60 + secondOf) * 75 + frame;
    }
  }
  std::error_code error;
  disc.sectors = int32_t(std::filesystem::file_size(BinOf(cuePath), error) / kSectorBytes);
  return disc;
}

uint32_t RedBookOf(int32_t sector) {
  const int32_t frames = sector + 150;
  // Frame in the low byte, then second, then minute: sector 4350 becomes frame 4500, packed as
  // 0x010000.
  return uint32_t(frames % 75 | (frames / 75 % 60) << 8 | (frames / 4500) << 16);
}

std::vector<int16_t> BinSamples(const std::string& cuePath, int32_t first, int32_t count) {
  std::ifstream in(BinOf(cuePath), std::ios::binary);
  in.seekg(std::streamoff(first) * kSectorBytes);
  // Starts zeroed, so sectors beyond the bin's end read as silence.
  std::vector<uint8_t> bytes(size_t(count) * kSectorBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8));
  return samples;
}

}  // namespace cd_testing

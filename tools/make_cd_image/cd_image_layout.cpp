/*
 * Derives everything about a track from its number alone, so its length and sound can be worked
 * out again at any time. Both generators size their buffers by TrackSectors.
 */
#include "tools/make_cd_image/cd_image_layout.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFirstTrackHertz = 220;
constexpr double kLeftLevel = 12000;

}  // namespace

// Track 1 gives 75 + 30 + 4 = 109 sectors, track 3 gives 75 + 0 + 12 = 87.
int TrackSectors(int track) { return kCdSectorsPerSecond + 30 * (track % 3) + 4 * track; }

std::vector<int16_t> TrackSamples(int track) {
  const size_t frames = size_t(TrackSectors(track)) * kCdFramesPerSector;
  // Twelve tracks further on the pitch doubles: track 13 sounds at 440 Hz.
  const double hertz = kFirstTrackHertz * std::pow(2.0, (track - 1) / 12.0);
  std::vector<int16_t> samples(2 * frames);
  for (size_t frame = 0; frame < frames; ++frame) {
    const double wave = std::sin(2 * std::numbers::pi * hertz * double(frame) / 44100.0);
    samples[2 * frame] = int16_t(std::lrint(kLeftLevel * wave));
    samples[2 * frame + 1] = int16_t(std::lrint(kLeftLevel / 2 * wave));
  }
  // The marker replaces the tone's first frame, so the length stays unchanged.
  samples[0] = kTrackMarker;
  samples[1] = int16_t(track);
  return samples;
}

std::vector<uint8_t> DataTrackBytes(int track) {
  std::vector<uint8_t> bytes(size_t(TrackSectors(track)) * kCdSectorBytes);
  for (size_t sector = 0; sector * kCdSectorBytes < bytes.size(); ++sector) {
    uint8_t* at = &bytes[sector * kCdSectorBytes];
    for (int i = 1; i < 11; ++i) at[i] = 0xFF;  // sync: 00, ten FF, 00
    at[15] = 1;                                 // mode 1
    for (int i = 16; i < kCdSectorBytes; ++i) at[i] = uint8_t(sector + i);
  }
  return bytes;
}

// The test discs: how long each track of a generated image is and what it
// sounds like, so that any stretch of a track tells which track it is.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kCdSectorBytes = 2352;
constexpr int kCdFramesPerSector = 588;  // stereo 16-bit frames at 44100 Hz
constexpr int kCdSectorsPerSecond = 75;
// The first frame of every audio track: this value on the left, the track
// number on the right.
constexpr int16_t kTrackMarker = 0x5443;

// Track t's length in sectors: between one and three seconds, none a whole
// number of seconds, so that Red Book fields all move.
int TrackSectors(int track);

// Track t's samples, interleaved left, right: a tone of its own pitch
// (a semitone above the track before), the right channel at half level,
// with the marker in front.
std::vector<int16_t> TrackSamples(int track);

// A data track's sectors: a sync pattern and a mode-1 header, then bytes
// that are no audio.
std::vector<uint8_t> DataTrackBytes(int track);

// Scream Tracker 3 modules: the records a composition fills in and the
// writer that lays them out as the bytes of an .s3m file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kS3mRowsPerPattern = 64;
constexpr int kS3mMaxChannels = 16;  // eight left and eight right channels
constexpr uint8_t kS3mNoNote = 255;
constexpr uint8_t kS3mNoteCut = 254;
constexpr uint8_t kS3mNoVolume = 255;

// The effect number the file stores for an effect letter (A is 1).
constexpr uint8_t S3mEffect(char letter) { return uint8_t(letter - 'A' + 1); }

// One channel of one row. A note is octave * 16 + semitone (C-4 plays the
// sample at its middleCRate); instrument 0 keeps the channel's instrument.
struct S3mCell {
  uint8_t note = kS3mNoNote;
  uint8_t instrument = 0;
  uint8_t volume = kS3mNoVolume;
  uint8_t command = 0;
  uint8_t info = 0;
};

struct S3mPattern {
  std::array<std::array<S3mCell, kS3mMaxChannels>, kS3mRowsPerPattern> rows{};
};

// A mono 16-bit sample; the loop runs from loopStart up to (not including)
// loopEnd.
struct S3mSample {
  std::string name;  // at most 27 characters are kept
  std::vector<int16_t> pcm;
  bool looped = false;
  uint32_t loopStart = 0;
  uint32_t loopEnd = 0;
  uint8_t volume = 64;
  uint32_t middleCRate = 8363;
};

struct S3mSong {
  std::string title;  // at most 27 characters are kept
  uint8_t initialSpeed = 6;
  uint8_t initialTempo = 125;
  uint8_t globalVolume = 64;
  uint8_t mixVolume = 48;
  // One entry per channel the song uses (at most 16): 0 hard left .. 15 hard right.
  std::vector<uint8_t> channelPanning;
  std::vector<uint8_t> orders;     // pattern numbers in playing order
  std::vector<S3mSample> samples;  // instrument n is samples[n - 1]
  std::vector<S3mPattern> patterns;
};

// The module file: header, order list, parapointers, panning table,
// instruments, packed patterns and sample data, each part on a 16-byte
// boundary. Samples are stored as unsigned 16-bit little-endian.
std::vector<uint8_t> WriteS3mModule(const S3mSong& song);

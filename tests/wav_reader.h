// Reads the WAV files the reader writes (--audio-out, the script's audio
// command) back for tests: the format, the samples, and how loud a stretch
// of them is.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

struct WavAudio {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  // Interleaved as stored: 16-bit values as signed numbers, 8-bit ones as
  // the unsigned bytes 0 ... 255.
  std::vector<int> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
  // The sample as a level from -1 to 1 (-32768 and 0 are -1).
  double Level(size_t sample) const;
  // The root mean square level of frames [first, first + count) over every
  // channel; 0 for no frames.
  double Loudness(size_t firstFrame, size_t count) const;
};

// How a file may end beyond what its header counts.
enum class WavEnd {
  Exact,    // a file that was finished: the header counts every byte
  MayGrow,  // one whose writer was killed: bytes written after the last
            // header are left out
};

// Reads a PCM WAV file of 8 or 16 bits. False, with why, when it is not
// one, or when its header does not count the bytes the file holds.
bool ReadWav(const std::string& path, WavAudio& audio, std::string& why,
             WavEnd end = WavEnd::Exact);

}  // namespace testing_support

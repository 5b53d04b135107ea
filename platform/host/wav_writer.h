// PCM WAV files of what the audio device played: written whole, or as a
// stream whose header stays valid while the file grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform::host {

// The most audio bytes a WAV file can count (its sizes are 32-bit).
constexpr uint32_t kWavMostDataBytes = 0xFFFFFFFFu - 36;

// The 44-byte header of a PCM WAV file with dataBytes bytes of audio.
std::vector<uint8_t> WavHeader(const AudioFormat& format, uint32_t dataBytes);

// Writes a whole WAV file; false when it cannot be written.
bool WriteWav(const std::string& path, const AudioFormat& format, const std::vector<uint8_t>& data);

// A WAV file written as the audio comes. After every Append the header
// counts what the file holds, so a run that is killed leaves a readable
// file up to its last append.
class WavStream {
 public:
  WavStream() = default;
  WavStream(const WavStream&) = delete;
  WavStream& operator=(const WavStream&) = delete;
  ~WavStream() { Close(); }

  // Creates the file with an empty WAV in format; false when it cannot.
  bool Create(const std::string& path, const AudioFormat& format);
  // Writes the header anew for another format; only while the file is
  // empty.
  bool Reformat(const AudioFormat& format);
  // Adds audio; false when the file cannot take it (a write error, or the
  // size a WAV file can count), and from then on nothing more is written.
  bool Append(const uint8_t* bytes, size_t count);
  void Close();

  bool IsOpen() const { return file_ != nullptr; }
  uint32_t DataBytes() const { return dataBytes_; }

 private:
  bool WriteHeader();

  std::FILE* file_ = nullptr;
  AudioFormat format_;
  uint32_t dataBytes_ = 0;
};

}  // namespace platform::host

/*
 * Walks the chunks of a RIFF file held whole in memory and hands back format and samples, or a
 * reason for refusing it. Level puts both sample widths on one scale, so that Loudness can compare
 * 8-bit and 16-bit files. ReadWav must have succeeded before either is asked.
 */
#include "tests/wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tests/test_platform.h"

namespace testing_support {
namespace {

// Goes from the highest byte down: bytes 34 12 give 0x12, then 0x1234. The caller has checked the
// range.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | uint8_t(bytes[at + i]);
  return value;
}

}  // namespace

double WavAudio::Level(size_t sample) const {
  return bits == 8 ? (samples[sample] - 128) / 128.0 : samples[sample] / 32768.0;
}

double WavAudio::Loudness(size_t firstFrame, size_t count) const {
  // Both ends are clamped: of 10 stereo frames, 5 from frame 8 on cover samples 16 to 19.
  const size_t first = std::min(firstFrame, Frames()) * channels;
  const size_t end = std::min(firstFrame + count, Frames()) * channels;
  if (end <= first) return 0;
  double sum = 0;
  for (size_t i = first; i < end; ++i) sum += Level(i) * Level(i);
  return std::sqrt(sum / double(end - first));
}

bool ReadWav(const std::string& path, WavAudio& audio, std::string& why, WavEnd end) {
  const std::string bytes = ReadFile(path);
  auto fail = [&](const std::string& reason) {
    why = path + ": " + reason;
    return false;
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return fail("not a RIFF WAVE file");
  // Widened before the 8 bytes of tag and size are added, so the sum cannot wrap at 32 bits.
  const size_t counted = size_t(LittleEndian(bytes, 4, 4)) + 8;
  if (counted > bytes.size() || (end == WavEnd::Exact && counted != bytes.size()))
    return fail("the RIFF size is not the file's");
  audio = WavAudio{};
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= counted;) {
    const std::string tag = bytes.substr(at, 4);
    const size_t size = LittleEndian(bytes, at + 4, 4);
    const size_t body = at + 8;
    // The loop condition keeps body within counted, so the subtraction cannot go below zero.
    if (size > counted - body) return fail("chunk " + tag + " runs past the end");
    if (tag == "fmt ") {
      if (size < 16 || LittleEndian(bytes, body, 2) != 1) return fail("not PCM");
      audio.channels = int(LittleEndian(bytes, body + 2, 2));
      audio.rate = int(LittleEndian(bytes, body + 4, 4));
      audio.bits = int(LittleEndian(bytes, body + 14, 2));
      // 16-bit stereo has 2 * 16 / 8 = 4 bytes a frame.
      const uint32_t frameBytes = uint32_t(audio.channels * audio.bits / 8);
      if ((audio.bits != 8 && audio.bits != 16) || audio.channels < 1 ||
          LittleEndian(bytes, body + 12, 2) != frameBytes ||
          LittleEndian(bytes, body + 8, 4) != uint32_t(audio.rate) * frameBytes)
        return fail("a format that does not add up");
      haveFormat = true;
    } else if (tag == "data") {
      if (!haveFormat) return fail("data before the format");
      const size_t sampleBytes = size_t(audio.bits / 8);
      if (size % (sampleBytes * audio.channels) != 0) return fail("a partial frame");
      for (size_t i = body; i < body + size; i += sampleBytes)
        audio.samples.push_back(audio.bits == 8 ? int(uint8_t(bytes[i]))
                                                : int(int16_t(LittleEndian(bytes, i, 2))));
      if (body + size != counted) return fail("bytes after the data");
      return true;
    }
    // Chunks start at even offsets, so an odd size is followed by a padding byte.
    at = body + size + (size & 1);
  }
  return fail("no data chunk");
}

}  // namespace testing_support

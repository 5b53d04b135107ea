/*
 * Builds PCM WAV headers and writes audio behind them. WavStream rewrites the header after each
 * append so that its sizes match the data, and WriteWav is one Create, Append and Close on such a
 * stream. A failed Create or Append closes the file, and Append then answers false until another
 * Create succeeds.
 */
#include "platform/host/wav_writer.h"

namespace platform::host {
namespace {

// Shifts give the same bytes on any machine: 44100 in four bytes is 44 AC 00 00 in hex.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> WavHeader(const AudioFormat& format, uint32_t dataBytes) {
  // One sample for each channel: 16-bit stereo gives 2 * 2 = 4 bytes, or 176400 a second at 44100
  // Hz.
  const uint32_t frameBytes = static_cast<uint32_t>(format.channels * (format.bits / 8));
  std::vector<uint8_t> header;
  header.reserve(44);
  PutTag(header, "RIFF");
  // Counts what follows this field: the 44 header bytes less the first 8, plus the audio.
  PutLittleEndian(header, 36 + dataBytes, 4);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  PutLittleEndian(header, 16, 4);
  PutLittleEndian(header, 1, 2);  // PCM
  PutLittleEndian(header, static_cast<uint32_t>(format.channels), 2);
  PutLittleEndian(header, static_cast<uint32_t>(format.rate), 4);
  PutLittleEndian(header, static_cast<uint32_t>(format.rate) * frameBytes, 4);
  PutLittleEndian(header, frameBytes, 2);
  PutLittleEndian(header, static_cast<uint32_t>(format.bits), 2);
  PutTag(header, "data");
  PutLittleEndian(header, dataBytes, 4);
  return header;
}

bool WriteWav(const std::string& path, const AudioFormat& format,
              const std::vector<uint8_t>& data) {
  WavStream stream;
  if (!stream.Create(path, format)) return false;
  const bool written = stream.Append(data.data(), data.size());
  stream.Close();
  return written;
}

bool WavStream::Create(const std::string& path, const AudioFormat& format) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  format_ = format;
  dataBytes_ = 0;
  if (WriteHeader()) return true;
  Close();
  return false;
}

bool WavStream::Reformat(const AudioFormat& format) {
  // Audio already written would be misread under another format.
  if (!file_ || dataBytes_ != 0) return false;
  format_ = format;
  return WriteHeader();
}

bool WavStream::Append(const uint8_t* bytes, size_t count) {
  if (!file_) return false;
  if (count == 0) return true;
  // Subtracting from the limit cannot wrap, as dataBytes_ never exceeds it; adding count first
  // could.
  const bool fits = count <= kWavMostDataBytes - dataBytes_;
  if (!fits || std::fwrite(bytes, 1, count, file_) != count) {
    Close();
    return false;
  }
  dataBytes_ += static_cast<uint32_t>(count);
  // WriteHeader leaves the position at byte 44, so without this seek the next append would
  // overwrite the first samples.
  if (WriteHeader() && std::fseek(file_, 0, SEEK_END) == 0) return true;
  Close();
  return false;
}

// May be called repeatedly; dataBytes_ stays, so DataBytes still answers afterwards.
void WavStream::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

// The header at the start of the file, and everything before it on disk.
bool WavStream::WriteHeader() {
  // The file must be open. The header keeps its 44 bytes, so rewriting it never touches the audio.
  const std::vector<uint8_t> header = WavHeader(format_, dataBytes_);
  return std::fseek(file_, 0, SEEK_SET) == 0 &&
         std::fwrite(header.data(), 1, header.size(), file_) == header.size() &&
         std::fflush(file_) == 0;
}

}  // namespace platform::host

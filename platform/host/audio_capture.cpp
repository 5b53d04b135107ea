#include "platform/host/audio_capture.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/host/audio_ring.h"
#include "platform/host/wav_writer.h"

namespace platform::host {
namespace {

// The ring holds this long of audio: the main thread may be kept from
// polling for as long before anything is lost.
constexpr int kRingSeconds = 4;

struct Capture {
  std::atomic<bool> active{false};  // a file or the memory takes the audio
  bool formatTaken = false;         // a device was opened
  AudioFormat format;
  AudioRing ring;
  std::vector<uint8_t> staging;  // what one drain takes out of the ring
  std::string filePath;
  WavStream file;
  bool keepHeard = false;
  std::vector<uint8_t> heard;
  bool lossReported = false;
};

Capture capture;

bool SameFormat(const AudioFormat& a, const AudioFormat& b) {
  return a.rate == b.rate && a.channels == b.channels && a.bits == b.bits;
}

void Keep(const uint8_t* bytes, size_t count) {
  if (capture.keepHeard) capture.heard.insert(capture.heard.end(), bytes, bytes + count);
  if (capture.file.IsOpen() && !capture.file.Append(bytes, count))
    std::fprintf(stderr,
                 "taviron4: cannot write %s any more; the audio is not recorded from here\n",
                 capture.filePath.c_str());
}

// Audio the ring had no room for stays in the recording as silence, so
// that it keeps the length of what was played.
void KeepSilence(size_t count) {
  if (!capture.lossReported)
    std::fprintf(stderr, "taviron4: the audio capture fell behind; %zu bytes recorded as silence\n",
                 count);
  capture.lossReported = true;
  std::fill(capture.staging.begin(), capture.staging.end(), capture.format.bits == 8 ? 0x80 : 0);
  while (count > 0) {
    const size_t part = std::min(count, capture.staging.size());
    Keep(capture.staging.data(), part);
    count -= part;
  }
}

}  // namespace

bool StartAudioFile(const std::string& path) {
  capture.filePath = path;
  if (!capture.file.Create(path, capture.format)) {
    std::fprintf(stderr, "taviron4: --audio-out: cannot create %s (%s)\n", path.c_str(),
                 std::strerror(errno));
    return false;
  }
  capture.active = true;
  return true;
}

void KeepHeardAudio() {
  capture.keepHeard = true;
  capture.active = true;
}

void CaptureOpened(const AudioFormat& format) {
  if (!capture.active) return;
  const bool captured = !capture.heard.empty() || capture.file.DataBytes() > 0;
  if (capture.formatTaken && captured && !SameFormat(format, capture.format)) {
    std::fprintf(stderr,
                 "taviron4: the audio device opened again in another format; the audio capture "
                 "ends with the first\n");
    capture.active = false;
    return;
  }
  capture.format = format;
  capture.formatTaken = true;
  if (capture.file.IsOpen() && capture.file.DataBytes() == 0) capture.file.Reformat(format);
  const size_t frameBytes = static_cast<size_t>(format.channels * (format.bits / 8));
  capture.ring.Reserve(static_cast<size_t>(format.rate) * frameBytes * kRingSeconds);
  capture.staging.resize(capture.ring.Capacity());
}

void CaptureBlock(const uint8_t* bytes, size_t count) {
  if (capture.active.load(std::memory_order_relaxed)) capture.ring.Put(bytes, count);
}

void DrainAudioCapture() {
  if (!capture.active) return;
  while (const size_t count = capture.ring.Take(capture.staging.data(), capture.staging.size()))
    Keep(capture.staging.data(), count);
  if (const size_t dropped = capture.ring.TakeDropped()) KeepSilence(dropped);
}

bool WriteHeardAudio(const std::string& path) {
  DrainAudioCapture();
  return WriteWav(path, capture.format, capture.heard);
}

void FinishAudioCapture() {
  DrainAudioCapture();
  capture.file.Close();
}

}  // namespace platform::host

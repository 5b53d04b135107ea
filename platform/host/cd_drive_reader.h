// Reads a play's sectors ahead on a thread of its own, so that a slow
// drive never holds up the screen or the audio thread: the reader keeps a
// few hundred milliseconds in a ring, and the audio thread takes them from
// there without waiting (an empty ring is silence). The reader has a
// libcdio source of its own, opened on the same drive or image.
//
// Each play has a generation number that goes with every sector through
// the ring, so a sector read for an earlier play is never heard in a later
// one; the main thread hands over a play without waiting for the reader.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/host/audio_ring.h"
#include "platform/host/cd_drive_stream.h"

namespace platform::host {

class CdSectorReader : public CdSectorFeed {
 public:
  ~CdSectorReader() { Quit(); }

  // Main thread, while the stream is detached: the reader reads count
  // sectors from lsn of path from now on; the thread starts the first time.
  void Start(const std::string& path, int32_t lsn, int32_t count);
  // Main thread: the reader stops reading.
  void Halt();
  // Main thread: the thread ends; a later Start begins it again.
  void Quit();

  Next TakeSector(uint8_t* out) override;

 private:
  struct Play {
    uint32_t generation = 0;
    std::string path;
    int32_t lsn = 0, count = 0;
  };
  void Run();
  void ReadPlay(const Play& play);
  bool StillWanted(const Play& play) const;

  std::mutex mutex_;
  std::condition_variable wake_;
  Play play_;          // under mutex_
  bool quit_ = false;  // under mutex_
  std::thread thread_;
  // The play the reader should be reading; it looks between sectors.
  std::atomic<uint32_t> generation_{0};
  // A play whose next sector could not be read.
  std::atomic<uint32_t> failedGeneration_{0};
  AudioRing ring_;
  // Audio thread: the play it takes sectors of (set while detached), and
  // where it takes each record.
  uint32_t takeGeneration_ = 0;
  uint8_t record_[4 + kCdSectorBytes] = {};
};

}  // namespace platform::host

// A play of the CD as an audio source: sectors one after another, 44100 Hz
// stereo 16-bit, resampled to the device's rate (linear between frames;
// at 44100 Hz every frame comes out as it is). The mixer calls Render on
// the audio thread; Start only runs while the source is detached.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/host/cd_drive_source.h"

namespace platform::host {

// Where a play's sectors come from: read there and then (headless runs) or
// taken from what a reader thread read ahead. Called on the audio thread.
class CdSectorFeed {
 public:
  enum class Next { Sector, NotYet, Failed };
  virtual ~CdSectorFeed() = default;
  // The play's next sector into out (kCdSectorBytes); NotYet when it is
  // not read yet, Failed when it cannot be read.
  virtual Next TakeSector(uint8_t* out) = 0;
};

// Reads each sector from the source as the play reaches it.
class CdDirectFeed : public CdSectorFeed {
 public:
  void Start(CdSource* source, int32_t lsn) {
    source_ = source;
    next_ = lsn;
  }
  Next TakeSector(uint8_t* out) override;

 private:
  CdSource* source_ = nullptr;
  int32_t next_ = 0;
};

class CdAudioStream {
 public:
  // A play of sectors sectors from feed, from its first frame.
  void Start(CdSectorFeed* feed, int64_t sectors);
  // The mixer's render function; context is the stream.
  static int Render(float* out, int frames, int rate, void* context);

  // Every frame of the play was rendered.
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  // A sector could not be read: the play ends there.
  bool Failed() const { return failed_.load(std::memory_order_acquire); }

 private:
  int RenderFrames(float* out, int frames, int rate);
  bool FetchFrame();
  void DropFrame();

  CdSectorFeed* feed_ = nullptr;
  int64_t sectorsLeft_ = 0;
  uint8_t sector_[kCdSectorBytes] = {};
  int frameInSector_ = kCdFramesPerSector;
  bool ended_ = false;  // no frame of the play is left to fetch
  // The frames the output lies between, heldCount_ of them fetched: it is
  // phase_ / rate_ of the way from the first to the second. Each output
  // frame moves it on by kCdRate, so that the steps add up exactly.
  float held_[2][2] = {};
  int heldCount_ = 0;
  int64_t phase_ = 0;
  int rate_ = kCdRate;
  std::atomic<bool> finished_{false};
  std::atomic<bool> failed_{false};
};

}  // namespace platform::host

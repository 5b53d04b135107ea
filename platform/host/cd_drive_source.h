// What the CD drive reads from, through libcdio: a real drive or a disc
// image (cue/bin, cdrdao toc, nrg). Addresses here are logical sector
// numbers (LSN, 0 at the start of the first track); Red Book addresses
// count the 2-second lead-in before it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cd.h"

typedef struct _CdIo CdIo_t;

namespace platform::host {

constexpr int kCdSectorBytes = 2352;  // one CD-DA sector: 588 stereo 16-bit frames
constexpr int kCdFramesPerSector = 588;
constexpr int kCdRate = 44100;
constexpr int32_t kCdLeadInSectors = 150;
constexpr int kCdMaxTracks = 99;

// Red Book address of a sector, packed frame | second << 8 | minute << 16.
uint32_t PackRedBook(int32_t lsn);
// The sector a packed Red Book address names.
int32_t UnpackRedBook(uint32_t packed);

// The disc's table of contents, checked: tracks in order, each before the
// lead-out.
struct CdToc {
  uint8_t firstTrack = 0, lastTrack = 0;
  int32_t start[kCdMaxTracks + 1] = {};  // by track number
  uint8_t control[kCdMaxTracks + 1] = {};
  int32_t leadOut = 0;
};

// The first CD-ROM drive the host reports; empty when there is none.
std::string FirstCdDrive();
// A block device, not a file (an image).
bool IsCdDevice(const std::string& path);

// One open libcdio source; closes itself. Not shared between threads.
class CdSource {
 public:
  CdSource() = default;
  CdSource(const CdSource&) = delete;
  CdSource& operator=(const CdSource&) = delete;
  ~CdSource() { Close(); }

  // False, with why, when libcdio cannot open path.
  bool Open(const std::string& path, std::string& why);
  void Close();
  bool IsOpen() const { return cdio_ != nullptr; }

  // Reads and checks the table of contents; an image's last sector must be
  // there to read. False, with why, when there is no readable disc.
  bool ReadToc(CdToc& toc, std::string& why);
  // Up to count sectors from lsn into out (count * kCdSectorBytes bytes);
  // answers how many were read before one could not be.
  int ReadAudio(int32_t lsn, int count, uint8_t* out);
  // A drive's disc changed since the last ask (an image never changes).
  bool MediaChanged();

 private:
  CdIo_t* cdio_ = nullptr;
  bool device_ = false;
};

}  // namespace platform::host

/*
 * Wraps libcdio for one source at a time: Open decides between drive and image, ReadToc checks the
 * track layout, and ReadAudio delivers sectors. ReadToc needs a successful Open before it. Whether
 * the path was a block device is kept from Open, because the end check is for images and the
 * change check for drives. libcdio's log messages are caught per thread and become the reason
 * given on failure.
 */
#include "platform/host/cd_drive_source.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <sys/stat.h>

#include <vector>

namespace platform::host {
namespace {

constexpr int32_t kSectorsPerSecond = 75;
constexpr uint8_t kDataTrack = 0x40;
constexpr uint8_t kCopyPermitted = 0x20;
constexpr uint8_t kPreEmphasis = 0x10;

// What libcdio first complained of on this thread since the last
// request: the reason a disc could not be opened, on one line. Nothing of
// it reaches standard error.
thread_local std::string complaint;

void KeepComplaint(cdio_log_level_t level, const char message[]) {
  // Only the first warning or worse is kept until the next request clears it; later ones are
  // ignored.
  if (level < CDIO_LOG_WARN || !complaint.empty()) return;
  for (const char* at = message; *at; ++at) complaint += *at == '\n' ? ' ' : *at;
  while (!complaint.empty() && complaint.back() == ' ') complaint.pop_back();
}

void QuietLibcdio() {
  // A function-local static, so the handler is installed once even when two threads get here
  // together.
  static const bool installed = (cdio_log_set_handler(&KeepComplaint), true);
  (void)installed;
}

std::string Complaint(const char* fallback) {
  return complaint.empty() ? std::string(fallback) : complaint;
}

uint8_t ControlByte(CdIo_t* cdio, track_t track) {
  uint8_t control = cdio_get_track_format(cdio, track) == TRACK_FORMAT_AUDIO ? 0 : kDataTrack;
  if (cdio_get_track_copy_permit(cdio, track) == CDIO_TRACK_FLAG_TRUE) control |= kCopyPermitted;
  if (cdio_get_track_preemphasis(cdio, track) == CDIO_TRACK_FLAG_TRUE) control |= kPreEmphasis;
  return control;
}

}  // namespace

// Sector 10000 becomes 10150 frames with the lead-in, which is 2:15:25, packed as 0x020F19. lsn
// must be at least -150, or the unsigned cast wraps.
uint32_t PackRedBook(int32_t lsn) {
  const auto frames = uint32_t(lsn + kCdLeadInSectors);
  const uint32_t minute = frames / (60 * kSectorsPerSecond);
  const uint32_t second = frames / kSectorsPerSecond % 60;
  return frames % kSectorsPerSecond | second << 8 | minute << 16;
}

// Undoes PackRedBook: 25 + 75 * 15 + 4500 * 2 - 150 is 10000. The top byte is ignored and the
// fields are not range-checked.
int32_t UnpackRedBook(uint32_t packed) {
  const auto frame = int32_t(packed & 0xFF), second = int32_t(packed >> 8 & 0xFF),
             minute = int32_t(packed >> 16 & 0xFF);
  return frame + kSectorsPerSecond * second + 60 * kSectorsPerSecond * minute - kCdLeadInSectors;
}

std::string FirstCdDrive() {
  QuietLibcdio();
  char** drives = cdio_get_devices(DRIVER_DEVICE);
  // The name is copied before the list that owns it is freed.
  std::string first = drives && drives[0] ? drives[0] : "";
  if (drives) cdio_free_device_list(drives);
  return first;
}

bool IsCdDevice(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISBLK(info.st_mode);
}

bool CdSource::Open(const std::string& path, std::string& why) {
  QuietLibcdio();
  Close();
  complaint.clear();
  device_ = IsCdDevice(path);
  // An image's format is left to libcdio to find out; a block device is opened only as a drive.
  cdio_ = cdio_open(path.c_str(), device_ ? DRIVER_DEVICE : DRIVER_UNKNOWN);
  if (!cdio_) why = Complaint("not a disc image libcdio can read");
  return cdio_ != nullptr;
}

void CdSource::Close() {
  if (cdio_) cdio_destroy(cdio_);
  cdio_ = nullptr;
}

bool CdSource::ReadToc(CdToc& toc, std::string& why) {
  complaint.clear();
  toc = CdToc{};
  const track_t first = cdio_get_first_track_num(cdio_);
  const track_t last = cdio_get_last_track_num(cdio_);
  if (first == CDIO_INVALID_TRACK || last == CDIO_INVALID_TRACK || first < 1 || last < first ||
      last > kCdMaxTracks) {
    why = Complaint("no disc");
    return false;
  }
  toc.firstTrack = first;
  toc.lastTrack = last;
  toc.leadOut = cdio_get_track_lsn(cdio_, CDIO_CDROM_LEADOUT_TRACK);
  // Starting from -1 lets the first track begin at sector 0 while rejecting negative starts. After
  // a failure toc may be partly filled.
  int32_t previous = -1;
  for (int track = first; track <= last; ++track) {
    const lsn_t start = cdio_get_track_lsn(cdio_, track_t(track));
    if (start == CDIO_INVALID_LSN || start <= previous) {
      why = "track " + std::to_string(track) + " does not follow the track before";
      return false;
    }
    toc.start[track] = start;
    toc.control[track] = ControlByte(cdio_, track_t(track));
    previous = start;
  }
  if (toc.leadOut == CDIO_INVALID_LSN || toc.leadOut <= previous) {
    why = "the disc ends before its last track starts";
    return false;
  }
  std::vector<uint8_t> sector(kCdSectorBytes);
  // Reading the sector just before the lead-out shows up a cut-off image.
  if (!device_ && ReadAudio(toc.leadOut - 1, 1, sector.data()) != 1) {
    why = "the image ends before its lead-out";
    return false;
  }
  return true;
}

// A sector at a time: an image's reader checks only where a read starts,
// and answers success for sectors behind its end.
int CdSource::ReadAudio(int32_t lsn, int count, uint8_t* out) {
  int read = 0;
  while (read < count && cdio_ &&
         cdio_read_audio_sectors(cdio_, out + size_t(read) * kCdSectorBytes, lsn + read, 1) ==
             DRIVER_OP_SUCCESS)
    ++read;
  return read;
}

// Only the answer 1 counts as a change, so an error code from libcdio leaves the disc as it was.
bool CdSource::MediaChanged() { return device_ && cdio_ && cdio_get_media_changed(cdio_) == 1; }

}  // namespace platform::host

#include "platform/cd.h"

// No drive is opened yet: every request finds none.
namespace platform {

int CdDriveCount() { return 0; }
uint16_t CdReadDiscInfo(CdDiscInfo& info) {
  info = {};
  return kCdNotReady;
}
uint16_t CdReadTrackInfo(uint8_t, CdTrackInfo& info) {
  info = {};
  return kCdNotReady;
}
uint16_t CdPlayAudio(uint32_t, uint32_t) { return kCdNotReady; }
uint16_t CdStopAudio() { return kCdNotReady; }

}  // namespace platform

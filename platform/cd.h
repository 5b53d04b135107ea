// The CD-ROM drive: a real drive or a disc image (cue/bin, cdrdao toc,
// nrg) through libcdio, chosen with --cd PATH (else the first drive the
// host reports). The operations answer the status word a CD-ROM driver
// gives for a device request: kCdDone (256) done, kCdDoneBusy (768) done
// while audio plays, kCdNotReady (error bit with the not-ready code, above
// 30000) when there is no disc or it cannot be read. Audio is read
// digitally and played through the audio output as AudioSource::Cd, beside
// the music and not scaled by its volume.
#pragma once

#include <cstdint>

namespace platform {

constexpr uint16_t kCdDone = 0x0100;
constexpr uint16_t kCdDoneBusy = 0x0300;
constexpr uint16_t kCdNotReady = 0x8002;

// Red Book address packed as the driver gives it: frame in bits 0-7,
// second in 8-15, minute in 16-23.
struct CdDiscInfo {
  uint8_t lowTrack = 0, highTrack = 0;
  uint32_t leadOut = 0;
};
struct CdTrackInfo {
  uint32_t start = 0;   // Red Book, packed as above
  uint8_t control = 0;  // the track's control byte (0x40 set: data track)
};

// How many CD-ROM drives there are: 1 when a drive or an image is open, else 0.
int CdDriveCount();
// Disc information; a changed disc answers kCdNotReady once, then reads
// the new disc.
uint16_t CdReadDiscInfo(CdDiscInfo& info);
uint16_t CdReadTrackInfo(uint8_t track, CdTrackInfo& info);
// Plays `frames` sectors from the Red Book address start (packed); audio
// goes on in the background until it ends or CdStopAudio.
uint16_t CdPlayAudio(uint32_t start, uint32_t frames);
uint16_t CdStopAudio();

}  // namespace platform

// The audio-CD player of the first CD-ROM drive (platform/cd.h): reads the
// disc's table of contents, plays from a track to the end of the disc,
// stops, and notices a changed disc when it polls the drive: an error
// status followed by a ready one. Without a drive every operation does
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

constexpr int kMaxCdTracks = 99;

// One track of the table of contents; addresses are Red Book, packed
// (sound/red_book.h).
struct CdTrack {
  uint32_t start = 0;
  uint8_t control = 0;  // the track's control byte
  uint32_t end = 0;     // the next track's start, or the lead-out
  uint32_t length = 0;  // end - start
};

// What the CD player knows of the drive. Only sound/ writes it.
struct CdPlayerState {
  bool cdDrivePresent = false;  // at least one CD-ROM drive was found at start-up
  // The status word of the last request: 256 ready, 768 playing, above
  // 30000 not ready or no disc (CdStatusNotReady).
  uint16_t cdStatus = 0;
  uint8_t lowTrack = 0, highTrack = 0;
  uint32_t leadOut = 0;
  std::array<CdTrack, kMaxCdTracks + 1> tracks{};  // track t is entry t
  bool discWasAbsent = false;  // a poll saw the error status since the table was read
  bool newDiscSeen = false;    // the last poll read the table of a changed disc
  // Start a new audio CD by itself: the setting CD-ROM_AutoPlay.
  bool autoPlay = false;
};
const CdPlayerState& CdPlayer();

// The status word's error class: no disc, or the drive cannot read it.
constexpr bool CdStatusNotReady(uint16_t status) { return status > 30000; }

// Start-up: asks the driver for its drives.
void DetectCD();
// Start-up: reads the disc information and the track table; sets
// cdDrivePresent.
void InitCD();
// Start-up in external mode: the drive is not asked, none counts as present.
void SkipCD();
// At start-up and when the options change it: autoPlay from the setting
// CD-ROM_AutoPlay.
void TakeAutoPlaySetting();
// Reads the disc information (cdStatus, the track numbers). After an error
// status, a ready one reads the track table again, starts track 1 with
// autoPlay and sets newDiscSeen.
void PollCD();
// The input wait's poll: the clock restarts with each wait, and while a
// drive is present and CD-ROM_AutoPlay is on or the music and CD panel is
// open the drive is polled every 5 ticks.
void RestartCdPoll();
void PollCdWhenDue(bool panelOpen);
// Plays from track n to the end of the disc, stopping a track that plays;
// nothing without a drive or for a track the disc does not have. A data
// track is not played: a play asked for one does nothing, and one that
// reaches one ends there.
void PlayTrack(uint16_t n);
void StopCD();
// The drive's state in ten characters or more, for the music and CD panel.
std::string_view CDStatusText();

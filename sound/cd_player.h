// The audio-CD player of the first CD-ROM drive.
//
// No drive is ever found, and the operations do nothing.
#pragma once

#include <cstdint>

// What the CD player knows of the drive. Only sound/ writes it.
struct CdPlayerState {
  bool cdDrivePresent = false;  // at least one CD-ROM drive was found at start-up
  // Start a new audio CD by itself: the setting CD-ROM_AutoPlay, copied at
  // start-up.
  bool autoPlay = false;
};
const CdPlayerState& CdPlayer();

// Start-up: asks the CD-ROM driver for its drives.
void DetectCD();
// Start-up: reads the disc's table of contents; sets cdDrivePresent.
void InitCD();
// Start-up in external mode: the drive is not asked, none counts as present.
void SkipCD();
// Start-up: autoPlay from the setting CD-ROM_AutoPlay.
void TakeAutoPlaySetting();
// Reads the drive's state; notices a changed disc.
void PollCD();
// The input wait's poll (input/input_wait.h): the clock restarts with each
// wait, and while a drive is present and CD-ROM_AutoPlay is on the drive is
// polled every 5 ticks.
void RestartCdPoll();
void PollCdWhenDue();
// Plays from track n to the end of the disc.
void PlayTrack(uint16_t n);
void StopCD();

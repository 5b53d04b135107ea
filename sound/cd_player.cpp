/*
 * Keeps one shared record of the CD drive and its disc, and plays or stops audio tracks through
 * the platform's CD calls. DetectCD has to run before InitCD, which uses its drive count to decide
 * whether a drive is present. Later polls refresh the status and read the track table again when a
 * disc becomes ready after an error status. PollCD and PlayTrack can call each other.
 */
#include "sound/cd_player.h"

#include "input/timer_ticks.h"
#include "platform/cd.h"
#include "settings/settings_file.h"
#include "sound/red_book.h"

namespace {

constexpr uint32_t kCdPollTicks = 5;

CdPlayerState player;
int driveCount = 0;
uint32_t lastPoll = 0;

void ReadDiscInfo() {
  platform::CdDiscInfo info;
  player.cdStatus = platform::CdReadDiscInfo(info);
  player.lowTrack = info.lowTrack;
  player.highTrack = info.highTrack;
  player.leadOut = info.leadOut;
}

// The track numbers name a table the player can hold (a damaged disc may
// report others).
bool TrackNumbersUsable() {
  return player.lowTrack != 0 && player.lowTrack <= player.highTrack &&
         player.highTrack <= kMaxCdTracks;
}

void ReadTrackTable() {
  // Keeps the index within the table's 100 entries. With unusable numbers the old entries stay,
  // and OnDisc refuses every track.
  if (!TrackNumbersUsable()) return;
  for (int t = player.lowTrack; t <= player.highTrack; ++t) {
    platform::CdTrackInfo info;
    player.cdStatus = platform::CdReadTrackInfo(static_cast<uint8_t>(t), info);
    player.tracks[t].start = info.start;
    player.tracks[t].control = info.control;
  }
  // A second pass is needed because a track's end is the next track's start, which must have been
  // read first.
  for (int t = player.lowTrack; t <= player.highTrack; ++t) {
    CdTrack& track = player.tracks[t];
    track.end = t < player.highTrack ? player.tracks[t + 1].start : player.leadOut;
    track.length = RedBookAddress(RedBookFrames(track.end) - RedBookFrames(track.start));
  }
}

bool OnDisc(uint16_t n) {
  return TrackNumbersUsable() && n >= player.lowTrack && n <= player.highTrack;
}

// The control byte's data bit: the track holds data, which played as audio
// would be noise.
constexpr uint8_t kDataTrackBit = 0x40;
bool AudioTrack(int t) { return (player.tracks[t].control & kDataTrackBit) == 0; }

}  // namespace

const CdPlayerState& CdPlayer() { return player; }

void DetectCD() {
  player.cdStatus = 0;
  driveCount = platform::CdDriveCount();
  player.newDiscSeen = false;
}

void InitCD() {
  ReadDiscInfo();
  ReadTrackTable();
  player.discWasAbsent = false;
  player.cdDrivePresent = driveCount != 0;
}

void SkipCD() { player.cdDrivePresent = false; }

void TakeAutoPlaySetting() { player.autoPlay = CurrentSettings().CD_ROM_AutoPlay; }

void PollCD() {
  player.newDiscSeen = false;
  ReadDiscInfo();
  if (CdStatusNotReady(player.cdStatus)) player.discWasAbsent = true;
  if (player.cdStatus == platform::kCdDone && player.discWasAbsent) {
    ReadTrackTable();
    // Cleared before PlayTrack, which polls again: the inner poll then does not start track 1 a
    // second time. newDiscSeen is set after it because that poll clears the flag.
    player.discWasAbsent = false;
    if (player.autoPlay) PlayTrack(1);
    player.newDiscSeen = true;
  }
}

// At tick 100 this stores 99, so the first poll of a wait is due at tick 104; later ones come five
// ticks after the previous poll ended.
void RestartCdPoll() { lastPoll = TickCount() - 1; }

void PollCdWhenDue(bool panelOpen) {
  if (!player.cdDrivePresent || !(CurrentSettings().CD_ROM_AutoPlay || panelOpen)) return;
  if (TickCount() - lastPoll < kCdPollTicks) return;
  PollCD();
  lastPoll = TickCount();
}

void PlayTrack(uint16_t n) {
  if (!player.cdDrivePresent || !OnDisc(n) || !AudioTrack(n)) return;
  // Refreshes cdStatus, so the check below acts on what the drive is doing now.
  PollCD();
  if (player.cdStatus == platform::kCdDoneBusy) StopCD();
  // To the end of the disc, or of its audio when a data track follows.
  uint32_t frames = 0;
  for (int t = n; t <= player.highTrack && AudioTrack(t); ++t)
    frames += RedBookFrames(player.tracks[t].length);
  player.cdStatus = platform::CdPlayAudio(player.tracks[n].start, frames);
}

void StopCD() {
  if (player.cdDrivePresent) player.cdStatus = platform::CdStopAudio();
}

std::string_view CDStatusText() {
  if (!player.cdDrivePresent) return "Drive not Ready.";
  if (player.cdStatus == platform::kCdDone) return "Ready.    ";
  if (player.cdStatus == platform::kCdDoneBusy) return "Playing...";
  if (CdStatusNotReady(player.cdStatus)) return "Not Ready.";
  return "???       ";
}

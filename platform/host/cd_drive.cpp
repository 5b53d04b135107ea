// The CD-ROM driver's device requests over the chosen drive: the disc is
// read when a request first needs it and again after a change; a play
// runs as the audio output's CD source.
#include "platform/host/cd_drive.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio.h"
#include "platform/cd.h"
#include "platform/host/cd_drive_reader.h"
#include "platform/host/cd_drive_source.h"
#include "platform/host/cd_drive_stream.h"
#include "platform/options.h"

namespace platform::host {
namespace {

// What the drive holds and how far it was read.
struct DriveState {
  bool chosen = false;      // the drive was decided
  bool present = false;     // there is a drive, with or without a disc
  std::string path;         // what it holds; empty: no disc
  bool changed = false;     // a disc went in: the next disc information answers not ready
  bool unreadable = false;  // the image in it cannot be read; a drive is asked again
  CdToc toc;
  bool readFailed = false;  // a read error ended the last play
  bool playing = false;
};

DriveState drive;
CdSource source;  // open while the disc is read
CdAudioStream stream;
CdDirectFeed directFeed;
CdSectorReader reader;
std::string lastReport;

// Standard error hears of the drive and its disc whenever that changes.
void Report(const std::string& line) {
  if (line == lastReport) return;
  lastReport = line;
  std::fprintf(stderr, "taviron4: %s\n", line.c_str());
}

void StopPlay() {
  if (!drive.playing) return;
  DetachAudioSource(AudioSource::Cd);
  reader.Halt();
  drive.playing = false;
}

void CloseDisc() {
  StopPlay();
  source.Close();
}

void Choose(const std::string& path) {
  CloseDisc();
  drive = DriveState{};
  drive.chosen = true;
  if (path == "none") return;
  drive.path = path.empty() ? FirstCdDrive() : path;
  drive.present = !drive.path.empty();
  if (!drive.present) Report("no CD-ROM drive found (--cd PATH plays a disc image)");
}

// The disc in the drive, read when it is not yet: false when there is none
// that can be read.
bool DiscRead() {
  if (drive.path.empty() || drive.unreadable) return false;
  if (source.IsOpen()) return true;
  std::string why;
  if (!source.Open(drive.path, why) || !source.ReadToc(drive.toc, why)) {
    source.Close();
    drive.unreadable = !IsCdDevice(drive.path);
    Report("CD: " + drive.path + ": " + why);
    return false;
  }
  source.MediaChanged();  // the change that this reading saw
  Report("CD: " + drive.path + ", tracks " + std::to_string(drive.toc.firstTrack) + "-" +
         std::to_string(drive.toc.lastTrack));
  return true;
}

// Every request first takes in what happened since the last: the chosen
// drive, a drive's disc change, the end of a play.
void TakeInChanges() {
  if (!drive.chosen) Choose(ActiveOptions().cdPath);
  if (source.IsOpen() && source.MediaChanged()) {
    CloseDisc();
    drive.changed = true;
    drive.readFailed = false;
  }
  if (!drive.playing) return;
  if (stream.Failed()) {
    StopPlay();
    drive.readFailed = true;
    Report("CD: " + drive.path + ": a sector cannot be read; the play stopped");
  } else if (stream.Finished() || !AudioOutputOpen()) {
    StopPlay();
  }
}

// The disc can answer: one is in, read, and no change is waiting to be
// told.
bool DiscReady() { return drive.present && !drive.changed && DiscRead(); }

uint16_t DriveStatus() { return drive.playing ? kCdDoneBusy : kCdDone; }

bool AudioOutputReady() {
  if (!AudioOutputOpen() && !OpenAudioOutput(AudioFormat{})) {
    Report("CD: no audio output to play the disc through");
    return false;
  }
  SetAudioSourceGain(AudioSource::Cd, 1);
  return true;
}

void StartPlay(int32_t lsn, int32_t count) {
  if (ActiveOptions().headless) {
    // Read in step with the virtual clock: an image is read at once.
    directFeed.Start(&source, lsn);
    stream.Start(&directFeed, count);
  } else {
    reader.Start(drive.path, lsn, count);
    stream.Start(&reader, count);
  }
  AttachAudioSource(AudioSource::Cd, &CdAudioStream::Render, &stream);
  drive.playing = true;
}

}  // namespace

void ChooseCdDrive(const std::string& path) { Choose(path); }

void EjectCdDisc() {
  TakeInChanges();
  CloseDisc();
  drive.path.clear();
  drive.changed = drive.unreadable = drive.readFailed = false;
}

void InsertCdDisc(const std::string& path) {
  TakeInChanges();
  CloseDisc();
  drive.present = true;
  drive.path = path;
  drive.changed = true;
  drive.unreadable = drive.readFailed = false;
}

void CloseCdDrive() {
  CloseDisc();
  reader.Quit();
  drive.chosen = false;
}

}  // namespace platform::host

namespace platform {

using namespace host;

int CdDriveCount() {
  TakeInChanges();
  return drive.present ? 1 : 0;
}

uint16_t CdReadDiscInfo(CdDiscInfo& info) {
  info = {};
  TakeInChanges();
  if (drive.changed) {
    drive.changed = false;
    return kCdNotReady;
  }
  if (!DiscReady() || drive.readFailed) return kCdNotReady;
  info.lowTrack = drive.toc.firstTrack;
  info.highTrack = drive.toc.lastTrack;
  info.leadOut = PackRedBook(drive.toc.leadOut);
  return DriveStatus();
}

uint16_t CdReadTrackInfo(uint8_t track, CdTrackInfo& info) {
  info = {};
  TakeInChanges();
  if (!DiscReady() || drive.readFailed || track < drive.toc.firstTrack ||
      track > drive.toc.lastTrack)
    return kCdNotReady;
  info.start = PackRedBook(drive.toc.start[track]);
  info.control = drive.toc.control[track];
  return DriveStatus();
}

uint16_t CdPlayAudio(uint32_t start, uint32_t frames) {
  TakeInChanges();
  if (!DiscReady()) return kCdNotReady;
  const int32_t lsn = UnpackRedBook(start);
  if (lsn < drive.toc.start[drive.toc.firstTrack] || lsn >= drive.toc.leadOut) return kCdNotReady;
  StopPlay();
  drive.readFailed = false;
  const auto count = int32_t(std::min<int64_t>(frames, drive.toc.leadOut - lsn));
  if (count == 0) return kCdDone;
  if (!AudioOutputReady()) return kCdNotReady;
  StartPlay(lsn, count);
  return kCdDoneBusy;
}

uint16_t CdStopAudio() {
  TakeInChanges();
  if (!DiscReady()) return kCdNotReady;
  StopPlay();
  return kCdDone;
}

}  // namespace platform

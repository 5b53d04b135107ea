#include "sound/cd_player.h"

#include "input/timer_ticks.h"
#include "settings/settings_file.h"

namespace {
constexpr uint32_t kCdPollTicks = 5;
CdPlayerState player;
uint32_t lastPoll = 0;
}  // namespace

const CdPlayerState& CdPlayer() { return player; }

void RestartCdPoll() { lastPoll = TickCount() - 1; }

void PollCdWhenDue() {
  if (!player.cdDrivePresent || !CurrentSettings().CD_ROM_AutoPlay) return;
  if (TickCount() - lastPoll < kCdPollTicks) return;
  PollCD();
  lastPoll = TickCount();
}

void DetectCD() {}
void InitCD() { player.cdDrivePresent = false; }
void SkipCD() { player.cdDrivePresent = false; }
void TakeAutoPlaySetting() { player.autoPlay = CurrentSettings().CD_ROM_AutoPlay; }
void PollCD() {}
void PlayTrack(uint16_t) {}
void StopCD() {}

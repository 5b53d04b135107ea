#include "sound/cd_player.h"

#include "input/timer_ticks.h"
#include "settings/settings_file.h"

bool cdDrivePresent = false;
bool autoPlay = false;

namespace {
constexpr uint32_t kCdPollTicks = 5;
uint32_t lastPoll = 0;
}  // namespace

void RestartCdPoll() { lastPoll = TickCount() - 1; }

void PollCdWhenDue() {
  if (!cdDrivePresent || !settings.CD_ROM_AutoPlay) return;
  if (TickCount() - lastPoll < kCdPollTicks) return;
  PollCD();
  lastPoll = TickCount();
}

void DetectCD() {}
void InitCD() { cdDrivePresent = false; }
void PollCD() {}
void PlayTrack(uint16_t) {}
void StopCD() {}

#include "sound/cd_player.h"

bool cdDrivePresent = false;
bool autoPlay = false;

void DetectCD() {}
void InitCD() { cdDrivePresent = false; }
void PollCD() {}
void PlayTrack(uint16_t) {}
void StopCD() {}

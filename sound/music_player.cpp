#include "sound/music_player.h"

uint8_t currentModule = 0;

void PrepareMusic() {}
void PlayLoadedModule() {}
void ApplyMusicVolume() {}
void StopLoadedModule() {}
void FreeLoadedModule() {}
void CloseSoundLibrary() {}
void PlayModule(uint16_t) {}
void StopMusic() {}

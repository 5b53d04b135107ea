#include "sound/music_volume.h"

// No music player is built yet, so there is no volume to set.
void SetMusicMasterVolume(uint16_t) {}

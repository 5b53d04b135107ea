#include "sound/music_volume.h"

// No music plays (sound/music_player.h), so there is no volume to set.
void SetMusicMasterVolume(uint16_t) {}

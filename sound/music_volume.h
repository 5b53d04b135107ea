// The music's master volume, as the music player and the palette fades set
// it.
#pragma once

#include <cstdint>

// Sets the sound library's master volume (0-64; more acts as 64), followed
// by the sound-error check. Does nothing while music is off for the run
// (activeSoundDevice 4).
void SetMusicMasterVolume(uint16_t volume);

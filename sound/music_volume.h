// The music's master volume, as the palette fades lower it.
#pragma once

#include <cstdint>

// Sets the sound library's master volume (0-64; more acts as 64). Does
// nothing while no music plays.
void SetMusicMasterVolume(uint16_t volume);

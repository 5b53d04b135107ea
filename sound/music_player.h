// The background music: the modules taken into memory, the sound
// library started with the settings' card values, the module of
// Default_Music loaded and played once the first screen shows, and the
// switching among the modules or off. Nothing here calls the sound library
// while activeSoundDevice is 4 (no sound card).
#pragma once

#include <cstdint>

// currentModule: the module loaded in the sound library (1 ... 3); 0 for
// none. Default_Music follows every change, so the next SaveSettings
// records the reader's last choice.
uint8_t CurrentModule();

// Start-up, still in text mode: takes in the modules, starts the sound
// library and loads the module of Default_Music without playing it, with
// the start-up log's lines. Registers CloseMusic.
void PrepareMusic();
// Start-up, once the first screen is shown: plays the loaded module at the
// volume of Music_Volume, unless music is off for the run (activeSoundDevice
// 4) or the run shows an external text; then no module counts as loaded.
void StartMusic();
// Loads module Default_Music (1 ... 3) without playing it; 0, or a module
// the issue does not have, loads nothing.
void LoadDefaultModule();
// The master volume from Music_Volume (x 1.97, rounded: 1 gives 2, 32
// gives 63).
void ApplyMusicVolume();
// Lowers the master volume from that of Music_Volume by one each displayed
// frame down to 0: v + 1 frames, ending silent.
void FadeOutMusic();
// The run's release of the sound library: unless music is off for the run,
// the loaded module stopped and freed and the library closed, each call
// followed by the sound-error check.
void CloseMusic();

// Switches to module n (1, 2 or 3) with the busy pointer: the module that
// plays fades out and goes, then n plays from its start (also when it was
// the one playing). Nothing happens when the issue has no module n.
void PlayModule(uint16_t n);
// Fades out and ends the module that plays; currentModule and
// Default_Music become 0.
void StopMusic();

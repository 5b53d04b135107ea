// The background music: the modules extracted beside the program,
// the sound library started, the default module loaded, and switching
// among the modules or off.
//
// No player stands behind them: the operations do nothing and no module is
// ever loaded, so the reader stays silent.
#pragma once

#include <cstdint>

// currentModule: the module loaded in the sound library (1 ... 3); 0 for
// none.
uint8_t CurrentModule();

// Start-up, still in text mode: extracts the module files, starts the sound
// library and loads the module of Default_Music without playing it.
void PrepareMusic();
// Start-up, once the first screen is shown: plays the loaded module at the
// volume of Music_Volume, unless music is off for the run (activeSoundDevice
// 4) or the run shows an external text; then no module counts as loaded.
void StartMusic();
// Plays the loaded module from its start.
void PlayLoadedModule();
// The master volume from Music_Volume (x 1.97, rounded).
void ApplyMusicVolume();
// Shutdown: the loaded module stopped and freed, the sound library closed.
void StopLoadedModule();
void FreeLoadedModule();
void CloseSoundLibrary();
// The run's release of the sound library, which PrepareMusic registers:
// unless music is off for the run (activeSoundDevice 4), the loaded module
// stopped and freed and the library closed, each call followed by the
// sound-error check.
void CloseMusic();

// Switches to module n (1, 2 or 3) and plays it.
void PlayModule(uint16_t n);
// Switches the music off.
void StopMusic();

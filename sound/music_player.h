// The background music: the modules extracted beside the program,
// the sound library started, the default module loaded, and switching
// among the modules or off.
//
// Minimal for now: the operations keep their final signatures so that the
// start-up, the hotkeys and the shutdown can call them, and do nothing
// until the music player is built (no module is ever loaded).
#pragma once

#include <cstdint>

// The module loaded in the sound library (1 ... 3); 0 for none.
extern uint8_t currentModule;

// Start-up, still in text mode: extracts the module files, starts the sound
// library and loads the module of Default_Music without playing it.
void PrepareMusic();
// Plays the loaded module from its start.
void PlayLoadedModule();
// The master volume from Music_Volume (x 1.97, rounded).
void ApplyMusicVolume();
// Shutdown: the loaded module stopped and freed, the sound library closed.
void StopLoadedModule();
void FreeLoadedModule();
void CloseSoundLibrary();

// Switches to module n (1, 2 or 3) and plays it.
void PlayModule(uint16_t n);
// Switches the music off.
void StopMusic();

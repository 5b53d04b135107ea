// The global music and CD keys, carried out by the input wait on every
// screen.
#pragma once

#include <cstdint>

// After the key text is formed (scan is kNoKey when no key was read):
// - unless music is off for the run (activeSoundDevice 4), F9, F10, F11
//   play module 1, 2, 3 and F12 stops the music; so do the music panel's
//   PendingCommand 10 ... 13, which are then cleared;
// - Alt with "1" ... "9" plays CD track 1 ... 9 and with the 0 key track 10,
//   Ctrl with them tracks 11 ... 20, Alt+S stops the CD; such a key leaves
//   no key text.
void RunHotkeys(uint8_t scan);

// The music commands the music panel leaves in PendingCommand.
constexpr uint16_t kPlayModuleCommand = 9;  // + the module: 10, 11, 12
constexpr uint16_t kMusicOffCommand = 13;
// Carries out a music command (10 ... 13) unless music is off for the run;
// any other value does nothing.
void PerformMusicCommand(uint16_t command);

// The end of the run after the sound library reported an error: its error
// handler has switched to text mode and written the message already.
#pragma once

// After every call into the sound library: when soundErrorRaised is set,
// the sound-error exit; otherwise nothing.
void CheckSoundError();

// The keyboard handler taken back (when it was in place), the machine
// given back, the text cursor shown, the keyboard queue emptied; exit
// code 0.
[[noreturn]] void SoundErrorExit();

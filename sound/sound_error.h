// The end of the run after the sound library reported an error: its error
// handler has switched to text mode and written the message already.
#pragma once

// soundErrorRaised: set by the sound library's error handler, so that the
// next check ends the program; cleared at start-up.
void RaiseSoundError();
void ClearSoundError();

// After every call into the sound library: when soundErrorRaised is set,
// the sound-error exit; otherwise nothing.
void CheckSoundError();

// The machine given back (the keyboard handler too when it was in place),
// the text cursor shown; exit code 0.
[[noreturn]] void SoundErrorExit();

// Errors of the sound library: the message on the text screen, and the end
// of the run that follows it.
#pragma once

// soundErrorRaised: set by the sound library's error handler, so that the
// next check ends the program; cleared at start-up.
void RaiseSoundError();
void ClearSoundError();

// After every call into the sound library: when soundErrorRaised is set,
// the sound-error exit; otherwise nothing.
void CheckSoundError();

// The same with the call's error code: a code other than kSoundOk is
// reported first (ReportSoundError), so the check ends the run.
void CheckSoundResult(int error);

// The sound library's error handler: closes the library, raises
// soundErrorRaised, returns to text mode when the graphics mode is on and
// writes the message for the code on the text screen, from the cursor on.
void ReportSoundError(int error);

// The machine given back (the keyboard handler too when it was in place),
// the text cursor shown; exit code 0.
[[noreturn]] void SoundErrorExit();

// Giving the machine back on the way out: whatever the run has taken
// (buffers, tables, extended memory, the keyboard and timer handlers, the
// sound library, the video mode) is returned. The normal quit gives it back
// piece by piece in its own order (kernel/quit.h); every other exit takes
// it all back at once through GiveMachineBack.
#pragma once

// The conventional-memory buffers, the article-title table, the LabelTable
// and the ExtendedStore. Safe to repeat.
void ReleaseAll();

// Unless music is off for the run: stops and frees the loaded module, then
// closes the sound library. With checkErrors each of those calls is
// followed by the sound-error check.
void CloseMusic(bool checkErrors);

// When the program's keyboard handler is in place: the previous one back
// and 00h to the keyboard; then the BIOS queue emptied.
void RestoreKeyboard();

// Everything at once, for the exits that have told the reader already: the
// cursor images, ReleaseAll, the timer tick, the sound library, the
// keyboard, text mode and the text cursor. Safe to repeat.
void GiveMachineBack();

// Ends the run with a file error no other message reports: text mode, the
// error number on the console, the machine given back, exit code 0.
[[noreturn]] void IoErrorStop(int error);

// The one wait for the reader's next input that every screen calls: a key
// (with auto-repeat), a mouse motion or button, or an idle refresh. While
// it waits it keeps the colour cycle of the contents screen, the position
// bar and the CD poll going; on a key it forms LastKeyText and carries out
// the exit key and the global music and CD keys.
#pragma once

#include <cstdint>

// The modifier keys, kept by ReadScan from their make and break codes.
extern bool shiftDown;   // either Shift key
extern bool altDown;     // Alt, or AltGr (right Alt)
extern bool ctrlDown;    // either Ctrl key

// The last code ReadScan answered differs from the one before it.
extern bool keyChanged;
// Auto-repeat: 0 idle, 1 first press seen, 2 repeating.
extern uint8_t repeatState;
// The next WaitInput returns at once; set by the idle refresh and by the
// viewer's immediate find.
extern bool immediateRequest;
// The idle refresh asks the main loop to open the highlighted section; the
// main loop clears it.
extern bool autoOpenRequested;
// The key the last WaitInput read, kNoKey when it returned for another
// reason.
extern uint8_t keyScanCode;

// LastScanCode as the input wait reads it: a Shift, Alt or Ctrl code
// updates its flag and reads as kNoKey; the E0h prefix of the extended keys
// is passed over, so that the cursor block reads as the keypad. Sets
// keyChanged.
uint8_t ReadScan();

// Waits for the next input event; the key text is in LastKeyText (empty
// for a mouse event or an idle refresh) and the key in keyScanCode. The
// contents screen's main loop passes true to allow the idle refresh that
// opens sections by themselves. The exit key, and a closed window, end the
// program here through the normal quit.
void WaitInput(bool idleRefreshAllowed);

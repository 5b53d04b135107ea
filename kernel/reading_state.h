// The saved reading state. The reader does not offer it: saving shows the
// not-available notice, and "/LOAD" ends the start-up as a missing saved
// state does.
#pragma once

// Saving the reading state before the program ends; false when nothing was
// saved, so the reader goes on reading.
bool SaveReadingState();
// "/LOAD": the saved reading state. Sets restoringState and ends the
// program in text mode, as a missing saved state does.
[[noreturn]] void LoadReadingState();

// The saved reading state: in the article viewer, F2 or a right click on
// the exit button writes where the reader is into IssueName + ".sav" in
// the current directory; started with "/LOAD", the magazine reads it back
// and opens the saved article at the saved place.
#pragma once

#include "kernel/reading_state_file.h"

// Writes the current article, page and label, then shows in a message box
// how to resume. Answers whether it saved: the caller then quits; an
// IssueName that makes no safe file name is refused with a message box and
// nothing is written, and the reader goes on reading. A file error ends
// the program through the I/O error stop, leaving an older file as it was.
bool SaveReadingState();

// "/LOAD", at start-up in text mode with the LabelTable loaded: sets
// restoringState and answers the saved state. A label that is not one of
// the saved article's is dropped, so that article opens at its opening
// view, page 1. A file that cannot be read, or whose lines are not a saved
// state of this issue, ends the program with its message on the console.
ReadingState LoadReadingState();

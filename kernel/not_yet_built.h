// Stand-ins for the screens and operations that later issues build, so
// that the contents screen can call them where they belong. Each says that
// it is not available yet and returns with the bottom bar as its buttons'
// states say (no button left pressed); the issue that builds the real one
// removes its stand-in here.
#pragma once

// The music and CD panel.
void MusicCDPanel();
// The options screen.
void OptionsScreen();
// The issue-wide search.
void SearchIssue();
// Saving the current text (loaded by the caller).
void SaveArticle();
// The search in the article on screen.
void FindInArticle();
// Saving the reading state before the program ends; false when nothing was
// saved, so the reader goes on reading.
bool SaveReadingState();
// "/LOAD": the saved reading state. Sets restoringState and ends the
// program in text mode, as a missing saved state does.
[[noreturn]] void LoadReadingState();

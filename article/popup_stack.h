// Nested pop-ups: before a pop-up is drawn over another, the visible screen
// and the link table of the one below are kept, so that closing the upper
// one shows the lower one again. Only the full mode of the ExtendedStore
// has the room (blocks 19 to 22); in low-memory mode a pop-up opened from
// a pop-up replaces it.
#pragma once

constexpr int kPopupLevels = 4;

// Keeps the visible screen and the page's link and picture tables of the
// open pop-up as a new level; false (nothing kept) in low-memory mode or
// with every level used.
bool PushPopupLevel();
// Shows the newest level again (screen and tables), a pop-up still open,
// and drops it; false when no level is kept.
bool PopPopupLevel();
// Forgets every level (entering an article).
void ClearPopupLevels();

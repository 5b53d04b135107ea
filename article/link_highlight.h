// A chosen link lights up while it is followed: the pixels of every piece
// of its chain are recoloured, and put back afterwards.
#pragma once

// Entry `entry` (1-based) of the PageLinkTable and the pieces chained to it,
// highlighted (on) or back to their normal colours (off), on the visible
// page.
void HighlightLink(int entry, bool on);

// The music and CD panel of the contents screen and the article screen
// ("Z", button 2): it slides up from below the page with the music
// titles on the left, the entry that plays selected, and the CD's track
// buttons, stop button and drive status on the right. Enter on a title
// plays its module or, on the last one, switches the music off once the
// panel closes; Esc, "Z", button 2 and the right button close it without a
// change.
#pragma once

void MusicCDPanel();
// The input wait's last step of each pass: the drive polled when due and,
// while the panel is open, its status line kept current and the whole
// panel drawn again when a new disc was seen.
void KeepCdPanelCurrent();

// The options screen of the contents screen and the article screen ("O",
// button 4): a panel slides up from below the page with six check boxes
// (auto refresh, description save, picture save, double page turns, the
// page-turn effect, CD auto-play), the main font and the article save
// format, sliders for the music volume, the mouse speed and the background
// brightness, the boss-key folder and the save and close buttons. The
// sliders and the font act at once; the rest is taken when the panel
// closes. "M" or button 1 also writes the settings file; Esc, Enter, "O",
// button 2, button 4 of the bottom bar and the right button only close.
#pragma once

void OptionsScreen();

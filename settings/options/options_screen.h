// The options screen of the contents screen and the article screen. The
// reader does not offer it: it shows the not-available notice.
#pragma once

void OptionsScreen();

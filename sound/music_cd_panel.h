// The music and CD panel of the contents screen and the article screen.
// The reader does not offer it: it shows the not-available notice.
#pragma once

void MusicCDPanel();

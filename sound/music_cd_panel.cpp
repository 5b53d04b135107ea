#include "sound/music_cd_panel.h"

#include "ui/not_available.h"

void MusicCDPanel() { ShowNotAvailable(); }

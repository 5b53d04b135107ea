// Which of the program's screens is up. It decides which colours the
// palette loads and fades in, whether the shadow colours pulse, and what
// the head line shows; the screens set it as they take over and hand back.
#pragma once

#include <cstdint>

constexpr uint16_t kContentsScreen = 1;
constexpr uint16_t kArticleScreen = 2;
constexpr uint16_t kMusicPanelScreen = 3;

// The screenMode: the contents screen at start.
uint16_t ScreenMode();
void SetScreenMode(uint16_t mode);

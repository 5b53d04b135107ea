// The picture of a panel that slides up from below the page (the music
// and CD panel, the options), drawn at (0, 480) before the slide.
#pragma once

#include <cstdint>

constexpr uint16_t kPanelBackgroundTop = 480;

// Embedded picture `picture` at (0, 480) with the colour indexes it stores.
// It decodes through the work buffer, which may hold an article's text,
// and the image buffer: the work buffer's 64,000 bytes wait in block 1
// meanwhile, and the icons come back from block 12.
void DrawPanelBackground(uint16_t picture);

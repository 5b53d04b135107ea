// The screen frame around the contents and article screens: the frame
// picture with the masthead and head line (file 1), the side borders that
// double as page-turn strips (files 6 and 7) and the contents background
// (file 13, sixteen colours of its own).
#pragma once

#include "tools/make_artwork/canvas.h"

namespace art {

constexpr Rect kFrameArea{0, 0, 639, 479};
constexpr Rect kLeftBorderArea{0, 68, 7, 420};
constexpr Rect kRightBorderArea{632, 68, 639, 420};
constexpr Rect kBackgroundArea{8, 68, 631, 420};

void DrawFrame();
void DrawLeftBorder();
void DrawRightBorder();
// Pixels 0-15, to be shown through ContentsBackgroundPalette6().
void DrawContentsBackground();

}  // namespace art

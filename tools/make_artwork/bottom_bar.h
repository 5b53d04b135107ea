// The bottom bar (files 2, 3 and 4): the bar shown at (0, 422) with its ten
// buttons in one look, and the groove of the position bar.
#pragma once

#include "tools/make_artwork/button_art.h"

namespace art {

constexpr Rect kBottomBarArea{0, 422, 639, 479};

void DrawBottomBar(Look look);

}  // namespace art

// The sheet of interface images (file 11): the eighteen icons at the
// rectangles the reader cuts them from, colour 15 wherever an icon is to
// let the screen show through, and the small images of the contents
// screen and the position bar.
#pragma once

#include "tools/make_artwork/canvas.h"

namespace art {

// The area the reader clears when it does not use the sheet.
constexpr Rect kIconSheetArea{0, 0, 168, 209};
constexpr uint8_t kIconKey = reader::kDefaultDraw;   // colour 15

void DrawIconSheet();

}  // namespace art

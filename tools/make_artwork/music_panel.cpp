#include <cmath>

#include "tools/make_artwork/button_art.h"
#include "tools/make_artwork/panels.h"

namespace art {
namespace {

// A small compact disc under the stop button.
void DrawDisc(int cx, int cy) {
  for (int y = cy - 9; y <= cy + 9; ++y)
    for (int x = cx - 9; x <= cx + 9; ++x) {
      double d = std::hypot(x - cx, y - cy);
      if (d > 9.3) continue;
      uint8_t c = d > 8.4 ? Navy(0) : d < 2.0 ? reader::kOptionsFace : d < 3.2 ? kSteelLight
                  : ((x - cx) * (y - cy) > 0) ? kCyan : kTrackFace;
      Pixel(x, y, c);
    }
}

}  // namespace

void DrawMusicPanel() {
  const Rect panel = kMusicPanelArea;
  DrawPanelFace(panel, reader::kOptionsFace);
  // The music list: titles at x = 20, rows 20 pixels apart around y 535,
  // the highlight bar from x 20 to 349.
  DrawSunkenWell({6, 486, 352, 613}, Navy(1));
  DrawCaption(16, 593, "Zene");
  TextStyle hint{.colour = kMutedLabel};
  Text(64, 593, "F9 F10 F11: zen\x82k, F12: csend", hint);
  Fill({16, 589, 342, 589}, Navy(3));
  // The divider between the halves.
  Fill({355, 488, 355, 612}, Navy(0));
  Fill({356, 488, 356, 612}, Navy(7));
  // The CD half: sockets for the 21 track buttons (x = 32k + 332 on rows
  // 490, 522 and 554), the stop button, and the status display at y 594.
  DrawSunkenWell({360, 486, 634, 585}, Navy(2));
  for (int y : {490, 522, 554})
    for (int k = 1; k <= 7; ++k) {
      int x = 32 * k + 332;
      DrawSunkenWell({x - 1, y - 1, x + 25, y + 25}, Navy(1));
    }
  DrawButton({600, 498, 632, 564}, {&kStopGlyph, "Stop", false, 7}, Look::kNormal, Navy(2));
  DrawDisc(616, 575);
  DrawSunkenWell({360, 589, 634, 613}, reader::kBlack);
}

}  // namespace art

/*
 * Builds the shared look of the panels from plain fills, bevels and outlines laid over one
 * another. Where shapes overlap the later call wins, so the order inside each function matters.
 */
#include "tools/make_artwork/panels.h"

namespace art {

void DrawPanelFace(Rect r, uint8_t face) {
  Fill(r, face);
  // The edge that leads the slide: gold over a dark seam.
  Fill({r.x1, r.y1, r.x2, r.y1}, Gold(5));
  Fill({r.x1, r.y1 + 1, r.x2, r.y1 + 1}, Gold(2));
  Fill({r.x1, r.y1 + 2, r.x2, r.y1 + 2}, Navy(0));
  Fill({r.x1, r.y1 + 3, r.x2, r.y1 + 3}, Navy(7));
  // The side lines start at y1 + 2, leaving the two gold rows their full width.
  Fill({r.x1, r.y1 + 2, r.x1, r.y2}, Navy(0));
  Fill({r.x1 + 1, r.y1 + 3, r.x1 + 1, r.y2 - 1}, Navy(7));
  Fill({r.x2, r.y1 + 2, r.x2, r.y2}, Navy(0));
  Fill({r.x2 - 1, r.y1 + 3, r.x2 - 1, r.y2 - 1}, Navy(2));
  Fill({r.x1, r.y2, r.x2, r.y2}, Navy(0));
  Fill({r.x1 + 2, r.y2 - 1, r.x2 - 1, r.y2 - 1}, Navy(2));
}

void DrawSunkenWell(Rect r, uint8_t inside) {
  Fill(r, inside);
  Bevel(r, Navy(0), Navy(9));
  Bevel(r.Inset(1), Navy(1), inside);
}

void DrawEtchedFrame(Rect r) {
  Outline(r, Navy(0));
  Outline(r.Moved(1, 1), Navy(7));
  // Drawn again because the shifted light outline crosses the first one.
  Outline(r, Navy(0));
}

void DrawCaption(int x, int y, const char* text) {
  TextStyle style{.colour = Gold(6), .font = 3, .shadow = Navy(0)};
  Text(x, y, text, style);
}

}  // namespace art

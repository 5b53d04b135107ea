#include "tools/make_artwork/glyphs.h"
#include "tools/make_artwork/panels.h"

namespace art {

void DrawSearchPanel() {
  const Rect panel = kSearchPanelArea;
  DrawPanelFace(panel, reader::kSearchFace);
  DrawCaption(24, 485, "Keres\x82s az eg\x82sz sz\xA0mban");
  // The input line at (24, 502), 45 characters.
  DrawSunkenWell({21, 500, 394, 519}, Navy(1));
  // Separator, then the counters (407, 490 and 530, drawn by the reader)
  // around the progress bar of 15 squares at (407, 510).
  Fill({399, 487, 399, 546}, Navy(0));
  Fill({400, 487, 400, 546}, Navy(7));
  DrawSunkenWell({403, 508, 530, 527}, Navy(1));
  // The button of set 2 sits at (550, 496); an emblem beside it.
  kMagnifierGlyph.draw(619, 507, PanelInks());
}

void DrawFindPanel() {
  const Rect panel = kFindPanelArea;
  DrawPanelFace(panel, reader::kSearchFace);
  kMagnifierGlyph.draw(7, 491, PanelInks());
  // The input line at (28, 495), 45 characters.
  DrawSunkenWell({25, 493, 398, 512}, Navy(1));
  DrawCaption(405, 494, "Keres\x82s");
  // The buttons of set 3 follow at (475, 485) and (552, 485).
}

}  // namespace art

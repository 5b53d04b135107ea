// The pictograms on the buttons, each drawn with its top-left corner at
// (x, y) in the colours of an Inks set, so that one drawing serves the
// normal, pressed and disabled looks.
#pragma once

#include <cstdint>

namespace art {

struct Inks {
  uint8_t ink, light, gold, goldDark, red, cyan, cyanDark, green;
};
// The colours on a steel face, and one colour for everything (the
// engraved disabled look).
Inks FaceInks();
// The colours of an emblem on a navy panel.
Inks PanelInks();
Inks FlatInks(uint8_t colour);

struct Glyph {
  void (*draw)(int x, int y, const Inks& inks);
  int width, height;
};

extern const Glyph kPowerGlyph;      // quit
extern const Glyph kNoteGlyph;       // music
extern const Glyph kMagnifierGlyph;  // search
extern const Glyph kSlidersGlyph;    // options
extern const Glyph kDiskGlyph;       // save
extern const Glyph kPictureGlyph;    // picture view
extern const Glyph kLeftArrowGlyph;  // previous page
extern const Glyph kRightArrowGlyph; // next page
extern const Glyph kCrossGlyph;      // close
extern const Glyph kForwardGlyph;    // find the next match
extern const Glyph kStopGlyph;       // CD stop

}  // namespace art

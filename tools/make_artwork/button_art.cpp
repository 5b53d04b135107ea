/*
 * Paints push buttons in layers onto the canvas: the body first, then a glyph, a label or both
 * over it. DrawButton measures the label, picks one of the layouts and passes the same look to the
 * body, text style and glyph helpers, so that all parts of a button agree.
 */
#include "tools/make_artwork/button_art.h"

namespace art {

void DrawButtonBody(Rect r, Look look, uint8_t outside) {
  switch (look) {
    case Look::kNormal: {
      Outline(r, Navy(0));
      std::vector<uint8_t> face = {124, 123, 123, 122, 122, 121};
      VerticalBlend(r.Inset(2), face);
      Bevel(r.Inset(1), kBevelLight, kBevelDark);
      break;
    }
    case Look::kPressed: {
      // Sunk in, with a gold rim: the button that is being pressed.
      Outline(r, Gold(4));
      std::vector<uint8_t> face = {120, 121, 121, 122};
      VerticalBlend(r.Inset(2), face);
      Bevel(r.Inset(1), kBevelDark, 122);
      break;
    }
    case Look::kDisabled:
      Outline(r, Navy(0));
      Fill(r.Inset(2), kDisabledFace);
      Bevel(r.Inset(1), kDisabledLight, kDisabledDark);
      break;
  }
  // Comes last because it overwrites the outline's corner pixels with the surrounding colour.
  RoundCorners(r, outside);
}

TextStyle ButtonTextStyle(Look look) {
  TextStyle style;
  if (look == Look::kDisabled) {
    style.colour = kDisabledDark;
    style.shadow = kDisabledLight;
  } else {
    style.colour = kInk;
    style.shadow = look == Look::kPressed ? 123 : 109;
  }
  return style;
}

void DrawGlyph(const Glyph& glyph, int x, int y, Look look) {
  if (look == Look::kDisabled) {
    // The light copy goes down first, one pixel right and below, so the dark copy covers all but
    // its lower right edges.
    glyph.draw(x + 1, y + 1, FlatInks(kDisabledLight));
    glyph.draw(x, y, FlatInks(kDisabledDark));
  } else {
    glyph.draw(x, y, FaceInks());
  }
}

void DrawButton(Rect r, const ButtonArt& art, Look look, uint8_t outside) {
  DrawButtonBody(r, look, outside);
  int shift = look == Look::kPressed ? 1 : 0;
  // Only the contents move by a pixel when pressed; the body keeps its rectangle.
  Rect inner = r.Inset(2).Moved(shift, shift);
  int cx = (inner.x1 + inner.x2 + 1) / 2, cy = (inner.y1 + inner.y2 + 1) / 2;
  TextStyle style = ButtonTextStyle(look);
  style.spacing = art.spacing;
  int textWidth = TextWidth(art.label, style);
  // Capital letters fill glyph rows 2-11: a text at y is centred on y + 7.
  if (!art.glyph) {
    if (art.secondLine.empty()) {
      CentredText(cx, cy - 7, art.label, style);
    } else {
      CentredText(cx, cy - 15, art.label, style);
      CentredText(cx, cy - 1, art.secondLine, style);
    }
    return;
  }
  const Glyph& g = *art.glyph;
  if (art.label.empty()) {
    DrawGlyph(g, cx - g.width / 2, cy - g.height / 2, look);
  } else if (art.glyphBeside) {
    int total = g.width + 4 + textWidth;
    int left = cx - total / 2;
    DrawGlyph(g, left, cy - g.height / 2, look);
    Text(left + g.width + 4, cy - 7, art.label, style);
  } else {
    // Glyph, 3 free rows and 10 rows of capitals. The label is drawn at glyph height + 1 because
    // its capitals start 2 rows down, which makes the gap 3.
    int block = g.height + 3 + 10;
    int top = inner.y1 + (inner.Height() - block) / 2;
    DrawGlyph(g, cx - g.width / 2, top, look);
    CentredText(cx, top + g.height + 1, art.label, style);
  }
}

}  // namespace art

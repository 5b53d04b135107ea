/*
 * Draws the sheet of interface images by placing each one at a fixed rectangle. DrawIconSheet
 * first floods the sheet with the key colour, then calls one helper per kind of image, and the
 * dialog buttons come from a table that feeds DrawButton. Whatever a helper leaves unpainted, or
 * repaints in the key colour as with rounded corners, stays see-through. The rectangles are shared
 * knowledge with the reader, so an image can't be moved or resized here alone.
 */
#include "tools/make_artwork/icon_sheet.h"

#include <cmath>
#include <cstdlib>

#include "tools/make_artwork/button_art.h"

namespace art {
namespace {

// A sunken square for the check boxes.
void DrawCheckBox(Rect r, bool checked) {
  // Dark above and light below makes the square look sunken. The two rings take two pixels a side,
  // leaving a 14 x 14 well in an 18 x 18 box.
  Bevel(r, Navy(0), Navy(10));
  Bevel(r.Inset(1), Navy(1), Navy(7));
  std::vector<uint8_t> well = {Navy(1), Navy(2), Navy(3)};
  VerticalBlend(r.Inset(2), well);
  if (!checked) return;
  // A heavy tick from the lower left up to the top right.
  for (int i = 0; i <= 4; ++i) {
    Fill({r.x1 + 3 + i, r.y1 + 8 + i, r.x1 + 4 + i, r.y1 + 10 + i}, Gold(6));
  }
  // The long stroke starts beside the end of the short one and rises to x1 + 16, on the inner
  // bevel, so the tick has to be drawn after the bevels.
  for (int i = 0; i <= 7; ++i) {
    Fill({r.x1 + 8 + i, r.y1 + 11 - i, r.x1 + 9 + i, r.y1 + 13 - i}, Gold(6));
  }
  // Darker pixels along the lower edge of both strokes, painted over the gold.
  for (int i = 0; i <= 7; ++i) Pixel(r.x1 + 9 + i, r.y1 + 13 - i, Gold(3));
  for (int i = 0; i <= 4; ++i) Pixel(r.x1 + 3 + i, r.y1 + 10 + i, Gold(3));
}

// A sunken circle for the radio buttons, with a gold ball when chosen.
void DrawRadio(Rect r, bool chosen) {
  // An 18-pixel side has its middle between pixels 8 and 9, hence 8.5.
  double cx = r.x1 + 8.5, cy = r.y1 + 8.5;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) {
      double d = std::hypot(x - cx, y - cy);
      // Skipped pixels keep the key colour, so the square's corners stay see-through.
      if (d > 8.9) continue;
      bool upperLeft = (x - cx) + (y - cy) < 0;
      // From the outside in: a rim split along the diagonal into dark and light, a dark ring, then
      // the well.
      uint8_t c = d > 7.6 ? (upperLeft ? Navy(0) : Navy(10)) : d > 6.6 ? Navy(1) : Navy(3);
      if (chosen && d <= 4.4) {
        // The glint is measured from a point 1.5 pixels up and left of the centre, which makes the
        // disc look like a ball.
        double glint = std::hypot(x - (cx - 1.5), y - (cy - 1.5));
        c = glint < 1.4 ? Gold(7) : d > 3.4 ? Gold(3) : Gold(5);
      }
      Pixel(x, y, c);
    }
}

void DrawSliderKnob(Rect r) {
  const uint8_t rows[6] = {Gold(7), Gold(6), Gold(5), Gold(4), Gold(3), Gold(0)};
  for (int i = 0; i < 6; ++i) Fill({r.x1, r.y1 + i, r.x2, r.y1 + i}, rows[i]);
  Fill({r.x1, r.y1, r.x1, r.y2}, Gold(0));
  Fill({r.x2, r.y1, r.x2, r.y2}, Gold(0));
  // Three grip lines around the middle column, x1 + 15 of a knob 31 pixels wide.
  for (int x : {r.x1 + 12, r.x1 + 15, r.x1 + 18}) Fill({x, r.y1 + 1, x, r.y1 + 4}, Gold(1));
  // Corners come last, because the side lines above have just painted them.
  RoundCorners(r, kIconKey);
}

// A round badge with a letter: the two spare icons.
void DrawBadge(Rect r, uint8_t rim, uint8_t face, char letter) {
  double cx = (r.x1 + r.x2) / 2.0, cy = (r.y1 + r.y2) / 2.0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) {
      double d = std::hypot(x - cx, y - cy);
      if (d <= 7.4) Pixel(x, y, d > 6.3 ? rim : face);
    }
  TextStyle style{.colour = kBevelLight, .font = 3, .shadow = rim};
  // The zero ends the string, as the conversion to string_view looks for it to find the length.
  char text[2] = {letter, 0};
  CentredText(static_cast<int>(cx) + 1, r.y1, text, style);
}

void DrawTrackButton(Rect r) {
  Outline(r, Navy(0));
  Fill(r.Inset(1), kTrackFace);
  Bevel(r.Inset(1), kBevelLight, kBevelDark);
  Bevel(r.Inset(2), 124, 121);
  RoundCorners(r, kIconKey);
}

// The two ends of the position bar's thumb; the reader draws the rows in
// between in 136, 140, 143 and 141.
void DrawThumbEnd(Rect r, bool left) {
  const uint8_t body[4] = {reader::kBlueText, reader::kBlueLit, reader::kShadeLast, 141};
  for (int i = 0; i < 4; ++i) Fill({r.x1, r.y1 + i, r.x2, r.y1 + i}, body[i]);
  // The cap is three columns at the outer end: 73-75 for the left piece and 95-97 for the right.
  // The inner end keeps the plain rows so that it joins the middle of the thumb.
  int cap = left ? r.x1 : r.x2 - 2, edge = left ? r.x1 : r.x2;
  Fill({cap, r.y1, cap + 2, r.y2}, Gold(5));
  Fill({cap, r.y1, cap + 2, r.y1}, Gold(7));
  Fill({cap, r.y2, cap + 2, r.y2}, Gold(2));
  Pixel(edge, r.y1, reader::kBlack);
  Pixel(edge, r.y2, reader::kBlack);
}

void DrawPageArrow(Rect r, bool previous) {
  Outline(r, Navy(0));
  Fill(r.Inset(1), 123);
  Bevel(r.Inset(1), kBevelLight, 121);
  for (int i = 0; i <= 4; ++i) {
    // Columns run from the tip inwards and grow from 1 to 9 pixels high around row y1 + 6. The
    // last column and the tip are in ink.
    int x = previous ? r.x1 + 3 + i : r.x2 - 3 - i;
    Fill({x, r.y1 + 6 - i, x, r.y1 + 6 + i}, i == 4 ? kInk : Gold(2));
  }
  int tip = previous ? r.x1 + 3 : r.x2 - 3;
  Pixel(tip, r.y1 + 6, kInk);
}

void DrawBullet(Rect r) {
  Fill(r, Navy(1));
  // Both halves widen from 2 to 8 pixels towards the middle, giving a diamond that fills the 8 x 8
  // square. Its corners are navy, not see-through.
  for (int i = 0; i < 4; ++i) {
    Fill({r.x1 + 3 - i, r.y1 + i, r.x1 + 4 + i, r.y1 + i}, Gold(5));
    Fill({r.x1 + 3 - i, r.y2 - i, r.x1 + 4 + i, r.y2 - i}, Gold(3));
  }
}

// One row of the table below. The normal and pressed versions of a button have rectangles of equal
// size, so one can replace the other in place. Where a label has "\xA0" "bb" in two pieces, the
// split is needed: a hex escape takes every hex digit that follows, and b is one.
struct DialogButton {
  Rect rect;
  ButtonArt art;
  Look look;
};

// Icons 8-17: the dialogs' large buttons, named by the button sets as
// icon number minus 7.
const DialogButton kDialogButtons[] = {
    {{0, 19, 62, 57}, {&kCrossGlyph, "Bez\xA0r"}, Look::kPressed},          // 8: search, pressed
    {{69, 19, 131, 57}, {nullptr, "Ment\x82s", false, 8, "+ bez\xA0r"}, Look::kPressed},  // 9
    {{0, 62, 62, 100}, {&kCrossGlyph, "Bez\xA0r"}, Look::kNormal},         // 10: search
    {{68, 62, 130, 100}, {nullptr, "Ment\x82s", false, 8, "+ bez\xA0r"}, Look::kNormal},  // 11
    {{0, 104, 62, 142}, {&kCrossGlyph, "Bez\xA0r"}, Look::kNormal},        // 12: options close
    {{65, 104, 127, 142}, {&kCrossGlyph, "Bez\xA0r"}, Look::kPressed},     // 13
    {{0, 147, 60, 170}, {&kForwardGlyph, "Tov\xA0" "bb", true, 7}, Look::kNormal},  // 14: find next
    {{65, 147, 125, 170}, {&kCrossGlyph, "Bez\xA0r", true}, Look::kNormal},         // 15: find close
    {{0, 177, 60, 200}, {&kForwardGlyph, "Tov\xA0" "bb", true, 7}, Look::kPressed}, // 16
    {{65, 177, 125, 200}, {&kCrossGlyph, "Bez\xA0r", true}, Look::kPressed},        // 17
};

}  // namespace

void DrawIconSheet() {
  // This must come first, since it wipes the whole sheet and supplies the see-through background.
  Fill(kIconSheetArea, kIconKey);
  DrawCheckBox({0, 0, 17, 17}, false);
  DrawCheckBox({18, 0, 35, 17}, true);
  DrawRadio({36, 0, 53, 17}, false);
  DrawRadio({54, 0, 71, 17}, true);
  DrawSliderKnob({72, 0, 102, 5});
  // Icons 6 and 7 share column 118; both leave it to the key colour.
  DrawBadge({103, 0, 117, 15}, kDarkCyan, kCyan, 'i');
  DrawBadge({119, 0, 133, 15}, Gold(1), Gold(4), '?');
  for (const DialogButton& b : kDialogButtons) DrawButton(b.rect, b.art, b.look, kIconKey);
  DrawTrackButton({135, 153, 159, 177});
  DrawThumbEnd({73, 12, 82, 15}, true);
  DrawThumbEnd({88, 12, 97, 15}, false);
  DrawPageArrow({135, 0, 147, 12}, true);
  DrawPageArrow({153, 0, 165, 12}, false);
  DrawBullet({137, 22, 144, 29});
}

}  // namespace art

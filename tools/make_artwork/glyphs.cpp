/*
 * Draws the button pictograms and publishes each as a Glyph, a drawing function with its size.
 * Simple forms are Fill calls, irregular ones are Sprite rows, and the rest go through Shape,
 * which takes an inside test and a colour function in glyph coordinates. No drawing function names
 * a colour itself; they take them from the Inks passed in, so the three Inks functions at the end
 * decide the look. Pixels outside a form are left alone and show the button beneath.
 */
#include "tools/make_artwork/glyphs.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "tools/make_artwork/canvas.h"

namespace art {
namespace {

using Inside = std::function<bool(int, int)>;
using ColourAt = std::function<uint8_t(int, int)>;

// A shape given by its inside test: filled by colourAt, with a one-pixel
// outline in outline where the shape meets the outside.
void Shape(int x, int y, int width, int height, const Inside& inside, const ColourAt& colourAt,
           int outline) {
  // The box limits are checked first, so inside is never asked about coordinates beyond the box,
  // and everything beyond it counts as outside.
  auto in = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < width && j < height && inside(i, j);
  };
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      if (!in(i, j)) continue;
      // Only the four direct neighbours count, which keeps the outline thin at diagonal steps.
      bool edge = !in(i - 1, j) || !in(i + 1, j) || !in(i, j - 1) || !in(i, j + 1);
      // outline is an int so that -1 can mean no outline while every colour value stays usable.
      Pixel(x + i, y + j, edge && outline >= 0 ? static_cast<uint8_t>(outline) : colourAt(i, j));
    }
}

double Distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x1 - x2, y1 - y2);
}

void DrawPower(int x, int y, const Inks& k) {
  Shape(
      x, y, 13, 13,
      [](int i, int j) {
        // The ring lies between radii 4.2 and 6.3 and is left open above row 6, within two columns
        // of the middle, where the bar comes down.
        double d = Distance(i, j, 6, 6.5);
        bool ring = d >= 4.2 && d <= 6.3 && !(std::abs(i - 6) <= 2 && j < 6);
        bool bar = (i == 5 || i == 6 || i == 7) && j <= 6;
        return ring || bar;
      },
      [&](int, int) { return k.red; }, -1);
}

void DrawNote(int x, int y, const Inks& k) {
  // The last four rows are empty and change nothing, which is why the glyph's height is given as
  // 12.
  Sprite(x, y,
         {"......XXXXXXXX",
          ".....XXXXXXXXX",
          ".....XXX....XX",
          ".....XX.....XX",
          ".....XX.....XX",
          ".....XX.....XX",
          ".....XX.....XX",
          ".....XX.....XX",
          "..XXXXX..XXXXX",
          ".XXXXXX.XXXXXX",
          ".XXXXXX.XXXXXX",
          "..XXXX...XXXX.",
          "..............",
          "..............",
          "..............",
          ".............."},
         {{'X', k.ink}});
  // The glints replace ink pixels in the note heads, so they must follow the sprite.
  Pixel(x + 2, y + 9, k.light);
  Pixel(x + 9, y + 9, k.light);
}

void DrawMagnifier(int x, int y, const Inks& k) {
  Shape(
      x, y, 15, 15,
      [](int i, int j) {
        bool lens = Distance(i, j, 5.5, 5.5) <= 5.6;
        // Coordinates turned by 45 degrees: along runs down the diagonal and across is the
        // distance from it. Pixel (10, 11) gives 10.5 and about 0.7, so it is in the handle.
        double along = (i + j) / 2.0, across = std::abs(i - j) / 1.414;
        bool handle = along >= 9 && along <= 14 && across <= 1.6;
        return lens || handle;
      },
      [&](int i, int j) {
        // Beyond radius 4.2 lies the rim or the handle; the sum above 20 picks out the handle's
        // far part, so (10, 11) is dark gold.
        if (Distance(i, j, 5.5, 5.5) > 4.2) return (i + j) > 20 ? k.goldDark : k.ink;
        if (Distance(i, j, 4, 4) <= 1.6) return k.light;
        return j < 6 ? k.cyan : k.cyanDark;
      },
      k.ink);
}

void DrawSliders(int x, int y, const Inks& k) {
  const int knobRow[3] = {2, 7, 4};
  for (int s = 0; s < 3; ++s) {
    // Bars stand at columns 2, 7 and 12, and knobs reach two pixels to each side, filling columns
    // 0-14 without overlapping.
    int cx = x + 2 + 5 * s;
    Fill({cx, y, cx, y + 12}, k.ink);
    Fill({cx - 2, y + knobRow[s], cx + 2, y + knobRow[s] + 3}, k.ink);
    Fill({cx - 1, y + knobRow[s] + 1, cx + 1, y + knobRow[s] + 2}, k.gold);
  }
}

void DrawDisk(int x, int y, const Inks& k) {
  Sprite(x, y,
         {"XXXXXXXXXXXXX.",
          "XbbXwwwwwwXbbX",
          "XbbXwwwwXwXbbX",
          "XbbXwwwwXwXbbX",
          "XbbXwwwwwwXbbX",
          "XbbbXXXXXXbbbX",
          "XbbbbbbbbbbbbX",
          "XbwwwwwwwwwwbX",
          "XbwiiiiiiiiwbX",
          "XbwwwwwwwwwwbX",
          "XbwiiiiiiiwwbX",
          "XbwwwwwwwwwwbX",
          "XXXXXXXXXXXXXX"},
         {{'X', k.ink}, {'b', k.cyanDark}, {'w', k.light}, {'i', k.cyan}});
}

void DrawPicture(int x, int y, const Inks& k) {
  // Every pixel is inside, so Shape's outline becomes a frame around the box.
  Shape(
      x, y, 17, 13, [](int, int) { return true; },
      [&](int i, int j) {
        int ridge = j - 6 + std::abs(i - 6) / 2;
        int ridge2 = j - 8 + std::abs(i - 12) / 2;
        // Tested first, so the gold disc lies over the other colours.
        if (Distance(i, j, 12.5, 3.5) <= 1.9) return k.gold;
        if (ridge >= 0 && j >= 5) return k.green;
        if (ridge2 >= 0 && j >= 6) return k.cyanDark;
        return k.cyan;
      },
      k.ink);
}

void DrawArrow(int x, int y, const Inks& k, bool left) {
  Shape(
      x, y, 22, 21,
      [left](int i, int j) {
        // Mirroring the column lets one test serve both directions; u = 0 is the tip either way.
        // The shading depends on the row alone, so light falls from above on both arrows.
        int u = left ? i : 21 - i;
        bool head = u >= std::abs(j - 10) && u <= 11;
        bool shaft = u >= 11 && j >= 6 && j <= 14;
        return head || shaft;
      },
      [&](int, int j) { return j < 7 ? k.light : j < 13 ? k.gold : k.goldDark; }, k.ink);
}

void DrawLeftArrow(int x, int y, const Inks& k) { DrawArrow(x, y, k, true); }
void DrawRightArrow(int x, int y, const Inks& k) { DrawArrow(x, y, k, false); }

void DrawCross(int x, int y, const Inks& k) {
  Shape(
      x, y, 11, 11,
      [](int i, int j) { return std::abs(i - j) <= 1 || std::abs(i + j - 10) <= 1; },
      [&](int, int) { return k.red; }, -1);
}

void DrawForward(int x, int y, const Inks& k) {
  // Row j is 6 - |j - 5| pixels long, so the point is at the right end of row 5.
  Shape(
      x, y, 6, 11, [](int i, int j) { return i <= 5 - std::abs(j - 5); },
      [&](int, int) { return k.ink; }, -1);
}

void DrawStop(int x, int y, const Inks& k) {
  Fill({x, y, x + 11, y + 11}, k.ink);
  Fill({x + 1, y + 1, x + 10, y + 10}, k.red);
}

}  // namespace

// The values are positional and must follow the member order of Inks.
Inks FaceInks() {
  return {kInk, kBevelLight, Gold(5), Gold(2), kRed, kCyan, kDarkCyan, kGreen};
}

// Differs from FaceInks only in ink and gold, as the dark ink would be replaced by a gold outline.
Inks PanelInks() {
  return {Gold(4), kBevelLight, Gold(6), Gold(2), kRed, kCyan, kDarkCyan, kGreen};
}

// With one colour everywhere, inner detail vanishes and just the silhouette remains.
Inks FlatInks(uint8_t c) { return {c, c, c, c, c, c, c, c}; }

// A const at namespace scope is normally private to its source file; the extern declarations in
// the header are what make these visible elsewhere. Width and height are entered by hand and must
// follow any change to the drawing.
const Glyph kPowerGlyph{DrawPower, 13, 13};
const Glyph kNoteGlyph{DrawNote, 14, 12};
const Glyph kMagnifierGlyph{DrawMagnifier, 15, 15};
const Glyph kSlidersGlyph{DrawSliders, 15, 13};
const Glyph kDiskGlyph{DrawDisk, 14, 13};
const Glyph kPictureGlyph{DrawPicture, 17, 13};
const Glyph kLeftArrowGlyph{DrawLeftArrow, 22, 21};
const Glyph kRightArrowGlyph{DrawRightArrow, 22, 21};
const Glyph kCrossGlyph{DrawCross, 11, 11};
const Glyph kForwardGlyph{DrawForward, 6, 11};
const Glyph kStopGlyph{DrawStop, 12, 12};

}  // namespace art

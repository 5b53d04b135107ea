/*
 * Draws the screen frame in separate parts that together cover the 640 x 480 screen. DrawFrame
 * paints the masthead in rows 0-46, the head line in rows 47-67 and the ground below row 420, and
 * leaves rows 68-420 black. Those rows belong to the two 8-pixel borders and the 624-pixel
 * background between them, which have functions of their own. The background is computed pixel by
 * pixel and dithered to indices 0-15, while the other parts use the shared palette.
 */
#include "tools/make_artwork/frame_art.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The masthead's emblem: a diskette in gold line work.
void DrawDiskEmblem(int x, int y) {
  const int s = 32;
  Fill({x, y, x + s - 1, y + s - 1}, Gold(4));
  Fill({x + 1, y + 1, x + s - 2, y + s - 2}, Navy(3));
  // The cut corner.
  for (int i = 0; i < 5; ++i) {
    // Row i clears 5 - i pixels at the right end, and the gold pixel on the first of them forms
    // the diagonal edge. The corner is painted in a flat masthead blue, not made transparent.
    Fill({x + s - 5 + i, y + i, x + s - 1, y + i}, Navy(5));
    Pixel(x + s - 5 + i, y + i, Gold(4));
  }
  // Shutter with its window.
  Fill({x + 7, y + 1, x + 23, y + 11}, Gold(3));
  Bevel({x + 7, y + 1, x + 23, y + 11}, Gold(6), Gold(1));
  Fill({x + 17, y + 3, x + 20, y + 9}, Navy(2));
  // Label.
  Fill({x + 5, y + 16, x + s - 6, y + s - 2}, Gold(6));
  Bevel({x + 5, y + 16, x + s - 6, y + s - 2}, Gold(7), Gold(3));
  for (int row = y + 20; row < y + s - 3; row += 3) Fill({x + 8, row, x + s - 9, row}, Gold(3));
}

void DrawMasthead() {
  std::vector<uint8_t> sky = {Navy(8), Navy(7), Navy(6), Navy(5), Navy(4), Navy(3)};
  VerticalBlend({0, 0, 639, 46}, sky);
  // Fine pinstripes give the metal a grain.
  for (int y = 2; y < 46; y += 4)
    for (int x = 0; x < 640; ++x) Pixel(x, y, static_cast<uint8_t>(PixelAt(x, y) + 1));
  // The title comes after the pinstripes, because they raise the index of whatever pixel they find
  // and would shift the lettering's colours too.
  std::vector<uint8_t> gold = {Gold(7), Gold(6), Gold(6), Gold(5), Gold(4), Gold(3),
                               Gold(3), Gold(4), Gold(5), Gold(6)};
  ScaledTitle(14, 3, "TAVIRON", 1, 10, 2, gold, Navy(0), Navy(1));
  TextStyle subtitle{.colour = kLabel, .font = 0, .shadow = Navy(0)};
  Text(188, 24, "Elektronikus lemezmagazin", subtitle);
  Fill({188, 19, 395, 19}, Gold(3));
  DrawDiskEmblem(596, 7);
  TextStyle motto{.colour = kMutedLabel, .font = 2};
  Text(410, 24, "olvas\xA0s \x82s j\xA0t\x82k", motto);
}

void DrawHeadLine() {
  Fill({0, 47, 639, 47}, Gold(4));
  Fill({0, 48, 639, 48}, Gold(1));
  Fill({0, 49, 639, 67}, Navy(1));
  Fill({0, 49, 639, 49}, Navy(0));
  Fill({0, 67, 639, 67}, Navy(0));
  // Gold ornaments either side of the caption (140-460) and a label after
  // the page counter (480-520).
  TextStyle ornament{.colour = Gold(5)};
  // Characters are 8 wide, so this one ends at 127 and the other at 473, clear of the caption and
  // the counter.
  Text(120, 51, "\x04", ornament);
  Text(466, 51, "\x04", ornament);
  Fill({16, 58, 110, 58}, Gold(2));
  Fill({16, 59, 110, 59}, Navy(0));
  TextStyle label{.colour = kMutedLabel};
  Text(528, 51, "oldal", label);
  Fill({576, 58, 623, 58}, Gold(2));
  Fill({576, 59, 623, 59}, Navy(0));
}

void DrawBorder(int x, bool left) {
  // Columns from the screen edge inwards.
  const uint8_t columns[8] = {Navy(0), Navy(8), Navy(6), Navy(5), Navy(4), Navy(3), Gold(2), Navy(0)};
  for (int i = 0; i < 8; ++i) {
    // Counting from the outer edge on both sides makes the borders mirror images: i = 0 is column
    // 0 on the left and 639 on the right.
    int column = left ? x + i : x + 7 - i;
    Fill({column, 68, column, 420}, columns[i]);
  }
  // Page-turn marks: a triangle pointing off the page in the middle, dots
  // along the strip.
  int tip = left ? x + 2 : x + 5;
  int dir = left ? 1 : -1;
  // Row 244 is the middle of 68-420. The columns grow 1, 3, 5 and 7 pixels high away from the tip.
  for (int i = 0; i < 4; ++i) Fill({tip + dir * i, 244 - i, tip + dir * i, 244 + i}, Gold(5));
  for (int y = 100; y <= 390; y += 24)
    if (std::abs(y - 244) > 20) Pixel(left ? x + 3 : x + 4, y, Gold(2));
}

}  // namespace

void DrawFrame() {
  Fill(kFrameArea, reader::kBlack);
  DrawMasthead();
  DrawHeadLine();
  Fill({0, 421, 639, 421}, Navy(0));
  Fill({0, 422, 639, 479}, Navy(2));
}

void DrawLeftBorder() { DrawBorder(kLeftBorderArea.x1, true); }
void DrawRightBorder() { DrawBorder(kRightBorderArea.x1, false); }

void DrawContentsBackground() {
  const Rect area = kBackgroundArea;
  for (int v = 0; v < area.Height(); ++v)
    for (int u = 0; u < area.Width(); ++u) {
      // A glow rising from the bottom middle, the grooves of a disc around
      // it, and darker edges.
      double gx = u - 312.0, gy = v - 360.0;
      // The centre (312, 360) lies 8 rows below the area's last row, so only the upper part of the
      // disc shows.
      double r = std::hypot(gx, gy);
      double level = 0.16 + 0.42 * std::exp(-(r * r) / (2 * 210.0 * 210.0));
      // The fade is zero at both radii, so the grooves start and end without a visible rim. They
      // repeat every 13 pixels, with a brighter ring at every fourth.
      if (r > 70 && r < 430) {
        double fade = std::sin((r - 70) / 360.0 * 3.14159);
        level += 0.07 * fade * std::cos(r * 2 * 3.14159 / 13.0);
        if (std::fmod(r, 52.0) < 2.0) level += 0.10 * fade;
      }
      double du = u / 623.0 - 0.5, dv = v / 352.0 - 0.5;
      level -= 0.25 * (du * du + dv * dv);
      // A faint diagonal streak of light along u = 1.2 v + 120.
      level += 0.05 * std::exp(-std::pow((u - v * 1.2 - 120) / 60.0, 2));
      double scaled = std::clamp(level, 0.0, 1.0) * 15.0;
      int index = static_cast<int>(scaled);
      // Ordered dithering between two neighbouring levels: 0.5 scales to 7.5, and 0.5 * 16 = 8
      // exceeds eight of the sixteen thresholds, so half the pixels get 8 and half 7.
      if ((scaled - index) * 16 > kBayer[v & 3][u & 3] && index < 15) ++index;
      Pixel(area.x1 + u, area.y1 + v, static_cast<uint8_t>(index));
    }
}

}  // namespace art

// Article pictures of symbols and diagrams: the review's score badge, the
// bubble sort, the demo competition's podium, a network of eight players,
// a plasma effect and a loudspeaker with notes.
#include <cmath>
#include <string>
#include <utility>

#include "tools/make_pictures/article_picture.h"

namespace {

constexpr float kPi = 3.14159265f;

// Later fills cover earlier ones, so the ribbon ends come first and the rosette hides their upper
// parts.
IndexedPicture ScoreBadge() {
  const int w = 80, h = 64;
  Canvas c = ArticleCanvas(w, h);
  FillShape(c, Polygon({26, 36, 38, 40, 30, 63, 24, 56, 16, 60}), Hex(0x30, 0x50, 0xC0), 0, 0, w,
            h);
  FillShape(c, Polygon({54, 36, 42, 40, 50, 63, 56, 56, 64, 60}), Hex(0x30, 0x50, 0xC0), 0, 0, w,
            h);
  std::vector<float> rosette;
  // Thirty-two points make one full turn, and radii alternating between 28 and 25 give sixteen
  // teeth: point 0 is (68, 29), point 1 about (64.5, 33.9). An odd count would set two outer
  // points side by side at the join.
  for (int i = 0; i < 32; ++i) {
    float a = i * kPi / 16, r = i % 2 ? 25.0f : 28.0f;
    rosette.push_back(40 + r * std::cos(a));
    rosette.push_back(29 + r * std::sin(a));
  }
  FillShape(c, Polygon(rosette), Linear(0, 0, Hex(0xFF, 0xE0, 0x70), 0, 58, Hex(0xC0, 0x80, 0x20)),
            0, 0, w, h);
  FillShape(c, Ellipse(40, 29, 20, 20),
            Linear(0, 9, Hex(0xC0, 0x20, 0x20), 0, 49, Hex(0x70, 0x08, 0x10)), 0, 0, w, h);
  FillShape(c, Ring(40, 29, 18, 17), Hex(0xFF, 0xD8, 0x70), 0, 0, w, h);
  Text(c, HeavyFont(), 28, 17, 8, "92%", Hex(0xFF, 0xFF, 0xFF));
  Outline(c, Hex(0x20, 0x10, 0x04), 1);
  return FinishArticlePicture(c, 74, Dither::None);
}

// One pass of the bubble sort: the bars of the array, the neighbours being
// compared, and the largest one on its way to the end.
IndexedPicture BubbleSort() {
  const int w = 300, h = 108;
  Canvas c = ArticleCanvas(w, h);
  FillShape(c, RoundedBox(0, 0, w, h, 6),
            Linear(0, 0, Hex(0x24, 0x2C, 0x50), 0, h, Hex(0x10, 0x14, 0x2C)), 0, 0, w, h);
  // Values from 1 to 10 give bar tops from y 81.2 up to 20. At the compared index 9 stands before
  // 1, a pair in the wrong order.
  const int values[] = {3, 7, 2, 8, 5, 9, 1, 6, 4, 10};
  const int compared = 5;  // bars 5 and 6 are compared
  for (int i = 0; i < 10; ++i) {
    float x = 16 + i * 28, top = 88 - values[i] * 6.8f;
    Rgb from = Hex(0x60, 0xC8, 0xFF), to = Hex(0x20, 0x70, 0xC0);
    // The last bar is coloured after the compared pair, so it would turn green even with compared
    // at 8.
    if (i == compared || i == compared + 1) {
      from = Hex(0xFF, 0xD0, 0x60);
      to = Hex(0xD0, 0x70, 0x20);
    }
    if (i == 9) {
      from = Hex(0x80, 0xF0, 0x90);
      to = Hex(0x30, 0xA0, 0x40);
    }
    FillShape(c, Box(x + 2, top + 2, x + 22, 88), Hex(0x06, 0x08, 0x14), 0, 0, w, h, 0.6f);
    FillShape(c, Box(x, top, x + 20, 88), Linear(x, 0, from, x + 20, 0, to), 0, 0, w, h);
    std::string label = std::to_string(values[i]);
    // Taking off four pixels per digit centres the label under its bar: in the bar at x 268 the
    // label 10 starts at 270.
    Text(c, BodyFont(), int(x) + 10 - 4 * int(label.size()), 89, 8, label, Hex(0xC8, 0xD0, 0xE8));
  }
  // The swap arrow over the two compared bars.
  const float ax = 16 + compared * 28 + 10, bx = ax + 28;
  // From pi to two pi the sine is negative and y grows downwards, so the arc bulges up from y 20
  // to 12. Each piece starts at the angle where the one before ended, which leaves no gaps.
  for (int i = 0; i < 16; ++i) {
    float a0 = kPi + i * kPi / 16, a1 = a0 + kPi / 16;
    FillShape(c,
              Capsule((ax + bx) / 2 + 14 * std::cos(a0), 20 + 8 * std::sin(a0),
                      (ax + bx) / 2 + 14 * std::cos(a1), 20 + 8 * std::sin(a1), 1.2f),
              Hex(0xFF, 0xE0, 0x90), 0, 0, w, h);
  }
  FillShape(c, Polygon({bx + 1, 14, bx + 5, 22, bx - 4, 21}), Hex(0xFF, 0xE0, 0x90), 0, 0, w, h);
  Text(c, HeavyFont(), 10, 2, 8, "1. menet", Hex(0xF0, 0xE0, 0xA0));
  return FinishArticlePicture(c, 75, Dither::None);
}

IndexedPicture Podium() {
  const int w = 200, h = 108;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 100, 104, 96, 5);
  // The steps are in order of rank, not from left to right. They are 60 wide and meet at x 70 and
  // 130; a smaller top makes a taller step.
  const struct {
    float x, top;
    const char* place;
    Rgb cup;
  } steps[] = {{70, 58, "1", Hex(0xFF, 0xD0, 0x40)},
               {10, 72, "2", Hex(0xD8, 0xDC, 0xE8)},
               {130, 82, "3", Hex(0xD8, 0x90, 0x50)}};
  for (const auto& s : steps) {
    FillShape(c, Box(s.x, s.top, s.x + 60, 104),
              Linear(0, s.top, Hex(0x60, 0x68, 0x90), 0, 104, Hex(0x30, 0x34, 0x50)), 0, 0, w, h);
    FillShape(c, Box(s.x, s.top, s.x + 60, s.top + 3), Hex(0x90, 0x98, 0xC0), 0, 0, w, h);
    Text(c, HeavyFont(), int(s.x) + 26, int(s.top) + 6, 8, s.place, Hex(0xFF, 0xFF, 0xFF));
    // The cup on the step.
    float cx = s.x + 30, base = s.top;
    Paint metal = Linear(cx - 14, 0, Mix(s.cup, Hex(0xFF, 0xFF, 0xFF), 0.6f), cx + 14, 0,
                         Scale(s.cup, 0.55f));
    FillShape(c, Box(cx - 10, base - 5, cx + 10, base), metal, 0, 0, w, h);
    FillShape(c, Box(cx - 2.5f, base - 16, cx + 2.5f, base - 5), metal, 0, 0, w, h);
    // The box cuts the ellipse flat at the rim, 40 above the step, and ends it 15 above, one pixel
    // below the top of the stem, so the two join. On the first step the bowl runs from y 18 to 43.
    FillShape(
        c, Intersect(Ellipse(cx, base - 36, 14, 22), Box(cx - 15, base - 40, cx + 15, base - 15)),
        metal, 0, 0, w, h);
    FillShape(c, Ring(cx - 14, base - 30, 7, 4.5f), metal, 0, 0, w, h);
    FillShape(c, Ring(cx + 14, base - 30, 7, 4.5f), metal, 0, 0, w, h);
  }
  Outline(c, Hex(0x10, 0x10, 0x18), 1);
  return FinishArticlePicture(c, 81, Dither::None);
}

// Eight computers on one network cable.
IndexedPicture Network() {
  const int w = 256, h = 72;
  Canvas c = ArticleCanvas(w, h);
  FillShape(c, Box(14, 35, 242, 38), Hex(0xF0, 0xC0, 0x40), 0, 0, w, h);
  const Rgb screens[] = {Hex(0x40, 0x90, 0xE0), Hex(0x50, 0xC0, 0x60), Hex(0xE0, 0x60, 0x50),
                         Hex(0xE0, 0xB0, 0x40)};
  for (int i = 0; i < 8; ++i) {
    // The quotient picks the row and the remainder the column, with the lower row shifted by half
    // a column: computer 5 lands at (98, 44).
    float x = 8 + (i / 4) * 30 + (i % 4) * 60, y = i / 4 ? 44 : 2;
    // The upper row's lead runs down from the foot of the stand, the lower row's up from the top
    // of the case. Both end at y 36, inside the main cable, and min and max keep the box edges in
    // order either way.
    float cable = i / 4 ? y : y + 26;
    FillShape(c, Box(x + 13, std::min(cable, 36.0f), x + 15, std::max(cable, 36.0f)),
              Hex(0xF0, 0xC0, 0x40), 0, 0, w, h);
    FillShape(c, RoundedBox(x, y, x + 28, y + 22, 3),
              Linear(0, y, Hex(0xEC, 0xE4, 0xCC), 0, y + 22, Hex(0xB4, 0xAC, 0x94)), 0, 0, w, h);
    FillShape(c, RoundedBox(x + 3, y + 3, x + 25, y + 17, 2),
              Linear(0, y, Mix(screens[i % 4], Hex(0xFF, 0xFF, 0xFF), 0.3f), 0, y + 17,
                     Scale(screens[i % 4], 0.6f)),
              0, 0, w, h);
    FillShape(c, Box(x + 9, y + 22, x + 19, y + 26), Hex(0x9C, 0x94, 0x80), 0, 0, w, h);
  }
  Outline(c, Hex(0x14, 0x12, 0x0C), 1);
  return FinishArticlePicture(c, 84, Dither::None);
}

// The plasma of the assembly corner: three sine waves added up.
IndexedPicture Plasma() {
  const int w = 200, h = 108;
  Canvas c = MakeCanvas(w, h, Rgb{});
  // Four sines are summed, so v stays between -4 and 4. The last one depends on the distance from
  // (140, 40) and adds rings around that point.
  ForEachPixel(c, [](int x, int y, Rgb) {
    float v = std::sin(x / 16.0f) + std::sin(y / 11.0f) + std::sin((x + y) / 22.0f) +
              std::sin(std::hypot(x - 140.0f, y - 40.0f) / 12.0f);
    // Shifts of about a third of a turn keep the channels out of step, and halving the sine plus
    // 0.5 keeps them within 0 to 1. For v = 0 they are roughly 0.50, 0.93 and 0.06.
    return Rgb{0.5f + 0.5f * std::sin(v * 1.6f), 0.5f + 0.5f * std::sin(v * 1.6f + 2.1f),
               0.5f + 0.5f * std::sin(v * 1.6f + 4.2f)};
  });
  Shape rim = Minus(Box(0, 0, w, h), Box(1, 1, w - 1.0f, h - 1.0f));
  FillShape(c, rim, Hex(0x10, 0x10, 0x18), 0, 0, w, h);
  return FinishArticlePicture(c, 85, Dither::Ordered, 0.08f);
}

// The point x, y is the centre of the first head and the offsets grow with size. A pair needs five
// sizes of room above y: at y 50 with size 6 it reaches up to y 20.
void Note(Canvas& c, float x, float y, float size, Rgb colour, bool pair) {
  FillShape(c, Ellipse(x, y, size, size * 0.72f), colour, 0, 0, c.width, c.height);
  FillShape(c, Box(x + size - 1.5f, y - size * 4, x + size, y), colour, 0, 0, c.width, c.height);
  if (pair) {
    float x2 = x + size * 3.2f;
    FillShape(c, Ellipse(x2, y - size, size, size * 0.72f), colour, 0, 0, c.width, c.height);
    FillShape(c, Box(x2 + size - 1.5f, y - size * 5, x2 + size, y - size), colour, 0, 0, c.width,
              c.height);
    FillShape(c,
              Polygon({x + size - 1.5f, y - size * 4, x2 + size, y - size * 5, x2 + size,
                       y - size * 4, x + size - 1.5f, y - size * 3}),
              colour, 0, 0, c.width, c.height);
  } else {
    FillShape(c, Capsule(x + size, y - size * 4, x + size * 2.4f, y - size * 2.6f, 1.2f), colour, 0,
              0, c.width, c.height);
  }
}

// The coordinates are for a 180 by 120 drawing. The last step shrinks it to nine tenths, after the
// outline, so the outline shrinks as well.
IndexedPicture Loudspeaker() {
  const int w = 180, h = 120;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 50, 114, 44, 5);
  FillShape(c, RoundedBox(10, 6, 90, 112, 5),
            Linear(0, 0, Hex(0x6C, 0x50, 0x38), 90, 0, Hex(0x38, 0x28, 0x1C)), 0, 0, w, h);
  for (auto [cy, r] : {std::pair{34.0f, 18.0f}, std::pair{80.0f, 27.0f}}) {
    FillShape(c, Ellipse(50, cy, r, r), Hex(0x18, 0x18, 0x1C), 0, 0, w, h);
    FillShape(c, Ellipse(50, cy, r - 3, r - 3),
              Sphere(50, cy, r, Hex(0x20, 0x20, 0x24), Hex(0x70, 0x70, 0x78)), 0, 0, w, h);
    FillShape(c, Ellipse(50, cy, r * 0.3f, r * 0.3f), Hex(0x98, 0x98, 0xA0), 0, 0, w, h);
  }
  // The box keeps the right halves of the rings and trims the largest, of radius 48, to y 20 to
  // 100. The strength falls from 0.8 to 0.4 outwards.
  for (int i = 0; i < 3; ++i)
    FillShape(c, Intersect(Ring(92, 60, 24.0f + i * 12, 21.5f + i * 12), Box(92, 20, 150, 100)),
              Hex(0x80, 0xD0, 0xFF), 0, 0, w, h, 0.8f - i * 0.2f);
  Note(c, 128, 50, 6, Hex(0xFF, 0xD0, 0x50), true);
  Note(c, 156, 84, 5, Hex(0xFF, 0x80, 0xB0), false);
  Note(c, 150, 28, 4, Hex(0x90, 0xF0, 0x90), false);
  Outline(c, Hex(0x0C, 0x0A, 0x08), 1.5f);
  return FinishArticlePicture(Resample(c, 162, 108), 86, Dither::None);
}

}  // namespace

std::vector<IndexedPicture> MakeChartPictures() {
  return {ScoreBadge(), BubbleSort(), Podium(), Network(), Plasma(), Loudspeaker()};
}

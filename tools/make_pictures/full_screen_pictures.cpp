// The full-screen pictures shown with their own palette: the role-playing
// game's screen (90) and the editors' group photo (91, 320 x 200) for
// picture links, and the autumn postcard (92) of the picture-only article.
#include <cmath>

#include "tools/make_pictures/article_picture.h"
#include "tools/make_pictures/bitmap_text.h"
#include "tools/make_pictures/lettering.h"
#include "tools/make_pictures/noise.h"
#include "tools/make_pictures/picture_families.h"

namespace {

// Entry 0 is kept for black, so Quantise picks 255 colours of its own from 256, or 127 from 128.
// Diffusion passes on 70 per cent of each pixel's error.
QuantiseOptions OwnPalette(int colours = 256) {
  QuantiseOptions options;
  options.colours = colours;
  options.blackFirst = true;
  options.dither = Dither::Diffused;
  options.ditherStrength = 0.7f;
  return options;
}

// A mask painted as lettering: a soft glow, a dark rim, then the fill.
void PaintLetters(Canvas& canvas, const Mask& letters, const Paint& fill, Rgb glow, Rgb rim) {
  // The order matters: each layer hides the middle of the one below, so only the overhang of the
  // glow and the rim stays visible around the fill.
  FillMask(canvas, Blur(Grow(letters, 3), 4), Solid(glow), 0, 0, 0.8f);
  FillMask(canvas, Grow(letters, 1.5f), Solid(rim));
  FillMask(canvas, letters, fill);
}

// Both arguments are canvas rows, so a caller passes the span its lettering covers: 38 to 74 for
// letters 36 high placed at y = 74.
Paint GoldFill(float top, float bottom) {
  return Linear(0, top, Hex(0xFF, 0xF0, 0xB0), 0, bottom, Hex(0xC8, 0x88, 0x28));
}

// The role-playing game's screen: a painted valley at dusk with the
// castle's and the village's lanterns lit, a dragon in the sky, and the
// party's panel below.
IndexedPicture GameScreen() {
  const int w = 640, h = 480, panel = 384;
  Canvas c = MakeCanvas(w, h, Rgb{});
  ForEachPixel(c, [](int, int y, Rgb) {
    float t = y / 260.0f;
    return t < 0.55f
               ? Mix(Hex(0x14, 0x14, 0x40), Hex(0x70, 0x40, 0x78), t / 0.55f)
               : Mix(Hex(0x70, 0x40, 0x78), Hex(0xF0, 0x98, 0x68), Clamp01((t - 0.55f) / 0.45f));
  });
  // Stars, houses and pines draw from this one generator in turn, so one more or fewer draw shifts
  // everything placed after it.
  Random random(90);
  for (int i = 0; i < 120; ++i) {
    float x = random.Between(0, w), y = random.Between(0, 120);
    FillShape(c, Ellipse(x, y, 0.8f, 0.8f), Hex(0xFF, 0xFF, 0xFF), int(x) - 2, int(y) - 2,
              int(x) + 3, int(y) + 3, random.Between(0.3f, 0.9f));
  }
  const Rgb mist = Hex(0xE0, 0xB8, 0xB8);
  const struct {
    float base, height, scale;
    Rgb colour;
  } ridges[] = {{220, 120, 140, Hex(0x80, 0x60, 0x88)},
                {270, 110, 110, Hex(0x58, 0x44, 0x70)},
                {320, 90, 90, Hex(0x36, 0x2C, 0x50)}};
  // Ridges go from far to near, each with a lower base and a darker colour, so a nearer one covers
  // the foot and the mist of the one behind.
  for (int i = 0; i < 3; ++i) {
    const auto& r = ridges[i];
    FillShape(
        c,
        [=](float x, float y) {
          // Noise of 0.5 puts the first ridge's top at 220 - 120 * 0.5, or y = 160; the separate
          // row and seed give each ridge its own outline.
          return y >= r.base - r.height * FractalNoise(x / r.scale, i * 5.0f, 5, 0.5f, 91 + i) &&
                 y < panel;
        },
        Linear(0, r.base - r.height, r.colour, 0, r.base + 30, Mix(r.colour, mist, 0.5f)), 0, 0, w,
        panel);
    FillShape(
        c,
        [=](float x, float y) {
          return y > r.base + 6 * FractalNoise(x / 80, 7.0f + i, 3, 0.5f, 95);
        },
        mist, 0, int(r.base) - 20, w, panel, 0.25f);
  }
  // The river through the valley, mirroring the sky.
  FillShape(
      c,
      [](float x, float y) {
        // Bends and width both grow towards the viewer: the swing is at most about 19 pixels at y
        // = 318 and 90 at y = 384, while the half-width goes from 8 to 101.
        float centre = 300 + 90 * std::sin(y / 40.0f) * (y - 300) / 84;
        return y > 318 && std::abs(x - centre) < (y - 312) * 1.4f;
      },
      Linear(0, 318, Hex(0xF0, 0xA8, 0x80), 0, panel, Hex(0x60, 0x50, 0x90)), 0, 310, w, panel);
  // The castle on its hill.
  const Rgb stone = Hex(0x24, 0x1C, 0x34), light = Hex(0xFF, 0xD0, 0x70);
  FillShape(c, Ellipse(500, 330, 150, 60), Hex(0x2C, 0x24, 0x3C), 340, 260, w, panel);
  const float towers[][3] = {{440, 210, 20}, {480, 180, 24}, {528, 200, 20}, {566, 224, 16}};
  FillShape(c, Box(440, 236, 580, 290), stone, 430, 230, 590, 292);
  for (const auto& t : towers) {
    FillShape(c, Box(t[0], t[1], t[0] + t[2], 292), stone, int(t[0]), int(t[1]), int(t[0] + t[2]),
              292);
    FillShape(c,
              Polygon({t[0] - 4, t[1], t[0] + t[2] / 2, t[1] - t[2] * 1.4f, t[0] + t[2] + 4, t[1]}),
              Hex(0x40, 0x1C, 0x30), int(t[0]) - 6, int(t[1] - t[2] * 1.5f), int(t[0] + t[2]) + 6,
              int(t[1]) + 1);
    // Stopping before 280 keeps the last window, 6 high, above the tower's foot at 292; the first
    // tower gets windows at 220, 238, 256 and 274.
    for (float wy = t[1] + 10; wy < 280; wy += 18)
      FillShape(c, Box(t[0] + t[2] / 2 - 2, wy, t[0] + t[2] / 2 + 2, wy + 6), light, 0, 0, w, h);
  }
  for (float x = 440; x < 580; x += 10) FillShape(c, Box(x, 230, x + 6, 236), stone, 0, 0, w, h);
  // The village: houses with lit windows, and the glow of lanterns.
  Mask glow = MakeMask(w, h);
  for (int i = 0; i < 14; ++i) {
    float x = 90 + i * 24 + random.Between(-6, 6), y = 334 + random.Between(-10, 14);
    FillShape(c, Union(Box(x, y, x + 16, y + 12), Polygon({x - 2, y, x + 8, y - 9, x + 18, y})),
              Hex(0x1C, 0x16, 0x28), 0, 0, w, h);
    FillShape(c, Box(x + 6, y + 4, x + 10, y + 8), light, 0, 0, w, h);
    FillMask(glow, Ellipse(x + 8, y + 6, 7, 7), int(x) - 2, int(y) - 4, int(x) + 18, int(y) + 16);
  }
  FillMask(c, Blur(glow, 4), Solid(Hex(0xFF, 0xB0, 0x50)), 0, 0, 0.5f);
  // Pines in front, and the dragon.
  for (int i = 0; i < 18; ++i) {
    float x = i < 9 ? random.Between(0, 110) : random.Between(590, 640), base = panel + 4,
          height = random.Between(60, 130);
    FillShape(c, Polygon({x, base - height, x + height * 0.22f, base, x - height * 0.22f, base}),
              Hex(0x10, 0x0C, 0x18), 0, 0, w, panel);
  }
  PaintDragon(c, 220, 100, 1.8f, Hex(0x20, 0x14, 0x28));

  // The party's panel: four portraits with health and magic, and the place.
  FillShape(
      c, Box(0, panel, w, h),
      [](float x, float y) {
        float grain = FractalNoise(x / 40, y / 6, 3, 0.5f, 97);
        return Mix(Hex(0x38, 0x24, 0x18), Hex(0x5C, 0x3C, 0x24), grain);
      },
      0, panel, w, h);
  FillShape(c, Box(0, panel, w, panel + 3), Hex(0xC8, 0x98, 0x48), 0, panel, w, panel + 3);
  const Rgb capes[] = {Hex(0x40, 0x80, 0x50), Hex(0x80, 0x40, 0x90), Hex(0x40, 0x60, 0xB0),
                       Hex(0xB0, 0x40, 0x30)};
  for (int i = 0; i < 4; ++i) {
    float x = 14 + i * 96, y = panel + 12;
    FillShape(c, Box(x, y, x + 72, y + 60), Hex(0xC8, 0x98, 0x48), 0, 0, w, h);
    FillShape(c, Box(x + 3, y + 3, x + 69, y + 57),
              Linear(0, y, Hex(0x30, 0x34, 0x50), 0, y + 57, Hex(0x10, 0x10, 0x20)), 0, 0, w, h);
    FillShape(c, Ellipse(x + 36, y + 24, 11, 13), Hex(0xE8, 0xC0, 0x98), 0, 0, w, h);
    // The cape's ellipse reaches down to y + 86, so it is cut to the portrait's inside to stay off
    // the frame and the bars.
    FillShape(c, Intersect(Ellipse(x + 36, y + 62, 26, 24), Box(x + 3, y + 3, x + 69, y + 57)),
              capes[i], 0, 0, w, h);
    FillShape(c, Intersect(Ellipse(x + 36, y + 20, 13, 12), Box(x, y, x + 72, y + 20)),
              Scale(capes[i], 0.6f), 0, 0, w, h);
    float health = 0.5f + 0.12f * i;
    FillShape(c, Box(x, y + 64, x + 72, y + 70), Hex(0x20, 0x08, 0x08), 0, 0, w, h);
    FillShape(c, Box(x, y + 64, x + 72 * health, y + 70), Hex(0xE0, 0x30, 0x30), 0, 0, w, h);
    FillShape(c, Box(x, y + 73, x + 72, y + 79), Hex(0x08, 0x08, 0x20), 0, 0, w, h);
    FillShape(c, Box(x, y + 73, x + 72 * (1.1f - health), y + 79), Hex(0x40, 0x70, 0xF0), 0, 0, w,
              h);
  }
  Mask place = MakeMask(w, h);
  // The literal is split because a hex escape takes in every hex digit after it: with D directly
  // behind, \x99 would become \x99D.
  const char* name =
      "K\x99"
      "DV\x99LGY";
  DrawLettering(place, name, 404, panel + 44, 26, 5, Pen{18, 5, 30});
  PaintLetters(c, place, GoldFill(panel + 18, panel + 44), Hex(0x20, 0x10, 0x08),
               Hex(0x18, 0x0C, 0x06));
  Mask line = MakeMask(w, h);
  DrawFontText(line, BodyFont(), 404, panel + 56, 8, "Este van. A l\xA0mp\xA0sok");
  DrawFontText(line, BodyFont(), 404, panel + 72, 8, "kigyulladtak a faluban.");
  FillMask(c, line, Solid(Hex(0xF0, 0xE0, 0xC0)));
  IndexedPicture picture = Quantise(c, OwnPalette());
  picture.number = 90;
  return picture;
}

// The editors' secret group photo: the team in the office, on photo paper.
IndexedPicture GroupPhoto() {
  const int w = 320, h = 200;
  Canvas c = MakeCanvas(w, h, Rgb{});
  // The paper leaves a margin of 8 around the photo on three sides and 24 below, where the caption
  // goes.
  FillShape(c, Box(10, 8, 310, 192), Hex(0xF4, 0xF0, 0xE4), 0, 0, w, h);
  FillShape(
      c, Box(18, 16, 302, 168),
      [](float x, float y) {
        float grain = FractalNoise(x / 20, y / 20, 3, 0.5f, 98);
        return Mix(Hex(0xC8, 0xA8, 0x80), Hex(0xB0, 0x90, 0x68), grain);
      },
      0, 0, w, h);
  // A window with the night outside and a shelf of disk boxes.
  FillShape(c, Box(30, 24, 92, 70), Hex(0x60, 0x48, 0x30), 0, 0, w, h);
  FillShape(c, Box(33, 27, 89, 67),
            Linear(0, 27, Hex(0x10, 0x18, 0x40), 0, 67, Hex(0x40, 0x30, 0x60)), 0, 0, w, h);
  FillShape(c, Box(60, 27, 62, 67), Hex(0x60, 0x48, 0x30), 0, 0, w, h);
  FillShape(c, Minus(Ellipse(78, 38, 6, 6), Ellipse(81, 36, 5, 5)), Hex(0xFF, 0xF0, 0xC0), 0, 0, w,
            h);
  FillShape(c, Box(180, 40, 296, 44), Hex(0x70, 0x50, 0x30), 0, 0, w, h);
  Random random(99);
  const Rgb boxes[] = {Hex(0xC0, 0x40, 0x30), Hex(0x30, 0x60, 0xB0), Hex(0xE0, 0xB0, 0x30),
                       Hex(0x40, 0x90, 0x50)};
  for (float x = 184; x < 290; x += random.Between(9, 14)) {
    float top = 40 - random.Between(12, 20);
    FillShape(c, Box(x, top, x + 8, 40), boxes[random.Below(4)], 0, 0, w, h);
  }
  PaintEditorialTeam(c, 1.25f, 22, 52);
  // The warm tint of 10 per cent comes after the team so that it covers the whole photo, but
  // before the caption, and it stops at the photo's edge.
  FillShape(c, Box(18, 16, 302, 168), Hex(0xFF, 0xE0, 0xB0), 0, 0, w, h, 0.1f);
  // The photo's own edge, then the caption on the paper.
  Mask caption = MakeMask(w, h);
  const char* text = "Csak a titkos rovat olvas\xA2inak!";
  DrawFontText(caption, BodyFont(), (w - FontTextWidth(text, 8)) / 2, 172, 8, text);
  FillMask(c, caption, Solid(Hex(0x30, 0x30, 0x60)));
  IndexedPicture picture = Quantise(c, OwnPalette(128));
  picture.number = 91;
  return picture;
}

// A small ray tracer: spheres over a chequered floor, one light.
struct Vec {
  double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Unit(Vec a) { return a * (1 / std::sqrt(Dot(a, a))); }

struct Ball {
  Vec centre;
  double radius;
  Rgb colour;
  double mirror;  // share of reflected light
};

// Each centre's height equals the radius, so every ball rests on the floor; keep the two equal
// when resizing one. Hit loops over exactly four balls.
const Ball kBalls[] = {
    {{-1.35, 0.75, 0.6}, 0.75, Hex(0xE0, 0xE4, 0xF0), 0.8},
    {{0.35, 0.5, -0.55}, 0.5, Hex(0xE0, 0x30, 0x30), 0.2},
    {{1.55, 0.9, 1.3}, 0.9, Hex(0x30, 0x70, 0xE0), 0.3},
    {{-0.35, 0.3, -1.45}, 0.3, Hex(0xF0, 0xB8, 0x30), 0.45},
};
const Vec kLight = {-3.5, 6, -4.5};

// Distance along the ray to the nearest hit: ball index, or -1 for the
// floor, or -2 for nothing.
double Hit(Vec from, Vec direction, int& what) {
  double best = 1e9;
  what = -2;
  for (int i = 0; i < 4; ++i) {
    Vec offset = from - kBalls[i].centre;
    // From 5 units straight in front of the red ball's centre, b = -5 and c = 25 - 0.25, so disc =
    // 0.25 and t = 5 - 0.5 = 4.5.
    double b = Dot(offset, direction),
           c = Dot(offset, offset) - kBalls[i].radius * kBalls[i].radius;
    double disc = b * b - c;
    if (disc < 0) continue;
    double t = -b - std::sqrt(disc);
    // The small minimum keeps a ray that starts on a surface from hitting that same surface
    // through rounding.
    if (t > 1e-4 && t < best) {
      best = t;
      what = i;
    }
  }
  // Only rays going down can meet the floor; the limit also keeps the division away from zero.
  if (direction.y < -1e-6) {
    double t = -from.y / direction.y;
    if (t > 1e-4 && t < best) {
      best = t;
      what = -1;
    }
  }
  return best;
}

// An autumn evening sky: orange at the horizon, violet blue above.
Rgb Sky(Vec direction) {
  float t = Clamp01(float(direction.y) * 2.2f);
  return t < 0.3f ? Mix(Hex(0xF8, 0xB0, 0x68), Hex(0xC0, 0x70, 0x80), t / 0.3f)
                  : Mix(Hex(0xC0, 0x70, 0x80), Hex(0x30, 0x38, 0x80), (t - 0.3f) / 0.7f);
}

// Shades the nearest hit from ambient, diffuse and highlight, then blends in the colour seen along
// the mirrored ray by calling itself. depth is the number of reflections still allowed, which ends
// the recursion between facing mirrors.
Rgb Trace(Vec from, Vec direction, int depth) {
  int what;
  double t = Hit(from, direction, what);
  if (what == -2) return Sky(direction);
  Vec point = from + direction * t;
  Vec normal = what == -1 ? Vec{0, 1, 0} : Unit(point - kBalls[what].centre);
  Vec toLight = Unit(kLight - point);
  int blocker;
  double lightDistance = std::sqrt(Dot(kLight - point, kLight - point));
  bool shadow = Hit(point, toLight, blocker) < lightDistance;
  double diffuse = std::max(0.0, Dot(normal, toLight)) * (shadow ? 0.25 : 1);
  Rgb base;
  double mirror;
  if (what == -1) {
    // Rounding down before the cast keeps the tiles even across zero: plain truncation would join
    // -0.5 and 0.5 into one double tile. Point (-0.5, 0.5) gives -1 + 0, which is odd and so dark.
    bool dark = (int(std::floor(point.x)) + int(std::floor(point.z))) & 1;
    base = dark ? Hex(0x5C, 0x30, 0x20) : Hex(0xF0, 0xE0, 0xC8);
    mirror = 0.25;
    // The floor fades into a colour from just above the horizon, wholly so at a distance of 28,
    // which hides the fine chequers far away.
    double fade = std::min(1.0, t / 28);
    base = Mix(base, Sky({0, 0.05, 1}), float(fade));
  } else {
    base = kBalls[what].colour;
    mirror = kBalls[what].mirror;
  }
  // Facing the light gives 0.22 + 0.78 = 1; the same spot in shadow gets 0.22 + 0.78 * 0.25 =
  // 0.415.
  Rgb colour = Scale(base, float(0.22 + 0.78 * diffuse));
  // Turns the part along the normal around and keeps the length, as Hit needs: (0.6, -0.8, 0) on
  // the floor becomes (0.6, 0.8, 0).
  Vec reflected = direction - normal * (2 * Dot(direction, normal));
  if (what >= 0 && !shadow) {
    double highlight = std::pow(std::max(0.0, Dot(reflected, toLight)), 40);
    colour = Add(colour, Scale(Hex(0xFF, 0xFF, 0xFF), float(highlight)));
  }
  if (depth > 0 && mirror > 0)
    colour = Mix(colour, Trace(point, reflected, depth - 1), float(mirror));
  return colour;
}

// A maple leaf: five lobes around (x, y), turned by angle.
void Leaf(Canvas& canvas, float x, float y, float size, float angle, Rgb colour) {
  std::vector<float> points;
  for (int i = 0; i < 40; ++i) {
    float a = i * 2 * 3.14159265f / 40;
    // Five peaks fall at 36, 108, 180, 252 and 324 degrees; with 40 points, eight per lobe, each
    // tip and notch lands on a point.
    float lobe = 1 - std::abs(std::sin(a * 2.5f + 1.5708f));
    // The radius runs from half the size in a notch to the full size at a tip; the last factor
    // shortens the stem's side and lengthens the opposite one.
    float r = size * (0.5f + 0.5f * std::sqrt(lobe)) * (1 + 0.2f * std::cos(a + 1.5708f));
    points.push_back(x + r * std::cos(a + angle));
    points.push_back(y + r * std::sin(a + angle));
  }
  FillShape(canvas, Polygon(points),
            Linear(x - size, y - size, Mix(colour, Hex(0xFF, 0xF0, 0x80), 0.35f), x + size,
                   y + size, Scale(colour, 0.7f)),
            int(x - size) - 1, int(y - size) - 1, int(x + size) + 2, int(y + size) + 2);
  FillShape(canvas,
            Capsule(x, y, x + size * 1.3f * std::cos(angle + 1.57f),
                    y + size * 1.3f * std::sin(angle + 1.57f), 0.8f),
            Scale(colour, 0.5f), int(x - 2 * size), int(y - 2 * size), int(x + 2 * size),
            int(y + 2 * size));
}

// A postage stamp with perforated edges and a leaf on it.
void Stamp(Canvas& canvas, float x, float y) {
  const float w = 64, h = 76;
  Shape paper = Box(x, y, x + w, y + h);
  // Centres on the edge make each hole a half disc; every Minus wraps the shape so far, so all the
  // cuts add up.
  for (float t = 4; t < w; t += 8) {
    paper = Minus(paper, Ellipse(x + t, y, 2.5f, 2.5f));
    paper = Minus(paper, Ellipse(x + t, y + h, 2.5f, 2.5f));
  }
  for (float t = 4; t < h; t += 8) {
    paper = Minus(paper, Ellipse(x, y + t, 2.5f, 2.5f));
    paper = Minus(paper, Ellipse(x + w, y + t, 2.5f, 2.5f));
  }
  // Painted first, so that only the strip beyond the right and lower edges and the holes there
  // show the shadow.
  FillShape(canvas, Box(x + 3, y + 3, x + w + 3, y + h + 3), Rgb{}, int(x), int(y), int(x + w) + 4,
            int(y + h) + 4, 0.4f);
  FillShape(canvas, paper, Hex(0xFA, 0xF6, 0xEC), int(x) - 1, int(y) - 1, int(x + w) + 2,
            int(y + h) + 2);
  FillShape(canvas, Box(x + 6, y + 6, x + w - 6, y + h - 22),
            Linear(0, y + 6, Hex(0x40, 0x50, 0xA0), 0, y + h - 22, Hex(0xE0, 0x90, 0x50)), int(x),
            int(y), int(x + w), int(y + h));
  Leaf(canvas, x + w / 2, y + 30, 14, 0.3f, Hex(0xE0, 0x50, 0x20));
  Mask value = MakeMask(canvas.width, canvas.height);
  DrawFontText(value, HeavyFont(), int(x) + 16, int(y + h) - 20, 8, "4 Ft");
  FillMask(canvas, value, Solid(Hex(0x50, 0x20, 0x18)));
}

// The postcard of the picture-only article: the editors' ray-traced still
// life on an autumn evening, with leaves falling and a stamp.
IndexedPicture AutumnPostcard() {
  const int w = 640, h = 480;
  Canvas canvas = MakeCanvas(w, h, Rgb{});
  const Vec eye = {0, 1.4, -5.2};
  ForEachPixel(canvas, [&](int x, int y, Rgb) {
    Rgb sum{};
    for (int s = 0; s < 4; ++s) {
      // Four samples at a quarter and three quarters of the pixel smooth the edges. Both axes
      // divide by h to keep the proportions, and y is negated because rows count downwards.
      double px = (x + 0.25 + 0.5 * (s % 2) - w / 2.0) / h,
             py = -(y + 0.25 + 0.5 * (s / 2) - h / 2.0) / h;
      // The 1.1 sets how wide the view is, and -0.12 tips it down towards the balls.
      Vec direction = Unit({px * 1.1, py * 1.1 - 0.12, 1});
      sum = Add(sum, Trace(eye, direction, 3));
    }
    Rgb c = Scale(sum, 0.25f);
    return Rgb{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)};
  });
  Random random(92);
  const Rgb autumn[] = {Hex(0xE0, 0x50, 0x20), Hex(0xF0, 0xA0, 0x20), Hex(0xC0, 0x30, 0x20),
                        Hex(0xA0, 0x60, 0x20)};
  for (int i = 0; i < 26; ++i) {
    float x = random.Between(10, w - 10), y = random.Between(100, h - 40);
    Leaf(canvas, x, y, random.Between(7, 14), random.Between(0, 6.28f), autumn[random.Below(4)]);
  }
  Mask title = MakeMask(w, h);
  const char* text =
      "\xA7SZI \x9A"
      "DV\x99ZLET";
  // The text is centred in the 560 columns left of the stamp, then moved 10 to the right: a width
  // of 300 would start at x = 140.
  DrawLettering(title, text, (w - 80 - LetteringWidth(text, 36, 8)) / 2 + 10, 74, 36, 8,
                Pen{18, 5, 30});
  PaintLetters(canvas, title, GoldFill(38, 74), Hex(0x40, 0x10, 0x30), Hex(0x30, 0x10, 0x20));
  Mask line = MakeMask(w, h);
  const char* from = "a Taviron szerkeszt\x93s\x82g\x82t\x93l";
  DrawFontText(line, TitleFontTall(), (w - 80 - FontTextWidth(from, 12)) / 2 + 10, 88, 12, from);
  FillMask(canvas, Grow(line, 1), Solid(Hex(0x30, 0x10, 0x20)), 0, 0, 0.8f);
  FillMask(canvas, line, Solid(Hex(0xFF, 0xF0, 0xD8)));
  Stamp(canvas, 560, 14);
  IndexedPicture picture = Quantise(canvas, OwnPalette());
  picture.number = 92;
  return picture;
}

}  // namespace

// Each picture seeds a generator of its own, so changing one leaves the others as they are.
std::vector<IndexedPicture> MakeFullScreenPictures() {
  return {GameScreen(), GroupPhoto(), AutumnPostcard()};
}

// Article pictures of scenes: the role-playing game's misty valley and its
// elf archer, the demo party's hall, the racing game's screen, the humour
// page's cartoon and the editorial team.
#include <cmath>

#include "tools/make_pictures/article_picture.h"
#include "tools/make_pictures/noise.h"

namespace {

// Mountain ridges fading into the morning mist, a village with lit
// windows on the valley floor and a dragon far away.
IndexedPicture MistyValley() {
  // Everything is painted back to front: sky, sun, four ridges with their mist, village, dragon. A
  // later fill covers an earlier one, so the order of the calls is the depth of the scene.
  const int w = 300, h = 124;
  Canvas c = MakeCanvas(w, h, Rgb{});
  const Rgb mist = Hex(0xD8, 0xD8, 0xE4);
  ForEachPixel(c, [&](int, int y, Rgb) {
    return Mix(Hex(0x58, 0x70, 0xA8), Hex(0xF0, 0xC8, 0xB0), Clamp01(y / 70.0f));
  });
  FillShape(c, Ellipse(70, 40, 12, 12), Hex(0xFF, 0xF0, 0xD0), 50, 20, 90, 60, 0.9f);
  // Noise runs from 0 to 1, so a ridge line stays between base - height and base; the first one
  // lies between y = 18 and y = 58. The scale is the width in pixels of one noise cell. Bases grow
  // down the list because nearer ridges must come later and stand lower.
  const struct {
    float base, height, scale;
    uint32_t seed;
    Rgb colour;
  } ridges[] = {{58, 40, 60, 70, Hex(0x90, 0x98, 0xB8)},
                {78, 44, 45, 71, Hex(0x68, 0x74, 0x98)},
                {98, 40, 38, 72, Hex(0x40, 0x4C, 0x70)},
                {116, 30, 30, 73, Hex(0x22, 0x2C, 0x44)}};
  for (int i = 0; i < 4; ++i) {
    const auto& r = ridges[i];
    // Only x moves through the noise, which makes the ridge a single height per column, and
    // everything below that height is filled. The second coordinate and the seed differ for each
    // ridge, so no two share an outline.
    Shape ridge = [=](float x, float y) {
      return y >= r.base - r.height * FractalNoise(x / r.scale, i * 3.0f, 4, 0.5f, r.seed);
    };
    FillShape(c, ridge,
              Linear(0, r.base - r.height, r.colour, 0, r.base + 12, Mix(r.colour, mist, 0.6f)), 0,
              0, w, h);
    // Mist in the valley below each ridge.
    FillShape(
        c,
        [=](float x, float y) {
          // The mist's upper edge wavers between 2 and 8 pixels below the base. It tints all that
          // lies beneath, and the next ridge is then painted over the part it hides.
          return y > r.base + 2 + 6 * FractalNoise(x / 50, 9.0f + i, 3, 0.5f, 74);
        },
        mist, 0, int(r.base) - 10, w, h, 0.35f);
  }
  // The village: little houses with warm windows, a tower on the right.
  const float houses[][2] = {{120, 108}, {134, 110}, {150, 107}, {164, 111}, {182, 109}};
  for (const auto& house : houses) {
    // The pair is the top left corner of the wall. For the first house the wall starts at (120,
    // 108), the roof overhangs it by one pixel on each side and peaks at (125, 102), and the
    // window covers 123 to 126 across.
    float x = house[0], y = house[1];
    FillShape(c, Union(Box(x, y, x + 10, y + 8), Polygon({x - 1, y, x + 5, y - 6, x + 11, y})),
              Hex(0x1C, 0x20, 0x30), int(x) - 2, int(y) - 8, int(x) + 12, int(y) + 9);
    FillShape(c, Box(x + 3, y + 2, x + 6, y + 5), Hex(0xFF, 0xC8, 0x60), int(x), int(y),
              int(x) + 10, int(y) + 8);
  }
  FillShape(c, Union(Box(244, 70, 254, 118), Polygon({242, 70, 249, 56, 256, 70})),
            Hex(0x1C, 0x20, 0x30), 236, 50, 262, 120);
  FillShape(c, Box(247, 78, 250, 83), Hex(0xFF, 0xC8, 0x60), 240, 70, 260, 90);
  // At half scale the dragon's outline spans x 191 to 221 and y 13 to 34.
  PaintDragon(c, 206, 28, 0.5f, Hex(0x30, 0x28, 0x40));
  Frame(c, Hex(0x10, 0x10, 0x18));
  return FinishArticlePicture(c, 70, Dither::Diffused, 0.5f);
}

// Ilka, the half-elf archer: a profile in an oval frame, with her pointed
// ear, her hair and the bow over her shoulder.
IndexedPicture ElfArcher() {
  const int w = 140, h = 180;
  Canvas c = ArticleCanvas(w, h);
  // This oval clips the bow string, the head and the hair. The golden ellipse behind it is 6
  // pixels larger in both radii, and that difference is what shows as the frame.
  Shape oval = Ellipse(70, 90, 62, 82);
  FillShape(c, Ellipse(70, 90, 68, 88),
            Linear(0, 0, Hex(0xE8, 0xB8, 0x60), 0, h, Hex(0x90, 0x60, 0x20)), 0, 0, w, h);
  FillShape(
      c, oval,
      [](float x, float y) {
        // An elliptical distance from the bright spot at (90, 60). At (20, 60), 70 pixels to the
        // left, it reaches 1, and clamping holds the darkest green from there outwards.
        float d = std::hypot((x - 90) / 70, (y - 60) / 90);
        return Mix(Hex(0xC8, 0xE0, 0xB0), Hex(0x30, 0x58, 0x38), Clamp01(d));
      },
      0, 0, w, h);
  const Rgb dark = Hex(0x18, 0x1C, 0x28), rim = Hex(0x58, 0x64, 0x70);
  // The bow behind her back and the fletchings of her arrows.
  FillShape(c, Intersect(Ring(130, 96, 112, 108), Box(0, 10, 40, 180)), Hex(0x50, 0x30, 0x18), 0, 0,
            w, h);
  FillShape(c, Intersect(Capsule(26, 18, 24, 174, 0.6f), oval), Hex(0xE0, 0xD8, 0xC0), 0, 0, w, h);
  for (int i = 0; i < 3; ++i)
    FillShape(c, Capsule(34.0f + i * 6, 124, 22.0f + i * 6, 100, 1.4f), Hex(0xC0, 0x40, 0x30), 0, 0,
              w, h);
  Shape head =
      Polygon({20,  180, 22,  160, 34,  146, 46,  138, 50,  126, 44,  112, 38,  96,  36,  78,  40,
               60,  50,  46,  64,  38,  80,  36,  94,  40,  104, 50,  108, 62,  109, 72,  112, 80,
               111, 86,  118, 98,  112, 102, 110, 106, 112, 112, 109, 115, 111, 119, 106, 124, 104,
               130, 98,  134, 88,  134, 84,  140, 86,  150, 100, 158, 120, 166, 124, 180});
  Shape hair = Polygon({40, 60, 50, 44,  66, 36,  88, 36,  100, 44,  70, 52,
                        58, 70, 54, 100, 44, 136, 30, 150, 26,  120, 34, 90});
  // Head and hair are filled as one dark silhouette. The shoulders run down to y = 180 but the
  // oval ends at 172, so without the clipping they would spill over the frame.
  FillShape(c, Intersect(Union(head, hair), oval), dark, 0, 0, w, h);
  FillShape(c, Polygon({60, 94, 68, 88, 44, 58, 56, 84}), rim, 0, 0, w, h);
  // Clipping to the head keeps this light edge along the face from spilling onto the background.
  FillShape(c, Intersect(Capsule(108, 62, 118, 98, 1), head), rim, 0, 0, w, h, 0.8f);
  // Both sides shrink by the same factor, 0.7, from 140 by 180 to 98 by 126, so the proportions
  // stay.
  return FinishArticlePicture(Resample(c, 98, 126), 71, Dither::Diffused, 0.4f);
}

// The Pixel Festival's hall on Saturday night: the big screen, the
// projector's light and rows of glowing monitors.
IndexedPicture PartyHall() {
  const int w = 288, h = 124;
  Canvas c = MakeCanvas(w, h, Rgb{});
  ForEachPixel(c, [](int, int y, Rgb) {
    return Mix(Hex(0x0C, 0x0C, 0x24), Hex(0x04, 0x04, 0x0C), y / 124.0f);
  });
  // The screen shows a plasma.
  FillShape(
      c, Box(92, 8, 196, 62),
      [](float x, float y) {
        // The sum of three waves runs from -3 to 3 and is folded through a sine again. The offsets
        // 2 and 4 shift green and blue against red, and the factors keep every channel within 0 to
        // 1.
        float v = std::sin(x / 9) + std::sin(y / 7) + std::sin((x + y) / 13);
        return Rgb{0.5f + 0.5f * std::sin(v * 2), 0.4f + 0.3f * std::sin(v * 2 + 2),
                   0.6f + 0.4f * std::sin(v * 2 + 4)};
      },
      0, 0, w, h);
  // The beam's upper edge is the screen's lower edge. It is only a faint tint, and it comes before
  // the tables so that monitors and heads stand in front of it.
  FillShape(c, Polygon({92, 62, 196, 62, 170, 124, 118, 124}), Hex(0xA0, 0xA0, 0xFF), 0, 0, w, h,
            0.08f);
  // Laser lines from the ceiling.
  for (int i = 0; i < 5; ++i)
    FillShape(c, Capsule(20.0f + i * 60, 0, 140.0f + (i - 2) * 30, 70, 0.5f),
              i % 2 ? Hex(0xFF, 0x40, 0xC0) : Hex(0x40, 0xE0, 0xFF), 0, 0, w, h, 0.7f);
  // Rows of tables, nearer rows larger, with a head in front of every monitor.
  Random random(72);
  const Rgb glows[] = {Hex(0x60, 0xA0, 0xFF), Hex(0x80, 0xFF, 0x90), Hex(0xFF, 0xE0, 0x80),
                       Hex(0xC0, 0x90, 0xFF)};
  for (int row = 0; row < 3; ++row) {
    // The rows start at y = 72, 90 and 108 with sizes 6, 9 and 12. The last table top ends at 108
    // + 12 + 4 = 124, exactly the canvas height.
    float y = 72 + row * 18, size = 6 + row * 3.0f;
    FillShape(c, Box(0, y + size, w, y + size + 2 + row), Hex(0x30, 0x28, 0x38), 0, 0, w, h);
    // A monitor is 1.3 sizes wide and the step is 2.1 sizes, which leaves a gap of 0.8 sizes
    // between neighbours.
    for (float x = 6 + row * 5; x < w - size; x += size * 2.1f) {
      // Each monitor takes two draws from the one generator, first its colour, then the sideways
      // shift of the head. Another draw in between, or a different loop order, changes the
      // monitors that follow.
      Rgb glow = glows[random.Below(4)];
      FillShape(c, Box(x, y, x + size * 1.3f, y + size), glow, 0, 0, w, h, 0.9f);
      FillShape(c, Box(x - 2, y - 2, x + size * 1.3f + 2, y + size + 2), glow, 0, 0, w, h, 0.15f);
      // The head's top reaches 0.4 sizes below the monitor's top, so the upper part of the glowing
      // screen stays visible above it.
      float hx = x + size * 0.65f + random.Between(-1, 1), hy = y + size * 0.9f;
      FillShape(c, Ellipse(hx, hy, size * 0.42f, size * 0.5f), Hex(0x08, 0x08, 0x10), 0, 0, w, h);
      FillShape(c, Ellipse(hx, hy + size * 0.9f, size * 0.8f, size * 0.5f), Hex(0x08, 0x08, 0x10),
                0, 0, w, h);
    }
  }
  Frame(c, Hex(0x20, 0x20, 0x30));
  return FinishArticlePicture(c, 72, Dither::None);
}

// The racing game from behind the car: a road in perspective with rumble
// strips, hills and the lap counter.
IndexedPicture RacingGame() {
  const int w = 256, h = 78, horizon = 34;
  Canvas c = MakeCanvas(w, h, Rgb{});
  ForEachPixel(c, [&](int x, int y, Rgb) {
    if (y < horizon) return Mix(Hex(0x40, 0x80, 0xE0), Hex(0xB0, 0xD8, 0xF8), y / float(horizon));
    // Grows from almost 0 at the horizon to almost 1 at the bottom row. The half pixel keeps it
    // above 0 on the horizon row itself, where the next line would otherwise divide by zero.
    float depth = (y - horizon + 0.5f) / (h - horizon);
    float z = 1 / depth;
    // Bands of equal length in distance become taller on screen towards the viewer: rows 67 to 77
    // form one band, rows 60 to 66 the next.
    bool stripe = int(z * 3) % 2 == 0;
    // The squared term bends the road: its centre is near x = 158 at the horizon and swings back
    // to 128 at the bottom, while the half width grows from about 9 to about 127.
    float centre = 128 + 30 * (1 - depth) * (1 - depth);
    float half = 8 + 120 * depth;
    float dx = std::abs(x - centre);
    if (dx < half) {
      // The centre line appears on every other band only, which makes it dashed, and its width
      // shrinks with the road.
      if (dx < half * 0.03f && stripe) return Hex(0xF0, 0xF0, 0xF0);
      return stripe ? Hex(0x60, 0x60, 0x68) : Hex(0x68, 0x68, 0x70);
    }
    if (dx < half * 1.12f) return stripe ? Hex(0xE0, 0x20, 0x20) : Hex(0xF0, 0xF0, 0xF0);
    return stripe ? Hex(0x30, 0xA0, 0x30) : Hex(0x28, 0x88, 0x28);
  });
  FillShape(
      c,
      [&](float x, float y) {
        // The hills rise at most 12 pixels above the horizon; the second condition keeps them off
        // the road.
        return y >= horizon - 12 * FractalNoise(x / 30, 0.5f, 3, 0.5f, 80) && y < horizon;
      },
      Hex(0x50, 0x70, 0x90), 0, 0, w, horizon);
  // The car from behind.
  FillShape(c, RoundedBox(106, 50, 150, 70, 4),
            Linear(0, 50, Hex(0xFF, 0x50, 0x40), 0, 70, Hex(0xA0, 0x10, 0x10)), 0, 0, w, h);
  // The parts of the car mirror each other about x = 128, where the road's centre arrives at the
  // bottom. A change on one side needs its counterpart on the other.
  FillShape(c, RoundedBox(114, 44, 142, 54, 3), Hex(0x30, 0x40, 0x60), 0, 0, w, h);
  FillShape(c, Box(104, 64, 114, 74), Hex(0x10, 0x10, 0x14), 0, 0, w, h);
  FillShape(c, Box(142, 64, 152, 74), Hex(0x10, 0x10, 0x14), 0, 0, w, h);
  FillShape(c, Box(110, 56, 118, 59), Hex(0xFF, 0xE0, 0x80), 0, 0, w, h);
  FillShape(c, Box(138, 56, 146, 59), Hex(0xFF, 0xE0, 0x80), 0, 0, w, h);
  // The hex escape is a code page byte. It ends before R because R is no hex digit; a letter from
  // A to F there would be taken into the number.
  Text(c, HeavyFont(), 4, 0, 8, "1/3 K\x99R", Hex(0xFF, 0xFF, 0xFF));
  Text(c, HeavyFont(), 180, 0, 8, "212 km/h", Hex(0xFF, 0xF0, 0x60));
  Frame(c, Hex(0x10, 0x10, 0x18));
  return FinishArticlePicture(c, 80, Dither::None);
}

// A friendly computer waving hello.
IndexedPicture Cartoon() {
  const int w = 200, h = 180;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 88, 170, 50, 6);
  const Rgb limb = Hex(0x50, 0x50, 0x60), glove = Hex(0xFF, 0xFF, 0xFF),
            ink = Hex(0x10, 0x10, 0x18);
  // Legs and arms come before the case, which then hides their inner ends: the legs start at y =
  // 130, and the case reaches down to 134.
  FillShape(c, Capsule(72, 130, 68, 162, 4), limb, 0, 0, w, h);
  FillShape(c, Capsule(104, 130, 108, 162, 4), limb, 0, 0, w, h);
  FillShape(c, Ellipse(62, 165, 12, 6), Hex(0xD0, 0x30, 0x30), 0, 0, w, h);
  FillShape(c, Ellipse(114, 165, 12, 6), Hex(0xD0, 0x30, 0x30), 0, 0, w, h);
  FillShape(c, Capsule(40, 90, 18, 64, 4), limb, 0, 0, w, h);
  FillShape(c, Capsule(136, 92, 154, 112, 4), limb, 0, 0, w, h);
  FillShape(c, Ellipse(16, 60, 9, 9), glove, 0, 0, w, h);
  FillShape(c, Ellipse(156, 114, 9, 9), glove, 0, 0, w, h);
  FillShape(c, RoundedBox(34, 40, 142, 134, 12),
            Linear(0, 40, Hex(0xF0, 0xE8, 0xD0), 0, 134, Hex(0xC0, 0xB4, 0x98)), 0, 0, w, h);
  FillShape(c, RoundedBox(46, 50, 130, 114, 10),
            Linear(0, 50, Hex(0x50, 0xA0, 0xE0), 0, 114, Hex(0x20, 0x50, 0xA0)), 0, 0, w, h);
  FillShape(c, Ellipse(70, 76, 9, 11), glove, 0, 0, w, h);
  FillShape(c, Ellipse(104, 76, 9, 11), glove, 0, 0, w, h);
  // The pupils sit 2 pixels right of and 3 below the centres of the whites, so both eyes look the
  // same way.
  FillShape(c, Ellipse(72, 79, 4, 5), ink, 0, 0, w, h);
  FillShape(c, Ellipse(106, 79, 4, 5), ink, 0, 0, w, h);
  for (int i = 0; i < 12; ++i) {
    // Twelve short strokes follow the lower arc of an ellipse around (87, 88). With y pointing
    // down, angles 0.5 to 2.66 run from the right corner through the lowest point, y = 100, to the
    // left corner. Each stroke starts where the last one ended, so no gaps show.
    float a0 = 0.5f + i * 0.18f, a1 = a0 + 0.18f;
    FillShape(c,
              Capsule(87 + 18 * std::cos(a0), 88 + 12 * std::sin(a0), 87 + 18 * std::cos(a1),
                      88 + 12 * std::sin(a1), 2),
              ink, 0, 0, w, h);
  }
  FillShape(c, Ellipse(60, 96, 6, 4), Hex(0xFF, 0x90, 0xA0), 0, 0, w, h, 0.7f);
  FillShape(c, Ellipse(114, 96, 6, 4), Hex(0xFF, 0x90, 0xA0), 0, 0, w, h, 0.7f);
  FillShape(c, Ellipse(126, 124, 3, 3), Hex(0x40, 0xE0, 0x40), 0, 0, w, h);
  FillShape(c, Union(Ellipse(160, 30, 36, 22), Polygon({140, 44, 150, 50, 128, 62})), glove, 0, 0,
            w, h);
  // The outline comes after the last shape but before the greeting, so the lettering gets no
  // outline of its own.
  Outline(c, ink, 2.5f);
  Text(c, HeavyFont(), 136, 13, 8, "Szia!", Hex(0x20, 0x30, 0x90), 1);
  return FinishArticlePicture(Resample(c, 140, 126), 87, Dither::None);
}

}  // namespace

// Places a fixed outline with its origin at (x, y), multiplied by scale. It stands outside the
// unnamed namespace so that other source files can call it too.
void PaintDragon(Canvas& c, float x, float y, float scale, Rgb colour) {
  // The list holds x, y pairs and must have an even length, as each step also touches the next
  // element. It is taken by value because the points are overwritten in place.
  auto at = [&](std::vector<float> points) {
    for (size_t i = 0; i < points.size(); i += 2) {
      points[i] = x + points[i] * scale;
      points[i + 1] = y + points[i + 1] * scale;
    }
    return Polygon(points);
  };
  // Wings raised, a long neck to the right and a curling tail.
  Shape body = Union(
      at({-14, 2, 0, -3, 16, -2, 24, -8, 30, -8, 27, -3, 18, 4, 2, 6, -12, 6, -26, 12, -30, 8}),
      Union(at({-6, 0, -20, -26, -8, -18, 2, -24, 6, -2}),
            at({2, 0, 4, -30, 12, -20, 20, -24, 10, 0})));
  FillShape(c, body, colour, 0, 0, c.width, c.height);
}

// Paints onto whatever the canvas already holds. The figures are laid out in a space of 220 by 92
// units, which scale and the offset (ox, oy) map to the canvas.
void PaintEditorialTeam(Canvas& c, float scale, float ox, float oy) {
  struct Person {
    float x, top;
    Rgb shirt, hair;
    bool longHair, glasses;
  };
  const Person people[] = {{34, 12, Hex(0x40, 0x80, 0xC8), Hex(0x60, 0x30, 0x18), true, false},
                           {82, 6, Hex(0xC8, 0x50, 0x40), Hex(0x20, 0x18, 0x14), false, true},
                           {130, 16, Hex(0x50, 0xA0, 0x60), Hex(0xC8, 0x98, 0x40), false, false},
                           {174, 10, Hex(0x90, 0x60, 0xB0), Hex(0x30, 0x20, 0x18), true, true}};
  const Rgb skin = Hex(0xF0, 0xC8, 0xA0), ink = Hex(0x18, 0x14, 0x14);
  const int w = c.width, h = c.height;
  // X and Y convert positions, S converts lengths and must not add the offset. With scale 2 and ox
  // 10, X(34) is 78 but S(13) is 26.
  auto X = [&](float v) { return ox + v * scale; };
  auto Y = [&](float v) { return oy + v * scale; };
  auto S = [&](float v) { return v * scale; };
  for (const Person& p : people) {
    // The centre of the head, from which the other heights follow. Only the shirt's lower edge is
    // fixed at 92, so taller people get longer bodies and all end on one line.
    float hy = p.top + 16;
    if (p.longHair)
      FillShape(c, RoundedBox(X(p.x - 15), Y(hy - 12), X(p.x + 15), Y(hy + 22), S(10)), p.hair, 0,
                0, w, h);
    FillShape(c, RoundedBox(X(p.x - 22), Y(hy + 22), X(p.x + 22), Y(92), S(12)),
              Linear(0, Y(hy + 22), p.shirt, 0, Y(92), Scale(p.shirt, 0.7f)), 0, 0, w, h);
    // The neck reaches 2 units into the shirt and up behind the chin, so no gap opens; the face is
    // painted over its upper end.
    FillShape(c, Box(X(p.x - 5), Y(hy + 10), X(p.x + 5), Y(hy + 24)), Scale(skin, 0.85f), 0, 0, w,
              h);
    FillShape(c, Ellipse(X(p.x), Y(hy), S(13), S(15)), skin, 0, 0, w, h);
    // The hair is slightly wider than the face, and the box cuts it off 5 units above the head's
    // centre to leave the forehead free.
    FillShape(c,
              Intersect(Ellipse(X(p.x), Y(hy - 4), S(14), S(13)),
                        Box(X(p.x - 20), Y(hy - 30), X(p.x + 20), Y(hy - 5))),
              p.hair, 0, 0, w, h);
    FillShape(c, Ellipse(X(p.x - 5), Y(hy + 1), S(1.6f), S(2)), ink, 0, 0, w, h);
    FillShape(c, Ellipse(X(p.x + 5), Y(hy + 1), S(1.6f), S(2)), ink, 0, 0, w, h);
    if (p.glasses) {
      FillShape(c, Ring(X(p.x - 5), Y(hy + 1), S(4.2f), S(3.2f)), ink, 0, 0, w, h);
      FillShape(c, Ring(X(p.x + 5), Y(hy + 1), S(4.2f), S(3.2f)), ink, 0, 0, w, h);
    }
    // The box keeps only the lowest part of the ring, which leaves a smile.
    FillShape(c,
              Intersect(Ring(X(p.x), Y(hy + 4), S(6), S(4.8f)),
                        Box(X(p.x - 8), Y(hy + 6), X(p.x + 8), Y(hy + 12))),
              ink, 0, 0, w, h);
  }
  // The cat on the right, sitting.
  const Rgb fur = Hex(0x28, 0x24, 0x2C), eyes = Hex(0xC0, 0xE0, 0x40);
  // Body, head, ears and tail share one colour, so their order is free; only the eyes must come
  // last.
  FillShape(c, Ellipse(X(206), Y(78), S(11), S(14)), fur, 0, 0, w, h);
  FillShape(c, Ellipse(X(204), Y(58), S(8), S(7)), fur, 0, 0, w, h);
  FillShape(c, Polygon({X(197), Y(56), X(198), Y(46), X(203), Y(52)}), fur, 0, 0, w, h);
  FillShape(c, Polygon({X(205), Y(52), X(210), Y(46), X(211), Y(56)}), fur, 0, 0, w, h);
  FillShape(c, Capsule(X(214), Y(86), X(219), Y(64), S(2)), fur, 0, 0, w, h);
  FillShape(c, Ellipse(X(201), Y(58), S(1.5f), S(1.2f)), eyes, 0, 0, w, h);
  FillShape(c, Ellipse(X(207), Y(58), S(1.5f), S(1.2f)), eyes, 0, 0, w, h);
}

namespace {

// The editorial team, and the cat.
IndexedPicture EditorialTeam() {
  Canvas c = ArticleCanvas(220, 92);
  PaintEditorialTeam(c, 1, 0, 0);
  Outline(c, Hex(0x0C, 0x0A, 0x10), 1);
  return FinishArticlePicture(c, 89, Dither::None);
}

}  // namespace

// The numbers rise from 70 to 89 but leave gaps. Each function builds its own canvas, and the
// party hall its own generator, so none depends on another having run.
std::vector<IndexedPicture> MakeScenePictures() {
  return {MistyValley(), ElfArcher(), PartyHall(), RacingGame(), Cartoon(), EditorialTeam()};
}

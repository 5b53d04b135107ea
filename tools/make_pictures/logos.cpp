// The two full-screen pictures of the start: the magazine's logo (15) over
// a sunset and a glowing floor grid, and the publisher's screen (8).
#include <cmath>

#include "tools/make_pictures/bitmap_text.h"
#include "tools/make_pictures/lettering.h"
#include "tools/make_pictures/noise.h"
#include "tools/make_pictures/picture_families.h"

namespace {

// Every canvas and mask here has this size, and the loops that index mask values by y * kWidth + x
// depend on it.
constexpr int kWidth = 640, kHeight = 480;

QuantiseOptions FullScreenColours() {
  QuantiseOptions options;
  options.colours = 256;
  options.blackFirst = true;
  options.dither = Dither::Diffused;
  options.ditherStrength = 0.75f;
  return options;
}

// Stars dim towards the horizon, to 0.4 of their brightness there and 0.7 halfway. The seed fixes
// the picture only while the order of the random draws stays the same: one more draw in the loop
// would move the later stars.
void Stars(Canvas& canvas, int count, float horizon, uint64_t seed) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    float x = random.Between(0, kWidth), y = random.Between(0, horizon);
    float size = random.Unit() < 0.1f ? 1.3f : 0.7f;
    float brightness = random.Between(0.3f, 1.0f) * (1 - y / horizon * 0.6f);
    FillShape(canvas, Ellipse(x, y, size, size), Hex(0xE8, 0xF0, 0xFF), int(x) - 2, int(y) - 2,
              int(x) + 3, int(y) + 3, brightness);
  }
}

// Chrome: bright sky above a dark horizon line across the letters' middle,
// warm ground below it.
Paint Chrome(float top, float bottom) {
  // The bounds are captured by value because the returned Paint is used after this call ends. For
  // the title, from 144 to 236, the dark band lies between about 191.8 and 195.5.
  return [=](float, float y) {
    float t = Clamp01((y - top) / (bottom - top));
    if (t < 0.52f) return Mix(Hex(0xFF, 0xFF, 0xFF), Hex(0x4A, 0x78, 0xC8), t / 0.52f);
    if (t < 0.56f) return Mix(Hex(0x1A, 0x24, 0x58), Hex(0x3A, 0x2A, 0x50), (t - 0.52f) / 0.04f);
    return Mix(Hex(0x8A, 0x4A, 0x60), Hex(0xFF, 0xD8, 0xA8), (t - 0.56f) / 0.44f);
  };
}

Paint Gold(float top, float bottom) {
  return [=](float, float y) {
    float t = Clamp01((y - top) / (bottom - top));
    // The two halves do not meet in one colour: the jump from light to dark gold at the middle
    // gives a metallic crease.
    if (t < 0.5f) return Mix(Hex(0xFF, 0xF4, 0xC0), Hex(0xE8, 0xB0, 0x40), t / 0.5f);
    return Mix(Hex(0xC0, 0x80, 0x20), Hex(0xF8, 0xD0, 0x70), (t - 0.5f) / 0.5f);
  };
}

// Lettering with a coloured glow behind it, a dark rim and a fill.
void PaintLettering(Canvas& canvas, const Mask& letters, const Paint& fill, Rgb glow, Rgb rim,
                    float rimWidth) {
  // Order matters: the blurred glow starts from a shape 2 pixels wider than the rim, the rim
  // covers its inner part, and the fill covers all of the rim but its edge.
  FillMask(canvas, Blur(Grow(letters, rimWidth + 2), 6), Solid(glow), 0, 0, 0.9f);
  FillMask(canvas, Grow(letters, rimWidth), Solid(rim));
  FillMask(canvas, letters, fill);
}

IndexedPicture MagazineLogo() {
  const float horizon = 318;
  Canvas canvas = MakeCanvas(kWidth, kHeight, Rgb{});
  ForEachPixel(canvas, [&](int, int y, Rgb) {
    if (y < horizon) {
      float t = y / horizon;
      // Both pieces share the colour at t = 0.6, near row 191, so no seam shows.
      return t < 0.6f ? Mix(Hex(0x04, 0x05, 0x16), Hex(0x1C, 0x12, 0x44), t / 0.6f)
                      : Mix(Hex(0x1C, 0x12, 0x44), Hex(0x6A, 0x24, 0x5C), (t - 0.6f) / 0.4f);
    }
    float t = (y - horizon) / (kHeight - horizon);
    // The root makes the floor darken fast below the horizon: a quarter of the way down the mix is
    // already at one half.
    return Mix(Hex(0x24, 0x08, 0x30), Hex(0x06, 0x02, 0x10), std::sqrt(t));
  });
  // The stars stop at row 278 and are painted before the sun, which covers those behind it.
  Stars(canvas, 260, horizon - 40, 15);

  // The sun, cut by widening gaps towards the horizon.
  const float sunX = 320, sunY = horizon - 6, sunR = 124;
  Shape sun = [=](float x, float y) {
    float dx = x - sunX, dy = y - sunY;
    if (dx * dx + dy * dy > sunR * sunR || y > horizon) return false;
    // Gaps start at row 256.2 and repeat every 14 rows. They are 3 rows high at first and 10 at
    // the sun's centre, row 312, where below is 1.
    float below = (y - (sunY - sunR * 0.45f)) / (sunR * 0.45f);
    if (below <= 0) return true;
    float band = std::fmod(y - (sunY - sunR * 0.45f), 14.0f);
    return band > 3 + below * 7;
  };
  FillMask(canvas,
           Blur(
               [&] {
                 Mask halo = MakeMask(kWidth, kHeight);
                 for (int y = 0; y < kHeight; ++y)
                   for (int x = 0; x < kWidth; ++x) {
                     // The halo falls from 0.55 at the sun's centre to nothing 186 pixels away.
                     float d = std::hypot(x - sunX, y - sunY) / (sunR * 1.5f);
                     if (y < horizon) halo.value[size_t(y) * kWidth + x] = Clamp01(1 - d) * 0.55f;
                   }
                 return halo;
               }(),
               2),
           Solid(Hex(0xFF, 0x50, 0x90)));
  FillShape(canvas, sun,
            Linear(0, sunY - sunR, Hex(0xFF, 0xF0, 0x80), 0, horizon, Hex(0xFF, 0x30, 0x90)),
            int(sunX - sunR), int(sunY - sunR), int(sunX + sunR + 1), int(horizon) + 1);

  // The floor grid in perspective: lines towards a vanishing point and
  // cross lines ever closer towards the horizon.
  Mask grid = MakeMask(kWidth, kHeight);
  const float depthRows = kHeight - horizon;
  // Lines from the vanishing point (320, horizon), 70 pixels apart 40 rows
  // below the bottom edge.
  const float spread = 70 / (depthRows + 40);
  for (int y = int(horizon) + 1; y < kHeight; ++y) {
    // Pixels between neighbouring lines on this row, about 56 on the bottom one. Starting below
    // the horizon keeps the divisor above zero.
    float spacing = spread * (y + 0.5f - horizon);
    for (int x = 0; x < kWidth; ++x) {
      // u counts lines from the middle, so rounding it finds the nearest one.
      float u = (x + 0.5f - 320) / spacing;
      float slope = std::abs(std::round(u)) * spread;
      float distance = std::abs(u - std::round(u)) * spacing / std::sqrt(1 + slope * slope);
      grid.value[size_t(y) * kWidth + x] = Clamp01(1.4f - distance);
    }
  }
  for (int k = 0; k < 40; ++k) {
    float depth = 1 / (1 + 0.45f * k);
    float y = horizon + depth * depthRows;
    if (depth * depthRows < 6) break;
    FillMask(grid, Box(0, y - 0.8f, kWidth, y + 0.8f), 0, int(y) - 2, kWidth, int(y) + 3);
  }
  // Fades the grid from a tenth of its strength at the horizon to full strength some 58 rows
  // lower. It comes before the blur, so the glow fades too.
  for (int y = int(horizon); y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      grid.value[size_t(y) * kWidth + x] *= Clamp01((y - horizon) / depthRows * 2.5f + 0.1f);
  FillMask(canvas, Blur(grid, 2), Solid(Hex(0xFF, 0x40, 0xC0)), 0, 0, 0.8f);
  FillMask(canvas, grid, Solid(Hex(0x70, 0xF0, 0xFF)));
  FillShape(canvas, Box(0, horizon - 1, kWidth, horizon + 1), Hex(0xFF, 0xA0, 0xE0), 0,
            int(horizon) - 1, kWidth, int(horizon) + 2);

  // The name, and the number of the issue.
  const char* name = "TAVIRON";
  const float cap = 92, tracking = 10;
  Pen pen{22, 7, 30};
  Mask title = MakeMask(kWidth, kHeight);
  float width = LetteringWidth(name, cap, tracking);
  // The baseline 236 and the cap height also set the bounds of the Chrome fill below; change them
  // together, or the bright and dark bands slip off the letters.
  DrawLettering(title, name, (kWidth - width) / 2, 236, cap, tracking, pen);
  PaintLettering(canvas, title, Chrome(236 - cap, 236), Hex(0x20, 0x60, 0xFF),
                 Hex(0x06, 0x08, 0x20), 2.5f);

  Mask number = MakeMask(kWidth, kHeight);
  float numberWidth = LetteringWidth("#4", 64, 6);
  DrawLettering(number, "#4", (kWidth - numberWidth) / 2, 352, 64, 6, pen);
  PaintLettering(canvas, number, Gold(352 - 64, 352), Hex(0xFF, 0x60, 0x20), Hex(0x20, 0x08, 0x04),
                 2.5f);

  Mask month = MakeMask(kWidth, kHeight);
  // The literal is split because a hex escape takes in all hex digits that follow, and B and E are
  // such digits.
  const char* text =
      "OKT\x95"
      "BER";
  float monthWidth = LetteringWidth(text, 24, 14);
  DrawLettering(month, text, (kWidth - monthWidth) / 2, 438, 24, 14, Pen{17, 5, 30});
  PaintLettering(canvas, month, Solid(Hex(0xC8, 0xF4, 0xFF)), Hex(0x10, 0x80, 0xFF),
                 Hex(0x04, 0x04, 0x18), 1.2f);

  IndexedPicture picture = Quantise(canvas, FullScreenColours());
  picture.number = 15;
  return picture;
}

IndexedPicture PublisherScreen() {
  Canvas canvas = MakeCanvas(kWidth, kHeight, Rgb{});
  ForEachPixel(canvas, [](int x, int y, Rgb) {
    // An ellipse measure for the vignette: it reaches 1, the edge colour, 420 pixels to the side
    // of the centre or 330 above or below it.
    float d = std::hypot((x - 320) / 420.0f, (y - 200) / 330.0f);
    float grain = FractalNoise(x / 90.0f, y / 90.0f, 4, 0.5f, 8) - 0.5f;
    Rgb centre = Hex(0x3A, 0x16, 0x22), edge = Hex(0x06, 0x03, 0x06);
    Rgb c = Mix(centre, edge, Clamp01(d));
    return Add(c, Rgb{grain * 0.05f, grain * 0.03f, grain * 0.03f});
  });

  // The emblem: a ring with the magazine's initial, and rays behind it.
  const float ex = 320, ey = 168;
  Mask rays = MakeMask(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      float angle = std::atan2(y - ey, x - ex), d = std::hypot(x - ex, y - ey);
      // This makes 24 rays, one every 15 degrees. The factor must be whole, or a seam would show
      // on the left, where atan2 jumps from pi to -pi.
      float ray = 0.5f + 0.5f * std::cos(angle * 24);
      rays.value[size_t(y) * kWidth + x] =
          ray * ray * Clamp01(1 - d / 260) * Clamp01(d / 80 - 0.8f);
    }
  FillMask(canvas, rays, Solid(Hex(0x90, 0x50, 0x38)), 0, 0, 0.35f);
  FillShape(canvas, Ellipse(ex, ey, 78, 78), Hex(0x0C, 0x06, 0x0A), int(ex) - 80, int(ey) - 80,
            int(ex) + 80, int(ey) + 80, 0.8f);
  FillShape(canvas, Ring(ex, ey, 76, 68), Gold(ey - 76, ey + 76), int(ex) - 80, int(ey) - 80,
            int(ex) + 80, int(ey) + 80);
  FillShape(canvas, Ring(ex, ey, 63, 61), Hex(0xC8, 0x98, 0x48), int(ex) - 80, int(ey) - 80,
            int(ex) + 80, int(ey) + 80);
  Mask initial = MakeMask(kWidth, kHeight);
  float cap = 80;
  // Half the cap height below the ring's centre puts the baseline at 208, so the letter is centred
  // upright as well as sideways.
  DrawLetter(initial, 'T', ex - LetterWidth('T', cap) / 2, ey + cap / 2, cap, Pen{20, 6, 30});
  PaintLettering(canvas, initial, Gold(ey - cap / 2, ey + cap / 2), Hex(0x60, 0x20, 0x10),
                 Hex(0x18, 0x06, 0x04), 2);

  Mask words = MakeMask(kWidth, kHeight);
  const char* first = "KIADJA A TAVIRON";
  // No split is needed here, since S and G are not hex digits.
  const char* second = "SZERKESZT\xA7S\x90GE";
  const float wordCap = 30, tracking = 5;
  Pen pen{18, 5, 30};
  DrawLettering(words, first, (kWidth - LetteringWidth(first, wordCap, tracking)) / 2, 318, wordCap,
                tracking, pen);
  DrawLettering(words, second, (kWidth - LetteringWidth(second, wordCap, tracking)) / 2, 372,
                wordCap, tracking, pen);
  // One gradient spans both lines: the first line lies in its upper half and the second in its
  // lower half, so they differ in tone.
  PaintLettering(canvas, words, Gold(280, 372), Hex(0x40, 0x10, 0x10), Hex(0x10, 0x04, 0x04), 1.5f);

  FillShape(canvas, Box(200, 398, 440, 400),
            Linear(200, 0, Hex(0x3A, 0x16, 0x22), 440, 0, Hex(0xC8, 0x98, 0x48)), 200, 398, 320,
            400);
  FillShape(canvas, Box(320, 398, 440, 400),
            Linear(320, 0, Hex(0xC8, 0x98, 0x48), 440, 0, Hex(0x3A, 0x16, 0x22)), 320, 398, 440,
            400);
  Mask line = MakeMask(kWidth, kHeight);
  const char* greeting = "Kellemes olvas\xA0st k\xA1v\xA0nunk!";
  DrawFontText(line, TitleFontTall(), (kWidth - FontTextWidth(greeting, 12)) / 2, 414, 12,
               greeting);
  FillMask(canvas, line, Solid(Hex(0xE8, 0xD8, 0xC0)));

  IndexedPicture picture = Quantise(canvas, FullScreenColours());
  picture.number = 8;
  return picture;
}

}  // namespace

std::vector<IndexedPicture> MakeLogoPictures() { return {PublisherScreen(), MagazineLogo()}; }

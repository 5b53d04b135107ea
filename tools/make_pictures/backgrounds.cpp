// The section backgrounds: calm full-colour textures of 16 colours, dark
// to light, behind the article text. The reader shows them dimmed (and at
// full colour in the picture view), so they stay low in contrast.
#include <cmath>

#include "tools/make_pictures/noise.h"
#include "tools/make_pictures/picture_families.h"

namespace {

constexpr int kW = kBackgroundWidth, kH = kBackgroundHeight;

// A colour ramp through evenly spaced stops.
Rgb Ramp(std::initializer_list<Rgb> stops, float t) {
  std::vector<Rgb> s(stops);
  // Needs at least two stops, or the size() - 2 below wraps round. With three stops, t = 0.75
  // becomes 1.5: segment 1, half way from the second stop to the third. Capping the index lets t =
  // 1 reach the last stop as the end of the last segment.
  t = Clamp01(t) * (s.size() - 1);
  size_t i = std::min(size_t(t), s.size() - 2);
  return Mix(s[i], s[i + 1], t - i);
}

IndexedPicture Finish(Canvas& canvas, uint16_t number, Dither dither, float strength) {
  QuantiseOptions options;
  options.colours = 16;
  options.sortByLuminance = true;
  options.dither = dither;
  options.ditherStrength = strength;
  IndexedPicture picture = Quantise(canvas, options);
  picture.number = number;
  return picture;
}

// Soft blue clouds, folded once over themselves like marble.
IndexedPicture BlueMarble() {
  Canvas canvas = MakeCanvas(kW, kH, Rgb{});
  ForEachPixel(canvas, [](int x, int y, Rgb) {
    float u = x / 150.0f, v = y / 150.0f;
    // The first noise moves the point at which the second is sampled, by different amounts in x
    // and y; this is what folds the clouds.
    float warp = FractalNoise(u, v, 4, 0.5f, 60);
    float n = FractalNoise(u + 1.8f * warp, v + 1.2f * warp, 5, 0.55f, 61);
    // 1 - |sin| peaks where the sine crosses zero, and the eighth power thins the peaks to narrow
    // veins: 0.5 falls to about 0.004.
    float vein = std::pow(1 - std::abs(std::sin((u + v + 3 * n) * 3.1f)), 8.0f);
    Rgb c = Ramp({Hex(0x4A, 0x66, 0xA8), Hex(0x6C, 0x8C, 0xC8), Hex(0x9C, 0xB8, 0xE4)},
                 n * 1.2f - 0.1f);
    return Mix(c, Hex(0xC8, 0xD8, 0xF4), vein * 0.35f);
  });
  return Finish(canvas, 60, Dither::Diffused, 0.7f);
}

// Warm paper with fibres and a darker rim.
IndexedPicture Parchment() {
  Canvas canvas = MakeCanvas(kW, kH, Rgb{});
  ForEachPixel(canvas, [](int x, int y, Rgb) {
    float n = FractalNoise(x / 120.0f, y / 120.0f, 5, 0.55f, 62);
    // The noise changes about 13 times faster across than down, so the fibres run vertically.
    float fibre = FractalNoise(x / 3.0f, y / 40.0f, 2, 0.5f, 63);
    // Distance from the centre relative to the page: about 0.81 at the middle of a side and 1.14
    // in a corner. With the SmoothStep from 0.75 to 1.15 below, the sides are barely tinted and
    // the corners get nearly the full 0.8.
    float edge = std::hypot((x - kW / 2.0f) / (kW * 0.62f), (y - kH / 2.0f) / (kH * 0.62f));
    Rgb c = Ramp({Hex(0xB8, 0x96, 0x60), Hex(0xD8, 0xBC, 0x88), Hex(0xEC, 0xD8, 0xAC)},
                 n * 1.3f - 0.15f);
    // Mix does not clamp its weight: fibre below 0.3 makes it negative and pushes the colour
    // slightly away from the brown.
    c = Mix(c, Hex(0xC4, 0xA0, 0x6C), (fibre - 0.5f) * 0.5f + 0.1f);
    return Mix(c, Hex(0x8C, 0x64, 0x38), SmoothStep(0.75f, 1.15f, edge) * 0.8f);
  });
  return Finish(canvas, 61, Dither::Diffused, 0.6f);
}

// A green circuit board: faint traces at right angles and diagonals
// between pads, over a mottled base.
IndexedPicture CircuitBoard() {
  Canvas canvas = MakeCanvas(kW, kH, Rgb{});
  ForEachPixel(canvas, [](int x, int y, Rgb) {
    float n = FractalNoise(x / 90.0f, y / 90.0f, 4, 0.5f, 64);
    return Ramp({Hex(0x4C, 0x9C, 0x6C), Hex(0x60, 0xB4, 0x80)}, n);
  });
  // The layout depends on the sequence of draws from this generator, so adding or reordering a
  // draw changes the traces that follow.
  Random random(64);
  // Traces and pads are gathered in masks first, where coverage stops at 1, so crossing traces are
  // not blended twice at partial opacity.
  Mask traces = MakeMask(kW, kH), pads = MakeMask(kW, kH);
  const int cell = 16;
  for (int i = 0; i < 60; ++i) {
    float x = random.Below(kW / cell) * cell + 8.0f, y = random.Below(kH / cell) * cell + 8.0f;
    FillMask(pads, Ring(x, y, 4, 1.5f), int(x) - 5, int(y) - 5, int(x) + 6, int(y) + 6);
    int segments = 2 + random.Below(4);
    for (int s = 0; s < segments; ++s) {
      // Mostly along the board's edges, now and then diagonally.
      int direction = random.Unit() < 0.75f ? 2 * random.Below(4) : 2 * random.Below(4) + 1;
      // Directions are eighths of a turn, even ones along the axes and odd ones diagonal. Rounding
      // turns the diagonal's 0.707 into 1, so a step moves whole cells in both x and y and ends on
      // a cell centre again.
      float dx = std::round(std::cos(direction * 0.785398f)),
            dy = std::round(std::sin(direction * 0.785398f));
      float length = cell * (1 + random.Below(5));
      float nx = x + dx * length, ny = y + dy * length;
      // A trace may run off the board; FillMask cuts the box to the mask, so nothing is written
      // outside it.
      FillMask(traces, Capsule(x, y, nx, ny, 1.3f), int(std::min(x, nx)) - 3,
               int(std::min(y, ny)) - 3, int(std::max(x, nx)) + 4, int(std::max(y, ny)) + 4);
      x = nx;
      y = ny;
    }
    FillMask(pads, Ring(x, y, 3.5f, 1.2f), int(x) - 5, int(y) - 5, int(x) + 6, int(y) + 6);
  }
  // The order matters: a dark copy one pixel down and right acts as a shadow, the light traces go
  // over it, and the pads come last to lie on top of the trace ends.
  FillMask(canvas, traces, Solid(Hex(0x34, 0x74, 0x4C)), 1, 1, 0.5f);
  FillMask(canvas, traces, Solid(Hex(0x84, 0xCC, 0x98)), 0, 0, 0.7f);
  FillMask(canvas, pads, Solid(Hex(0xD8, 0xC8, 0x88)), 0, 0, 0.7f);
  return Finish(canvas, 62, Dither::Ordered, 0.05f);
}

// Light oak: growth rings bent by noise, with fine streaks.
IndexedPicture Wood() {
  Canvas canvas = MakeCanvas(kW, kH, Rgb{});
  ForEachPixel(canvas, [](int x, int y, Rgb) {
    float warp = FractalNoise(x / 260.0f, y / 60.0f, 3, 0.5f, 65);
    // The phase grows by 1 every 9 rows, so a ring repeats about every 57 rows before the noise
    // and the slow sine bend it.
    float rings = y / 9.0f + warp * 9 + std::sin(x / 140.0f) * 1.5f;
    // Cubing narrows the peaks: a sine of 0 gives 0.125, not 0.5. The ramp below runs from light
    // to dark, so the peaks become thin dark rings.
    float ring = std::pow(0.5f + 0.5f * std::sin(rings), 3.0f);
    float streak = FractalNoise(x / 40.0f, y / 1.5f, 2, 0.5f, 66);
    Rgb c = Ramp({Hex(0xC8, 0x94, 0x5C), Hex(0xB0, 0x78, 0x44), Hex(0x8C, 0x5A, 0x30)}, ring);
    return Mix(c, Hex(0xD8, 0xAC, 0x74), (streak - 0.4f) * 0.5f);
  });
  return Finish(canvas, 63, Dither::Diffused, 0.6f);
}

// A violet nebula with scattered stars.
IndexedPicture Nebula() {
  Canvas canvas = MakeCanvas(kW, kH, Rgb{});
  ForEachPixel(canvas, [](int x, int y, Rgb) {
    float u = x / 200.0f, v = y / 200.0f;
    float warp = FractalNoise(u, v, 3, 0.5f, 67);
    float n = FractalNoise(u + warp, v - warp, 6, 0.55f, 68);
    // Noise below 0.35 stays at the darkest stop and noise above 0.8 at the brightest, which
    // leaves calm areas between the clouds.
    float glow = SmoothStep(0.35f, 0.8f, n);
    return Ramp({Hex(0x5C, 0x50, 0xA0), Hex(0x78, 0x5C, 0xB8), Hex(0xAC, 0x74, 0xC8),
                 Hex(0xE4, 0xAC, 0xD8)},
                glow);
  });
  Random random(69);
  for (int i = 0; i < 220; ++i) {
    float x = random.Between(0, kW), y = random.Between(0, kH), r = random.Between(0.5f, 1.2f);
    FillShape(canvas, Ellipse(x, y, r, r), Hex(0xF0, 0xE8, 0xFF), int(x) - 2, int(y) - 2,
              int(x) + 3, int(y) + 3, random.Between(0.4f, 0.9f));
  }
  return Finish(canvas, 64, Dither::Diffused, 0.6f);
}

// Sunlit water: bright caustic lines over a teal depth.
IndexedPicture Water() {
  Canvas canvas = MakeCanvas(kW, kH, Rgb{});
  ForEachPixel(canvas, [](int x, int y, Rgb) {
    float u = x / 70.0f, v = y / 70.0f;
    float a = FractalNoise(u, v, 3, 0.5f, 70), b = FractalNoise(u + 5.2f, v + 1.3f, 3, 0.5f, 71);
    // Bright lines appear where the two noise fields differ by a multiple of pi / 12, about 0.26;
    // the sixth power keeps them thin.
    float caustic = std::pow(1 - std::abs(std::sin((a - b) * 12)), 6.0f);
    float depth = FractalNoise(x / 300.0f, y / 300.0f, 2, 0.5f, 72);
    Rgb c = Ramp({Hex(0x34, 0x94, 0xA4), Hex(0x50, 0xB4, 0xBC)}, depth);
    return Mix(c, Hex(0xC8, 0xF4, 0xF0), caustic * 0.45f);
  });
  return Finish(canvas, 65, Dither::Diffused, 0.6f);
}

// The secret section: a honeycomb of dark slate with a faint glow.
IndexedPicture Honeycomb() {
  Canvas canvas = MakeCanvas(kW, kH, Rgb{});
  const float size = 22;
  ForEachPixel(canvas, [&](int x, int y, Rgb) {
    // Distance to the nearest cell centre of a hexagonal lattice.
    float qx = x / (size * 1.7320508f), qy = y / (size * 1.5f);
    float best = 1e9f, second = 1e9f;
    // Rows are 33 pixels apart and centres in a row about 38, with odd rows shifted by half a
    // step. The nearest centres are sought in the 3 x 3 cells around the point. Row -1 occurs at
    // the top edge, where r % 2 is -1 and still counts as odd, so the stagger holds.
    int row = int(std::floor(qy));
    for (int r = row - 1; r <= row + 1; ++r)
      for (int c = int(std::floor(qx)) - 1; c <= int(std::floor(qx)) + 1; ++c) {
        float cx = (c + (r % 2 ? 0.5f : 0.0f)) * size * 1.7320508f, cy = r * size * 1.5f;
        float d = std::hypot(x - cx, y - cy);
        if (d < best) {
          // The old nearest distance becomes the second nearest; without this step the border
          // measure below would be wrong.
          second = best;
          best = d;
        } else if (d < second) {
          second = d;
        }
      }
    // The two distances are equal on the border between cells, so a difference under 1.5 gives the
    // dark joint and one over 3.5 the full cell colour.
    float edge = SmoothStep(1.5f, 3.5f, second - best);
    // The glow is centred a little above the middle. It is capped at 1 there and falls to 0.3 at a
    // relative distance of 0.5.
    float light = Clamp01(1.1f - std::hypot((x - kW * 0.5f) / kW, (y - kH * 0.4f) / kH) * 1.6f);
    float n = FractalNoise(x / 60.0f, y / 60.0f, 3, 0.5f, 73);
    Rgb cell = Mix(Hex(0x78, 0x70, 0xA0), Hex(0xB0, 0xA0, 0xD4), light * 0.8f + n * 0.3f);
    return Mix(Hex(0x4C, 0x46, 0x6C), cell, edge);
  });
  return Finish(canvas, 66, Dither::Diffused, 0.5f);
}

}  // namespace

std::vector<IndexedPicture> MakeBackgroundPictures() {
  // The order follows the picture numbers, 60 to 66.
  return {BlueMarble(), Parchment(), CircuitBoard(), Wood(), Nebula(), Water(), Honeycomb()};
}

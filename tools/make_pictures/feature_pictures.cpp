// More pictures for the strongest pieces: a battle of the
// role-playing game, the interviewed coder's first demo and his winning
// one, and two scenes of the serial story (the paper tape reader and the
// storks over the city).
#include <cmath>

#include "tools/make_pictures/article_picture.h"
#include "tools/make_pictures/noise.h"

namespace {

constexpr float kPi = 3.14159265f;

// A round token of the battle map with a letter on it.
void Token(Canvas& c, float x, float y, Rgb colour, const char* letter) {
  FillShape(c, Ellipse(x + 1, y + 2, 8, 8), Hex(0x08, 0x10, 0x08), 0, 0, c.width, c.height, 0.5f);
  FillShape(c, Ellipse(x, y, 8, 8), Sphere(x, y, 8, Scale(colour, 0.45f), colour), 0, 0, c.width,
            c.height);
  FillShape(c, Ring(x, y, 8, 7), Hex(0xF0, 0xE0, 0xA0), 0, 0, c.width, c.height);
  Text(c, HeavyFont(), int(x) - 4, int(y) - 8, 8, letter, Hex(0xFF, 0xFF, 0xFF));
}

// The turn-based battle seen from above: grass in squares, the archer on
// the hill, the party at the swamp's edge, the dragon among the ruins,
// the squares the warrior may still reach and the panel of action points.
IndexedPicture SwampBattle() {
  const int w = 300, h = 124, panel = 106;
  Canvas c = MakeCanvas(w, h, Rgb{});
  ForEachPixel(c, [](int x, int y, Rgb) {
    float n = FractalNoise(x / 24.0f, y / 24.0f, 3, 0.5f, 150);
    return Mix(Hex(0x30, 0x58, 0x24), Hex(0x58, 0x84, 0x38), n);
  });
  // The hill: rings of lighter grass.
  for (int i = 0; i < 4; ++i)
    FillShape(c, Ellipse(62, 40, 46.0f - i * 10, 30.0f - i * 7), Hex(0x90, 0xB0, 0x58), 0, 0, w,
              panel, 0.25f);
  // The swamp: dark water with reeds.
  Shape swamp = [](float x, float y) {
    return std::hypot((x - 150) / 54, (y - 82) / 22) < 0.8f + 0.3f * ValueNoise(x / 10, y / 10, 151);
  };
  FillShape(c, swamp, Hex(0x20, 0x38, 0x3C), 0, 0, w, panel);
  Random random(152);
  for (int i = 0; i < 40; ++i) {
    float x = random.Between(96, 206), y = random.Between(62, 100);
    if (swamp(x, y))
      FillShape(c, Capsule(x, y, x + random.Between(-1, 1), y - 5, 0.5f), Hex(0x70, 0x90, 0x40), 0,
                0, w, panel);
  }
  // The ruins the dragon lands among.
  for (int i = 0; i < 6; ++i) {
    float x = 226 + (i % 3) * 18.0f, y = 18 + (i / 3) * 40.0f + (i % 2) * 6;
    FillShape(c, Box(x, y, x + 10, y + 7), Hex(0x88, 0x84, 0x78), 0, 0, w, panel);
    FillShape(c, Box(x, y + 7, x + 10, y + 9), Hex(0x40, 0x3C, 0x34), 0, 0, w, panel);
  }
  // The squares, and those the warrior may still reach.
  for (int gx = 0; gx <= w; gx += 16)
    FillShape(c, Box(gx, 0, gx + 1, panel), Hex(0x10, 0x20, 0x08), 0, 0, w, panel, 0.3f);
  for (int gy = 0; gy <= panel; gy += 16)
    FillShape(c, Box(0, gy, w, gy + 1), Hex(0x10, 0x20, 0x08), 0, 0, w, panel, 0.3f);
  for (int sx = 6; sx <= 10; ++sx)
    for (int sy = 2; sy <= 4; ++sy)
      if (std::abs(sx - 8) + std::abs(sy - 3) <= 2)
        FillShape(c, Box(sx * 16 + 1, sy * 16 + 1, sx * 16 + 16, sy * 16 + 16),
                  Hex(0xFF, 0xE0, 0x40), 0, 0, w, panel, 0.3f);
  // The dragon, its shadow, and the archer's arrow on its way.
  FillShape(c, Ellipse(240, 66, 26, 8), Hex(0x10, 0x18, 0x08), 0, 0, w, panel, 0.5f);
  PaintDragon(c, 236, 48, 1.2f, Hex(0x90, 0x20, 0x18));
  FillShape(c, Ellipse(266, 37, 1.5f, 1.5f), Hex(0xFF, 0xE0, 0x40), 0, 0, w, panel);
  FillShape(c, Capsule(72, 32, 200, 40, 0.6f), Hex(0xF8, 0xF0, 0xD0), 0, 0, w, panel, 0.9f);
  FillShape(c, Polygon({204, 40, 196, 37, 197, 42}), Hex(0xF8, 0xF0, 0xD0), 0, 0, w, panel);
  Token(c, 62, 36, Hex(0x40, 0xD0, 0x60), "I");
  Token(c, 136, 56, Hex(0xE0, 0x50, 0x40), "H");
  Token(c, 114, 50, Hex(0xE8, 0xE8, 0xF0), "P");
  Token(c, 104, 64, Hex(0x50, 0x70, 0xF0), "V");
  // The panel: whose turn it is and the points left.
  FillShape(c, Box(0, panel, w, h), Linear(0, panel, Hex(0x50, 0x38, 0x20), 0, h, Hex(0x28, 0x1C, 0x10)),
            0, 0, w, h);
  FillShape(c, Box(0, panel, w, panel + 1), Hex(0xE0, 0xB8, 0x60), 0, 0, w, h);
  Text(c, HeavyFont(), 6, panel + 1, 8, "HARCOS", Hex(0xFF, 0xE8, 0xA0));
  Text(c, BodyFont(), 70, panel + 1, 8, "AKCI\x95PONT:", Hex(0xE8, 0xD8, 0xB8));
  for (int i = 0; i < 6; ++i)
    FillShape(c, Ellipse(174 + i * 11.0f, panel + 9, 4, 4),
              i < 4 ? Hex(0x60, 0xE0, 0xFF) : Hex(0x40, 0x38, 0x30), 0, 0, w, h);
  FillShape(c, Box(244, panel + 5, 294, panel + 12), Hex(0x30, 0x10, 0x10), 0, 0, w, h);
  FillShape(c, Box(244, panel + 5, 282, panel + 12), Hex(0xD0, 0x30, 0x28), 0, 0, w, h);
  Frame(c, Hex(0x10, 0x10, 0x18));
  return FinishArticlePicture(c, 150, Dither::None);
}

// The coder's first demo: a wireframe cube turning on black above a
// scrolling line of text on a raster bar.
IndexedPicture FirstDemo() {
  const int w = 200, h = 104;
  Canvas c = MakeCanvas(w, h, Hex(0x02, 0x02, 0x06));
  const float corners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                            {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  const float turnY = 0.6f, turnX = 0.45f;
  float sx[8], sy[8], depth[8];
  for (int i = 0; i < 8; ++i) {
    float x = corners[i][0], y = corners[i][1], z = corners[i][2];
    float x1 = x * std::cos(turnY) + z * std::sin(turnY), z1 = -x * std::sin(turnY) + z * std::cos(turnY);
    float y1 = y * std::cos(turnX) - z1 * std::sin(turnX), z2 = y * std::sin(turnX) + z1 * std::cos(turnX);
    float scale = 26 / (1 + 0.25f * z2);
    sx[i] = 100 + x1 * scale;
    sy[i] = 40 + y1 * scale;
    depth[i] = z2;
  }
  for (const auto& edge : edges) {
    float near = Clamp01(0.5f - 0.3f * (depth[edge[0]] + depth[edge[1]]) / 2);
    FillShape(c, Capsule(sx[edge[0]], sy[edge[0]], sx[edge[1]], sy[edge[1]], 0.7f),
              Mix(Hex(0x30, 0x60, 0x90), Hex(0xC0, 0xF0, 0xFF), near), 0, 0, w, h);
  }
  // The raster bar behind the scroller, light in the middle.
  for (int y = 80; y < 98; ++y) {
    float t = 1 - std::abs(y - 88.5f) / 9;
    FillShape(c, Box(1, y, w - 1, y + 1), Mix(Hex(0x30, 0x08, 0x30), Hex(0xF0, 0x80, 0xE0), t), 0, 0,
              w, h);
  }
  Text(c, HeavyFont(), -12, 81, 8, "EZ AZ ELS\xA7 DEM\x95M! SZIASZTOK", Hex(0xFF, 0xFF, 0x80));
  Frame(c, Hex(0x30, 0x30, 0x40));
  return FinishArticlePicture(c, 151, Dither::None);
}

// A frame of the winning demo: the sun at the left and its wind streaming
// away in bands of light across the stars.
IndexedPicture SolarWind() {
  const int w = 240, h = 104;
  Canvas c = MakeCanvas(w, h, Hex(0x04, 0x02, 0x10));
  Random random(153);
  for (int i = 0; i < 70; ++i) {
    float x = random.Between(2, w - 2), y = random.Between(2, h - 2);
    FillShape(c, Ellipse(x, y, 0.7f, 0.7f), Hex(0xC0, 0xD0, 0xFF), 0, 0, w, h,
              random.Between(0.4f, 1));
  }
  const float cx = 34, cy = 52;
  for (int band = 0; band < 5; ++band) {
    float phase = band * 1.3f, spread = 10.0f + band * 7;
    Rgb colour = Mix(Hex(0xFF, 0xC0, 0x40), Hex(0xC0, 0x40, 0xFF), band / 4.0f);
    FillShape(
        c,
        [=](float x, float y) {
          float t = (x - cx) / (w - cx);
          float middle = cy + (band - 2) * spread * t + 10 * t * std::sin(t * 7 + phase);
          return x > cx && std::abs(y - middle) < 1.5f + 5 * t;
        },
        colour, int(cx), 0, w, h, 0.45f);
  }
  FillShape(c, Ellipse(cx, cy, 40, 40), Hex(0xFF, 0x90, 0x30), 0, 0, w, h, 0.15f);
  FillShape(c, Ellipse(cx, cy, 30, 30), Hex(0xFF, 0xA0, 0x30), 0, 0, w, h, 0.25f);
  FillShape(
      c, Ellipse(cx, cy, 22, 22),
      [=](float x, float y) {
        float d = std::hypot(x - cx, y - cy) / 22;
        float spots = FractalNoise(x / 6, y / 6, 3, 0.5f, 154);
        return Mix(Hex(0xFF, 0xFF, 0xD0), Hex(0xF0, 0x70, 0x10), Clamp01(d * d + 0.3f * spots));
      },
      0, 0, w, h);
  Text(c, HeavyFont(), 150, 84, 8, "NAPSZ\x90L", Hex(0xFF, 0xE0, 0xA0));
  Frame(c, Hex(0x30, 0x28, 0x40));
  return FinishArticlePicture(c, 152, Dither::Diffused, 0.4f);
}

// The paper tape reader built on the kitchen table, seen from above: the
// tape between its two rollers, the bar of nine lamps shining on it, the
// motor and the home-made board with its cable.
IndexedPicture TapeReader() {
  const int w = 260, h = 96;
  Canvas c = ArticleCanvas(w, h);
  // The wooden base.
  FillShape(c, RoundedBox(4, 10, 256, 86, 4),
            [](float x, float y) {
              float grain = 0.5f + 0.5f * std::sin(y * 0.9f + 3 * ValueNoise(x / 30, y / 6, 155));
              return Mix(Hex(0x70, 0x48, 0x24), Hex(0x98, 0x68, 0x38), grain);
            },
            0, 0, w, h);
  // The tape, eight data holes and the small guide hole a row.
  const float top = 30, bottom = 62;
  FillShape(c, Box(0, top, w, bottom), Linear(0, top, Hex(0xF0, 0xE4, 0xB8), 0, bottom, Hex(0xD8, 0xC8, 0x98)),
            0, 0, w, h);
  Random random(156);
  for (float x = 3; x < w; x += 6) {
    for (int track = 0; track < 9; ++track) {
      float y = top + 3 + track * 3.3f;
      bool guide = track == 3;
      if (guide || random.Below(2))
        FillShape(c, Ellipse(x, y, guide ? 0.8f : 1.3f, guide ? 0.8f : 1.3f),
                  Hex(0x38, 0x24, 0x14), 0, 0, w, h);
    }
  }
  // The rollers at both ends, and the motor whose flywheel drives the
  // left one by a belt.
  for (float x : {30.0f, 226.0f}) {
    FillShape(c, RoundedBox(x - 9, top - 6, x + 9, bottom + 6, 3),
              Linear(x - 9, 0, Hex(0x30, 0x30, 0x34), x + 9, 0, Hex(0x90, 0x94, 0x9C)), 0, 0, w, h);
    FillShape(c, Box(x - 9, top + 14, x + 9, top + 17), Hex(0xC0, 0xC4, 0xCC), 0, 0, w, h, 0.5f);
  }
  FillShape(c, Capsule(30, bottom + 6, 62, 76, 1), Hex(0x18, 0x18, 0x1C), 0, 0, w, h);
  FillShape(c, RoundedBox(66, 68, 100, 84, 3),
            Linear(0, 68, Hex(0xC0, 0xC4, 0xCC), 0, 84, Hex(0x50, 0x54, 0x5C)), 0, 0, w, h);
  FillShape(c, Ellipse(62, 76, 8, 8), Sphere(62, 76, 8, Hex(0x20, 0x20, 0x24), Hex(0xA0, 0xA4, 0xB0)),
            0, 0, w, h);
  FillShape(c, Ellipse(62, 76, 2, 2), Hex(0x10, 0x10, 0x14), 0, 0, w, h);
  // The bar of lamps across the tape, each lighting the tape under it.
  FillShape(c, Box(118, top - 10, 132, bottom + 10), Hex(0x20, 0x20, 0x28), 0, 0, w, h);
  for (int i = 0; i < 9; ++i) {
    float y = top + 3 + i * 3.3f;
    FillShape(c, Ellipse(125, y, 6, 2.2f), Hex(0xFF, 0x40, 0x20), 0, 0, w, h, 0.35f);
    FillShape(c, Ellipse(125, y, 1.4f, 1.2f), Hex(0xFF, 0xB0, 0x90), 0, 0, w, h);
  }
  // The board and the flat cable to the printer port.
  FillShape(c, Box(160, 68, 220, 84), Hex(0x20, 0x70, 0x38), 0, 0, w, h);
  for (int i = 0; i < 5; ++i)
    FillShape(c, Box(164 + i * 11.0f, 71, 171 + i * 11.0f, 76), Hex(0x18, 0x18, 0x1C), 0, 0, w, h);
  for (int i = 0; i < 6; ++i)
    FillShape(c, Box(132, bottom + 6 + i * 1.2f, 160, bottom + 6.6f + i * 1.2f),
              i % 2 ? Hex(0x90, 0x90, 0xA0) : Hex(0xC8, 0xC8, 0xD0), 0, 0, w, h);
  FillShape(c, Box(220, 74, 256, 80), Hex(0x90, 0x94, 0xA8), 0, 0, w, h);
  Outline(c, Hex(0x20, 0x14, 0x0C), 1);
  return FinishArticlePicture(c, 153, Dither::None);
}

// A white stork seen from below, flying right: the wings spread wide,
// white in front and black behind with fingered tips, the neck stretched
// out to the long red bill and the red legs trailing behind.
void PaintStork(Canvas& c, float x, float y, float scale) {
  auto at = [&](std::vector<float> points) {
    for (size_t i = 0; i < points.size(); i += 2) {
      points[i] = x + points[i] * scale;
      points[i + 1] = y + points[i + 1] * scale;
    }
    return Polygon(points);
  };
  auto capsule = [&](float x0, float y0, float x1, float y1, float half) {
    return Capsule(x + x0 * scale, y + y0 * scale, x + x1 * scale, y + y1 * scale, half * scale);
  };
  const int w = c.width, h = c.height;
  const Rgb white = Hex(0xF8, 0xF8, 0xF4), black = Hex(0x18, 0x18, 0x20), red = Hex(0xE0, 0x40, 0x20);
  FillShape(c, capsule(-10, 0.5f, -30, 1.5f, 0.7f), red, 0, 0, w, h);
  for (float d : {-1.0f, 1.0f}) {
    FillShape(c, at({6, 2 * d, -9, 2 * d, -15, 28 * d, -3, 31 * d}), black, 0, 0, w, h);
    for (int finger = 0; finger < 4; ++finger) {
      float fx = -4.0f - finger * 2.6f;
      FillShape(c, capsule(fx, 29 * d, fx - 2.5f, 35 * d, 0.9f), black, 0, 0, w, h);
    }
    FillShape(c, at({6, 2 * d, -2, 2 * d, -8, 28 * d, -3, 30 * d}), white, 0, 0, w, h);
  }
  FillShape(c, Ellipse(x, y, 13 * scale, 3.5f * scale), white, 0, 0, w, h);
  FillShape(c, capsule(10, -0.5f, 20, -1, 1.6f), white, 0, 0, w, h);
  FillShape(c, Ellipse(x + 21 * scale, y - 1 * scale, 2.6f * scale, 2.2f * scale), white, 0, 0, w, h);
  FillShape(c, at({23, -1.8f, 33, -0.6f, 23, 0.2f}), red, 0, 0, w, h);
}

// From the institute's roof: the river with its bridge, the hills beyond,
// the roofs of the city and two storks flying north.
IndexedPicture StorksOverTheCity() {
  const int w = 300, h = 120, river = 84;
  Canvas c = MakeCanvas(w, h, Rgb{});
  ForEachPixel(c, [](int, int y, Rgb) {
    return Mix(Hex(0x58, 0x90, 0xE0), Hex(0xE8, 0xF0, 0xF8), Clamp01(y / 80.0f));
  });
  FillShape(
      c, [](float x, float y) { return y >= 58 - 22 * FractalNoise(x / 70, 0.5f, 4, 0.5f, 157); },
      Linear(0, 36, Hex(0x78, 0x90, 0x98), 0, 70, Hex(0x98, 0xAC, 0xB0)), 0, 0, w, river);
  FillShape(c, Box(0, river - 14, w, river), Hex(0x88, 0x98, 0x90), 0, 0, w, h);
  // The river and the chain bridge's two towers with their arches.
  FillShape(c, Box(0, river, w, h), Linear(0, river, Hex(0x50, 0x78, 0x98), 0, h, Hex(0x30, 0x50, 0x70)),
            0, 0, w, h);
  const Rgb stone = Hex(0x90, 0x88, 0x78);
  FillShape(c, Box(0, river - 2, w, river + 1), stone, 0, 0, w, h);
  for (float tx : {110.0f, 190.0f}) {
    FillShape(c, Minus(Box(tx - 8, river - 30, tx + 8, river + 8), Box(tx - 3, river - 22, tx + 3, river)),
              stone, 0, 0, w, h);
    FillShape(c, Box(tx - 10, river + 8, tx + 10, river + 12), Scale(stone, 0.7f), 0, 0, w, h);
  }
  for (float sign : {-1.0f, 1.0f}) {
    FillShape(
        c,
        [=](float x, float y) {
          float t = (x - 150) / 40;
          float sag = river - 30 + 18 * (1 - t * t);
          if (std::abs(t) <= 1) return std::abs(y - sag) < 0.8f;
          float outside = sign * (x - 150) - 40;
          return outside > 0 && outside < 60 && std::abs(y - (river - 30 + outside * 0.45f)) < 0.8f;
        },
        Hex(0x40, 0x40, 0x48), 0, 0, w, h);
  }
  // Reflections on the water.
  Random random(158);
  for (int i = 0; i < 30; ++i) {
    float x = random.Between(0, w), y = random.Between(river + 16, h - 2);
    FillShape(c, Box(x, y, x + random.Between(4, 14), y + 1), Hex(0xC8, 0xE0, 0xF0), 0, 0, w, h,
              0.5f);
  }
  // The roofs in front, on the near bank.
  for (float x = -4; x < w; x += 22) {
    float top = 100 + 8 * ValueNoise(x / 20, 1, 159);
    FillShape(c, Polygon({x, float(h), x, top + 6, x + 11, top - 4, x + 22, top + 6, x + 22, float(h)}),
              Mix(Hex(0xA0, 0x48, 0x30), Hex(0x70, 0x30, 0x24), ValueNoise(x / 9, 2, 160)), 0, 0, w,
              h);
  }
  PaintStork(c, 140, 30, 0.8f);
  PaintStork(c, 212, 22, 0.65f);
  Frame(c, Hex(0x10, 0x10, 0x18));
  return FinishArticlePicture(c, 154, Dither::Diffused, 0.4f);
}

}  // namespace

std::vector<IndexedPicture> MakeFeaturePictures() {
  return {SwampBattle(), FirstDemo(), SolarWind(), TapeReader(), StorksOverTheCity()};
}

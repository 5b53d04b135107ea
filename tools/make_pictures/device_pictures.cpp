// Article pictures of things: the ninth disk of the serial story, the test
// winner's graphics card, the letters' envelope, the prize CD, the key to
// the secret section, the tips' light bulb, a chip close-up and an old
// terminal.
#include <cmath>

#include "tools/make_pictures/article_picture.h"
#include "tools/make_pictures/noise.h"

namespace {

constexpr float kPi = 3.14159265f;

// A black 5.25-inch disk with an empty label and a pen-drawn nine in its
// corner.
IndexedPicture NinthDisk() {
  const int w = 92, h = 92;
  Canvas c = ArticleCanvas(w, h);
  // The notch box reaches x 91, past the jacket's edge at 90, so the cut is open at the side
  // instead of being a closed hole.
  Shape jacket = Minus(RoundedBox(2, 2, 90, 90, 2), Box(86, 30, 91, 38));
  FillShape(c, jacket, Linear(0, 0, Hex(0x30, 0x30, 0x36), 92, 92, Hex(0x0C, 0x0C, 0x10)), 0, 0, w,
            h);
  FillShape(c, Ellipse(46, 48, 15, 15), Hex(0x4A, 0x34, 0x24), 0, 0, w, h);
  FillShape(c, Ring(46, 48, 11, 7), Hex(0x7A, 0x60, 0x44), 0, 0, w, h);
  FillShape(c, Ellipse(46, 48, 6.5f, 6.5f), Hex(0x10, 0x12, 0x1C), 0, 0, w, h);
  FillShape(c, RoundedBox(41, 66, 51, 88, 4), Hex(0x4A, 0x34, 0x24), 0, 0, w, h);
  FillShape(c, Ellipse(62, 50, 2, 2), Hex(0x4A, 0x34, 0x24), 0, 0, w, h);
  FillShape(c, Box(10, 6, 82, 26),
            Linear(0, 6, Hex(0xF4, 0xF0, 0xE0), 0, 26, Hex(0xD8, 0xD0, 0xBC)), 0, 0, w, h);
  // The nine, in ink.
  FillShape(c, Ring(75.5f, 12, 3, 1.8f), Hex(0x20, 0x30, 0x80), 70, 6, 82, 26);
  // The stroke starts inside the right side of the ring, which joins the two into a nine. Both are
  // clipped to the right-hand end of the label.
  FillShape(c, Capsule(78, 12, 77, 21, 0.7f), Hex(0x20, 0x30, 0x80), 70, 6, 82, 26);
  FillShape(c, Minus(RoundedBox(2, 2, 90, 90, 2), RoundedBox(3, 3, 89, 89, 2)),
            Hex(0x50, 0x50, 0x58), 0, 0, w, h);
  Outline(c, Hex(0x04, 0x04, 0x08), 1);
  return FinishArticlePicture(c, 73, Dither::None);
}

IndexedPicture GraphicsCard() {
  const int w = 260, h = 92;
  Canvas c = ArticleCanvas(w, h);
  // The board, its gold edge fingers and the metal bracket at the left.
  FillShape(c, Box(14, 6, 252, 78),
            Linear(0, 6, Hex(0x2C, 0x80, 0x50), 0, 78, Hex(0x18, 0x58, 0x34)), 0, 0, w, h);
  FillShape(c, Box(60, 78, 220, 86), Hex(0x18, 0x58, 0x34), 0, 0, w, h);
  // The last finger ends at 63 + 37 * 4.1 + 2.5 = 217.2, inside the tab that ends at 220. More
  // fingers or a wider step would run off it.
  for (int i = 0; i < 38; ++i)
    FillShape(c, Box(63 + i * 4.1f, 79, 65.5f + i * 4.1f, 88),
              Linear(0, 79, Hex(0xFF, 0xE0, 0x80), 0, 88, Hex(0xC0, 0x90, 0x30)), 0, 0, w, h);
  FillShape(c, Box(2, 2, 12, 90), Linear(2, 0, Hex(0xE0, 0xE4, 0xEC), 12, 0, Hex(0x90, 0x94, 0xA0)),
            0, 0, w, h);
  FillShape(c, RoundedBox(3, 24, 11, 50, 2), Hex(0x30, 0x40, 0x90), 0, 0, w, h);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 5; ++j)
      FillShape(c, Ellipse(5.5f + i * 1.5f, 28 + j * 4.5f + (i % 2) * 2, 0.8f, 0.8f),
                Hex(0x10, 0x10, 0x18), 0, 0, w, h);
  // Traces under everything.
  Random random(76);
  // The traces are gathered in one mask and blended once; painted singly at 0.8 they would build
  // up where two overlap. They come before the fan and the chips, which have to hide the traces
  // beneath them.
  Mask traces = MakeMask(w, h);
  for (int i = 0; i < 40; ++i) {
    // The ranges keep the traces on the board: x1 is at most 200 + 50 = 250, and the board ends at
    // 252. The values come from one random sequence, so drawing them in another order changes the
    // picture.
    float y = random.Between(10, 74), x0 = random.Between(16, 200),
          x1 = x0 + random.Between(10, 50);
    FillMask(traces, Box(x0, y, x1, y + 1), 0, 0, w, h);
  }
  FillMask(c, traces, Solid(Hex(0x40, 0xA0, 0x68)), 0, 0, 0.8f);
  // The fan over the graphics chip, memory chips and a few parts.
  FillShape(c, RoundedBox(94, 12, 158, 72, 4),
            Linear(94, 0, Hex(0x40, 0x44, 0x50), 158, 0, Hex(0x20, 0x22, 0x28)), 0, 0, w, h);
  FillShape(c, Ellipse(126, 42, 26, 26), Hex(0x14, 0x14, 0x18), 0, 0, w, h);
  // The seven blades stand about 0.90 radians apart and fill 0.55 each, which leaves dark gaps.
  // They meet in a point at the centre, so the red hub has to be painted after them.
  for (int blade = 0; blade < 7; ++blade) {
    float a = blade * 2 * kPi / 7;
    FillShape(c,
              Polygon({126, 42, 126 + 24 * std::cos(a), 42 + 24 * std::sin(a),
                       126 + 22 * std::cos(a + 0.55f), 42 + 22 * std::sin(a + 0.55f)}),
              Hex(0x58, 0x5C, 0x68), 98, 14, 154, 70);
  }
  FillShape(c, Ellipse(126, 42, 8, 8), Hex(0xE0, 0x30, 0x30), 0, 0, w, h);
  Text(c, HeavyFont(), 105, 58, 8, "VOXEL3", Hex(0xE8, 0xE8, 0xF0));
  for (int i = 0; i < 4; ++i) {
    float x = 172 + (i % 2) * 36, y = 14 + (i / 2) * 32;
    FillShape(c, Box(x, y, x + 30, y + 22), Hex(0x18, 0x18, 0x1E), 0, 0, w, h);
    FillShape(c, Box(x + 2, y + 2, x + 28, y + 4), Hex(0x40, 0x40, 0x48), 0, 0, w, h);
  }
  for (int i = 0; i < 4; ++i) {
    float x = 30 + i * 14;
    FillShape(c, Box(x, 56, x + 8, 64), Hex(0xC8, 0xA0, 0x60), 0, 0, w, h);
    FillShape(c, Ellipse(x + 5, 20, 5, 5),
              Sphere(x + 5, 20, 5, Hex(0x10, 0x20, 0x50), Hex(0x60, 0x90, 0xE0)), 0, 0, w, h);
  }
  Outline(c, Hex(0x06, 0x0C, 0x08), 1);
  return FinishArticlePicture(c, 76, Dither::None);
}

IndexedPicture Envelope() {
  const int w = 80, h = 56;
  Canvas c = ArticleCanvas(w, h);
  FillShape(c, Box(4, 8, 76, 52), Linear(0, 8, Hex(0xF8, 0xF0, 0xD8), 0, 52, Hex(0xD8, 0xC8, 0xA0)),
            0, 0, w, h);
  // This fold rises to y 28 and the flap hangs down to 34, so the flap must come second to lie on
  // top. The seal then covers the flap's tip.
  FillShape(c, Polygon({4, 52, 40, 28, 76, 52}), Hex(0xE8, 0xDC, 0xB8), 0, 0, w, h);
  FillShape(c, Polygon({4, 8, 76, 8, 40, 34}),
            Linear(0, 8, Hex(0xE0, 0xD0, 0xA8), 0, 34, Hex(0xC8, 0xB4, 0x88)), 0, 0, w, h);
  FillShape(c, Ellipse(40, 32, 7, 7),
            Sphere(40, 32, 7, Hex(0x70, 0x08, 0x08), Hex(0xE0, 0x40, 0x30)), 0, 0, w, h);
  FillShape(c, Box(58, 12, 72, 24), Hex(0x40, 0x70, 0xC0), 0, 0, w, h);
  FillShape(c, Ellipse(65, 18, 3.5f, 3.5f), Hex(0xF0, 0xD0, 0x50), 0, 0, w, h);
  Outline(c, Hex(0x30, 0x24, 0x10), 1);
  return FinishArticlePicture(c, 77, Dither::None);
}

IndexedPicture PrizeDisc() {
  const int w = 44, h = 44;
  Canvas c = ArticleCanvas(w, h);
  FillShape(
      c, Minus(Ellipse(22, 22, 21, 21), Ellipse(22, 22, 3, 3)),
      [](float x, float y) {
        // The angle jumps from pi to minus pi at the left of the disc. The waves use a whole
        // multiple of it, 2, so the colours agree on both sides of the jump; a factor of 1.5 would
        // show a seam.
        float angle = std::atan2(y - 22, x - 22);
        Rgb rainbow{0.5f + 0.5f * std::cos(angle * 2), 0.5f + 0.5f * std::cos(angle * 2 + 2.1f),
                    0.5f + 0.5f * std::cos(angle * 2 + 4.2f)};
        Rgb silver = Mix(Hex(0x9C, 0xA4, 0xB4), Hex(0xF4, 0xF8, 0xFF),
                         0.5f + 0.5f * std::cos(angle * 2 + 0.6f));
        return Mix(silver, rainbow, 0.3f);
      },
      0, 0, w, h);
  FillShape(c, Ring(22, 22, 8, 3), Hex(0xD8, 0xDC, 0xE4), 0, 0, w, h, 0.7f);
  FillShape(c, RoundedBox(24, 28, 43, 42, 3), Hex(0xD0, 0x20, 0x20), 0, 0, w, h);
  Text(c, HeavyFont(), 26, 26, 8, "4x", Hex(0xFF, 0xFF, 0xFF));
  Outline(c, Hex(0x20, 0x20, 0x28), 1);
  return FinishArticlePicture(c, 78, Dither::None);
}

IndexedPicture GoldenKey() {
  const int w = 120, h = 56;
  Canvas c = ArticleCanvas(w, h);
  // The colour depends on position alone, so the shine runs unbroken across bow, shaft and bit,
  // repeating about every 57 units of x + y. The darkening starts at y 14, and the clamp keeps the
  // rows above it from going negative.
  Paint gold = [](float x, float y) {
    float shine = 0.5f + 0.5f * std::sin((x + y) / 9);
    return Mix(Mix(Hex(0xB0, 0x78, 0x20), Hex(0xFF, 0xE8, 0x90), shine), Hex(0x80, 0x50, 0x10),
               Clamp01((y - 14) / 60));
  };
  Shape bow = Minus(Ellipse(24, 28, 20, 20), Ellipse(24, 28, 9, 9));
  // The shaft starts at x 40, inside the bow's outer edge at 44, so the union has no gap. The
  // teeth begin at y 32, where the shaft ends.
  Shape shaft = Box(40, 24, 112, 32);
  Shape bit = Union(Box(88, 32, 96, 46), Union(Box(100, 32, 106, 42), Box(108, 32, 112, 48)));
  FillShape(c, Union(bow, Union(shaft, bit)), gold, 0, 0, w, h);
  FillShape(c, Ring(24, 28, 16, 13), Hex(0xFF, 0xF0, 0xB0), 0, 0, w, h, 0.6f);
  FillShape(c, Box(42, 25, 110, 26.5f), Hex(0xFF, 0xF4, 0xC0), 0, 0, w, h, 0.8f);
  Outline(c, Hex(0x30, 0x18, 0x04), 1);
  return FinishArticlePicture(c, 79, Dither::None);
}

IndexedPicture LightBulb() {
  const int w = 64, h = 64;
  Canvas c = ArticleCanvas(w, h);
  for (int i = 0; i < 8; ++i) {
    // Subtracting 3.5 centres the eight rays on straight up. They reach 3.5 * 0.42 = 1.47 radians,
    // about 84 degrees, to either side, so none points below the horizontal.
    float a = -kPi / 2 + (i - 3.5f) * 0.42f;
    FillShape(c,
              Capsule(32 + 23 * std::cos(a), 24 + 23 * std::sin(a), 32 + 30 * std::cos(a),
                      24 + 30 * std::sin(a), 1.5f),
              Hex(0xFF, 0xE0, 0x60), 0, 0, w, h);
  }
  // Glass and neck are filled as one shape, so the shading crosses their joint. Its bright centre
  // lies up and left of the bulb's own: at (32, 24) the blend is 7.07 / 22, about 0.32.
  FillShape(
      c, Union(Ellipse(32, 24, 16, 16), Polygon({22, 34, 42, 34, 38, 46, 26, 46})),
      [](float x, float y) {
        return Mix(Hex(0xFF, 0xFF, 0xE0), Hex(0xF0, 0xB0, 0x20),
                   Clamp01(std::hypot(x - 27, y - 19) / 22));
      },
      0, 0, w, h);
  // Rings 3.5 high at steps of 4 leave half a pixel between them, and the third ends at 57.5, just
  // above the tip.
  for (int i = 0; i < 3; ++i)
    FillShape(c, RoundedBox(25, 46 + i * 4.0f, 39, 49.5f + i * 4.0f, 1.5f),
              Linear(25, 0, Hex(0xD0, 0xD4, 0xDC), 39, 0, Hex(0x70, 0x74, 0x80)), 0, 0, w, h);
  FillShape(c, Polygon({28, 58, 36, 58, 33, 62, 31, 62}), Hex(0x40, 0x40, 0x48), 0, 0, w, h);
  FillShape(c, Ellipse(26, 19, 4, 6), Hex(0xFF, 0xFF, 0xFF), 0, 0, w, h, 0.8f);
  Outline(c, Hex(0x30, 0x20, 0x08), 1);
  return FinishArticlePicture(c, 82, Dither::None, 0, 20);
}

// The cheapest card's graphics chip, close up.
IndexedPicture ChipCloseUp() {
  const int w = 100, h = 62;
  Canvas c = ArticleCanvas(w, h);
  FillShape(c, RoundedBox(0, 0, w, h, 4),
            Linear(0, 0, Hex(0x2C, 0x74, 0x48), 100, 62, Hex(0x16, 0x48, 0x2C)), 0, 0, w, h);
  // The pins run two units under the chip's body, which is painted afterwards and covers their
  // inner ends. The lower gradient is the upper one reversed, so the bright ends point outwards on
  // both sides.
  for (int i = 0; i < 9; ++i) {
    float x = 20 + i * 7.5f;
    FillShape(c, Box(x, 3, x + 3.5f, 12),
              Linear(0, 3, Hex(0xF0, 0xF0, 0xF4), 0, 12, Hex(0x90, 0x94, 0xA0)), 0, 0, w, h);
    FillShape(c, Box(x, 50, x + 3.5f, 59),
              Linear(0, 50, Hex(0x90, 0x94, 0xA0), 0, 59, Hex(0xF0, 0xF0, 0xF4)), 0, 0, w, h);
  }
  FillShape(c, RoundedBox(14, 10, 86, 52, 2),
            Linear(14, 10, Hex(0x48, 0x48, 0x50), 86, 52, Hex(0x16, 0x16, 0x1A)), 0, 0, w, h);
  FillShape(c, Ellipse(20, 16, 2, 2), Hex(0x90, 0x90, 0x98), 0, 0, w, h);
  Text(c, BodyFont(), 22, 16, 8, "VAKOND", Hex(0xE0, 0xE0, 0xE8));
  Text(c, BodyFont(), 38, 31, 8, "LX", Hex(0xA0, 0xA8, 0xC0));
  return FinishArticlePicture(c, 83, Dither::None);
}

// An old terminal of the serial story, its screen full of capitals.
IndexedPicture OldTerminal() {
  const int w = 100, h = 78;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 50, 74, 46, 4);
  FillShape(c, RoundedBox(4, 2, 96, 72, 6),
            Linear(0, 2, Hex(0xD8, 0xCC, 0xA8), 0, 72, Hex(0x9C, 0x90, 0x70)), 0, 0, w, h);
  FillShape(c, RoundedBox(11, 8, 89, 56, 7), Hex(0x40, 0x3C, 0x30), 0, 0, w, h);
  FillShape(
      c, RoundedBox(13, 10, 87, 54, 6),
      [](float x, float y) {
        // Dividing by 40 and 26 makes the glow an oval that suits the screen. Near a corner the
        // distance is about 1.25, which the clamp holds at the darkest colour.
        return Mix(Hex(0x10, 0x28, 0x14), Hex(0x04, 0x0C, 0x06),
                   Clamp01(std::hypot((x - 50) / 40, (y - 32) / 26)));
      },
      0, 0, w, h);
  // The text goes into a mask because it is painted twice, blurred as a glow and then sharp. In
  // the other order the glow would tint the letters.
  Mask letters = MakeMask(w, h);
  // A hex escape runs on for as long as hex digits follow, and here the L ends it. Before a letter
  // from A to F the literal would have to be split in two.
  const char* lines[] = {"G\x95LYA 61", "KULCS?", "_"};
  for (int i = 0; i < 3; ++i) DrawFontText(letters, BodyFont(), 18, 9 + i * 13, 8, lines[i]);
  FillMask(c, Blur(letters, 1), Solid(Hex(0x30, 0xC0, 0x50)), 0, 0, 0.7f);
  FillMask(c, letters, Solid(Hex(0x90, 0xFF, 0x90)));
  FillShape(c, Ellipse(84, 64, 2.5f, 2.5f), Hex(0xE0, 0x40, 0x30), 0, 0, w, h);
  for (int i = 0; i < 4; ++i)
    FillShape(c, Box(14 + i * 6.0f, 62, 18 + i * 6.0f, 66), Hex(0x80, 0x74, 0x58), 0, 0, w, h);
  Outline(c, Hex(0x20, 0x1C, 0x10), 1);
  return FinishArticlePicture(c, 88, Dither::None);
}

}  // namespace

// A braced list is evaluated from left to right, so the pictures are made and returned in the
// order written.
std::vector<IndexedPicture> MakeDevicePictures() {
  return {NinthDisk(), GraphicsCard(), Envelope(),    PrizeDisc(),
          GoldenKey(), LightBulb(),    ChipCloseUp(), OldTerminal()};
}

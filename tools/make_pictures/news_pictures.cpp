// The news section's small pictures, one beside the story each: the
// night-rate modem, the first DVD, the laptop, the cheaper processor, the
// record hard disk and the last page of 1999's calendar.
#include <cmath>

#include "tools/make_pictures/article_picture.h"

namespace {

constexpr float kPi = 3.14159265f;

// An external modem on its feet: the lit front panel, a label on the lid
// and the telephone cord curling away to its plug.
IndexedPicture Modem() {
  const int w = 156, h = 70;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 64, 60, 58, 5);
  // The curled cord behind the case, to the wall plug on the right.
  for (int i = 0; i < 40; ++i) {
    float t0 = i / 40.0f, t1 = (i + 1) / 40.0f;
    auto x = [](float t) { return 112 + 34 * t; };
    auto y = [](float t) { return 30 + 14 * t + 4 * std::sin(t * 14 * kPi); };
    FillShape(c, Capsule(x(t0), y(t0), x(t1), y(t1), 1.1f), Hex(0x30, 0x30, 0x38), 100, 10, w, h);
  }
  FillShape(c, RoundedBox(138, 38, 152, 52, 2),
            Linear(0, 38, Hex(0xE8, 0xE4, 0xD8), 0, 52, Hex(0xA8, 0xA0, 0x90)), 0, 0, w, h);
  FillShape(c, Box(142, 42, 148, 46), Hex(0x20, 0x20, 0x24), 0, 0, w, h);
  // The lid in perspective, then the front face.
  FillShape(c, Polygon({14, 24, 30, 8, 118, 8, 110, 24}),
            Linear(0, 8, Hex(0xF0, 0xEA, 0xD8), 0, 24, Hex(0xD8, 0xD0, 0xBC)), 0, 0, w, h);
  FillShape(c, RoundedBox(14, 24, 110, 52, 3),
            Linear(0, 24, Hex(0xD4, 0xCC, 0xB4), 0, 52, Hex(0x98, 0x90, 0x78)), 0, 0, w, h);
  FillShape(c, Polygon({110, 24, 118, 8, 118, 38, 110, 52}),
            Linear(110, 0, Hex(0xB8, 0xB0, 0x98), 118, 0, Hex(0x88, 0x80, 0x6C)), 0, 0, w, h);
  for (int i = 0; i < 6; ++i)
    FillShape(c, Capsule(40 + i * 12.0f, 12, 36 + i * 12.0f, 20, 1), Hex(0xB0, 0xA8, 0x90), 0, 0,
              w, h);
  Text(c, HeavyFont(), 20, 26, 8, "33600", Hex(0x30, 0x34, 0x48));
  // The lamps: carrier, receive and send lit, the rest dark.
  const bool lit[] = {true, true, false, true, true, false, true};
  for (int i = 0; i < 7; ++i) {
    float x = 24 + i * 11.0f;
    Rgb on = i == 3 ? Hex(0xFF, 0x50, 0x40) : Hex(0x60, 0xFF, 0x70);
    if (lit[i]) FillShape(c, Ellipse(x, 45, 4, 3), on, 0, 0, w, h, 0.35f);
    FillShape(c, Ellipse(x, 45, 2, 1.6f), lit[i] ? on : Hex(0x40, 0x44, 0x3C), 0, 0, w, h);
  }
  FillShape(c, Box(20, 52, 30, 56), Hex(0x30, 0x30, 0x30), 0, 0, w, h);
  FillShape(c, Box(94, 52, 104, 56), Hex(0x30, 0x30, 0x30), 0, 0, w, h);
  Outline(c, Hex(0x28, 0x24, 0x1C), 1);
  return FinishArticlePicture(c, 140, Dither::None);
}

// A DVD half out of its case: the disc's rainbow sheen over silver.
IndexedPicture Dvd() {
  const int w = 140, h = 72;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 70, 66, 64, 4);
  FillShape(c, RoundedBox(6, 2, 58, 68, 3),
            Linear(0, 2, Hex(0x30, 0x40, 0x90), 0, 68, Hex(0x10, 0x16, 0x40)), 0, 0, w, h);
  FillShape(c, Box(12, 8, 54, 62), Linear(12, 8, Hex(0x20, 0x28, 0x58), 54, 62, Hex(0x08, 0x0A, 0x20)),
            0, 0, w, h);
  Text(c, HeavyFont(), 21, 12, 8, "DVD", Hex(0xF0, 0xF0, 0xFF));
  FillShape(c, Box(16, 30, 50, 31), Hex(0xC0, 0xC8, 0xFF), 0, 0, w, h);
  Text(c, BodyFont(), 15, 36, 8, "4,7", Hex(0xE0, 0xC0, 0x50));
  Text(c, BodyFont(), 24, 48, 8, "GB", Hex(0xE0, 0xC0, 0x50));
  const float cx = 96, cy = 36, r = 33;
  FillShape(
      c, Minus(Ellipse(cx, cy, r, r), Ellipse(cx, cy, 4, 4)),
      [=](float x, float y) {
        float angle = std::atan2(y - cy, x - cx);
        float radius = std::hypot(x - cx, y - cy) / r;
        Rgb rainbow{0.5f + 0.5f * std::cos(angle * 2 + radius * 3),
                    0.5f + 0.5f * std::cos(angle * 2 + radius * 3 + 2.1f),
                    0.5f + 0.5f * std::cos(angle * 2 + radius * 3 + 4.2f)};
        Rgb silver = Mix(Hex(0x90, 0x98, 0xA8), Hex(0xF4, 0xF8, 0xFF),
                         0.5f + 0.5f * std::cos(angle * 2 + 0.8f));
        return Mix(silver, rainbow, 0.35f);
      },
      0, 0, w, h);
  FillShape(c, Ring(cx, cy, 13, 5), Hex(0xD8, 0xDC, 0xE4), 0, 0, w, h, 0.8f);
  FillShape(c, Ring(cx, cy, 13, 12), Hex(0x80, 0x88, 0x98), 0, 0, w, h);
  FillShape(c, Intersect(Ring(cx, cy, 28, 26), Box(cx - 40, cy - 40, cx + 2, cy - 10)),
            Hex(0xFF, 0xFF, 0xFF), 0, 0, w, h, 0.6f);
  Outline(c, Hex(0x14, 0x16, 0x24), 1);
  return FinishArticlePicture(c, 141, Dither::Diffused, 0.4f);
}

// A laptop, opened: a window on its colour screen, the keyboard and the
// touchpad.
IndexedPicture Laptop() {
  const int w = 136, h = 74;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 68, 70, 62, 4);
  // The base in perspective, with rows of keys.
  FillShape(c, Polygon({18, 50, 118, 50, 132, 70, 4, 70}),
            Linear(0, 50, Hex(0x58, 0x5C, 0x68), 0, 70, Hex(0x34, 0x36, 0x40)), 0, 0, w, h);
  for (int row = 0; row < 3; ++row) {
    float y = 52 + row * 4.5f, inset = 16 - row * 3.2f;
    for (int key = 0; key < 14; ++key) {
      float left = inset + 4 + key * ((w - 2 * inset - 8) / 14.0f);
      FillShape(c, Box(left, y, left + 5.5f, y + 3), Hex(0x1C, 0x1E, 0x24), 0, 0, w, h);
    }
  }
  FillShape(c, RoundedBox(61, 64, 75, 69, 1.5f), Hex(0x90, 0x94, 0xA8), 0, 0, w, h);
  // The lid and its screen.
  FillShape(c, RoundedBox(22, 2, 114, 50, 3),
            Linear(0, 2, Hex(0x50, 0x54, 0x60), 0, 50, Hex(0x30, 0x32, 0x3C)), 0, 0, w, h);
  FillShape(c, Box(28, 7, 108, 45), Linear(0, 7, Hex(0x30, 0x70, 0x98), 0, 45, Hex(0x18, 0x40, 0x68)),
            0, 0, w, h);
  FillShape(c, Box(38, 13, 92, 37), Hex(0xD8, 0xDC, 0xE0), 0, 0, w, h);
  FillShape(c, Box(38, 13, 92, 17), Hex(0x20, 0x28, 0x90), 0, 0, w, h);
  for (int i = 0; i < 4; ++i)
    FillShape(c, Box(42, 21 + i * 4.0f, 42 + (i % 2 ? 30 : 44), 22.5f + i * 4.0f),
              Hex(0x50, 0x54, 0x60), 0, 0, w, h);
  FillShape(c, Box(28, 7, 108, 9), Hex(0xFF, 0xFF, 0xFF), 0, 0, w, h, 0.25f);
  Outline(c, Hex(0x10, 0x10, 0x14), 1);
  return FinishArticlePicture(c, 142, Dither::None);
}

// A processor from above: gold pins round the ceramic, the metal lid over
// the chip and its clock rate.
IndexedPicture Processor() {
  const int w = 84, h = 74;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 44, 70, 36, 4);
  FillShape(c, RoundedBox(8, 2, 76, 70, 3),
            Linear(8, 2, Hex(0xC8, 0xB8, 0x98), 76, 70, Hex(0x88, 0x78, 0x5C)), 0, 0, w, h);
  for (int i = 0; i < 12; ++i)
    for (int side = 0; side < 4; ++side) {
      float along = 14 + i * 5.0f;
      float x = side < 2 ? along : side == 2 ? 11 : 73;
      float y = side < 2 ? (side == 0 ? 5 : 67) : along - 6;
      FillShape(c, Ellipse(x, y, 1.3f, 1.3f), Hex(0xE8, 0xC0, 0x50), 0, 0, w, h);
    }
  FillShape(c, Box(18, 12, 66, 60),
            Linear(18, 12, Hex(0xE8, 0xEC, 0xF0), 66, 60, Hex(0x90, 0x94, 0xA0)), 0, 0, w, h);
  FillShape(c, Box(18, 12, 66, 13), Hex(0xFF, 0xFF, 0xFF), 0, 0, w, h, 0.7f);
  Text(c, HeavyFont(), 30, 17, 8, "300", Hex(0x20, 0x24, 0x40));
  Text(c, BodyFont(), 30, 35, 8, "MHz", Hex(0x30, 0x34, 0x50));
  FillShape(c, Polygon({8, 60, 18, 70, 8, 70}), Hex(0x50, 0x44, 0x30), 0, 0, w, h);
  Outline(c, Hex(0x20, 0x1A, 0x10), 1);
  return FinishArticlePicture(c, 143, Dither::None);
}

// A hard disk with its lid off: the mirror platter and the head's arm.
IndexedPicture HardDisk() {
  const int w = 112, h = 74;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 56, 68, 52, 4);
  FillShape(c, RoundedBox(4, 2, 108, 66, 4),
            Linear(4, 2, Hex(0xB8, 0xBC, 0xC4), 108, 66, Hex(0x68, 0x6C, 0x78)), 0, 0, w, h);
  FillShape(c, RoundedBox(8, 6, 104, 62, 3), Hex(0x50, 0x54, 0x5C), 0, 0, w, h);
  const float cx = 40, cy = 34, r = 27;
  FillShape(
      c, Ellipse(cx, cy, r, r),
      [=](float x, float y) {
        float angle = std::atan2(y - cy, x - cx);
        return Mix(Hex(0x70, 0x78, 0x88), Hex(0xF8, 0xFA, 0xFF),
                   0.5f + 0.5f * std::cos(angle * 2 - 0.7f));
      },
      0, 0, w, h);
  FillShape(c, Ellipse(cx, cy, 7, 7), Hex(0x98, 0x9C, 0xA8), 0, 0, w, h);
  FillShape(c, Ellipse(cx, cy, 2.5f, 2.5f), Hex(0x40, 0x44, 0x50), 0, 0, w, h);
  // The arm swings from its pivot in the corner to a middle track.
  FillShape(c, Capsule(88, 50, 52, 22, 2.5f), Hex(0xC8, 0xCC, 0xD4), 0, 0, w, h);
  FillShape(c, Polygon({54, 20, 48, 18, 50, 26}), Hex(0xE0, 0xB0, 0x40), 0, 0, w, h);
  FillShape(c, Ellipse(88, 50, 7, 7), Sphere(88, 50, 7, Hex(0x30, 0x30, 0x38), Hex(0xB0, 0xB4, 0xC0)),
            0, 0, w, h);
  for (float sx : {12.0f, 100.0f})
    for (float sy : {10.0f, 58.0f}) FillShape(c, Ellipse(sx, sy, 2, 2), Hex(0x28, 0x28, 0x30), 0, 0, w, h);
  Text(c, BodyFont(), 76, 10, 8, "8", Hex(0xF0, 0xD0, 0x60));
  Text(c, BodyFont(), 84, 10, 8, "GB", Hex(0xF0, 0xD0, 0x60));
  Outline(c, Hex(0x18, 0x18, 0x20), 1);
  return FinishArticlePicture(c, 144, Dither::None);
}

// The last page of the desk calendar: 31 December 1999, its corner
// turning up.
IndexedPicture LastCalendarPage() {
  const int w = 92, h = 80;
  Canvas c = ArticleCanvas(w, h);
  DropShadow(c, 46, 74, 40, 4);
  FillShape(c, Box(12, 10, 84, 74), Hex(0xB8, 0xB4, 0xA8), 0, 0, w, h);
  FillShape(c, Polygon({8, 6, 80, 6, 80, 62, 70, 72, 8, 72}),
            Linear(0, 6, Hex(0xFF, 0xFC, 0xF4), 0, 72, Hex(0xE0, 0xDC, 0xD0)), 0, 0, w, h);
  FillShape(c, Polygon({80, 62, 70, 72, 72, 64}),
            Linear(80, 62, Hex(0xC0, 0xBC, 0xB0), 70, 72, Hex(0xF8, 0xF4, 0xEC)), 0, 0, w, h);
  FillShape(c, Box(8, 6, 80, 20), Hex(0xC8, 0x28, 0x20), 0, 0, w, h);
  Text(c, HeavyFont(), 28, 5, 8, "1999", Hex(0xFF, 0xFF, 0xFF));
  Text(c, TitleFontTall(), 8, 14, 14, "31", Hex(0x20, 0x20, 0x28), 2);
  Text(c, BodyFont(), 12, 52, 8, "DECEMBER", Hex(0x50, 0x50, 0x58));
  for (int i = 0; i < 6; ++i)
    FillShape(c, RoundedBox(14 + i * 11.0f, 1, 17 + i * 11.0f, 10, 1.5f), Hex(0x70, 0x74, 0x80), 0,
              0, w, h);
  Outline(c, Hex(0x28, 0x20, 0x18), 1);
  return FinishArticlePicture(c, 145, Dither::None);
}

}  // namespace

std::vector<IndexedPicture> MakeNewsPictures() {
  return {Modem(), Dvd(), Laptop(), Processor(), HardDisk(), LastCalendarPage()};
}

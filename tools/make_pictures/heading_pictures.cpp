// The small pictures of the heading rows in article lists: the flag and
// the globe at the row's own height (16 x 16) for home and world news, a
// joystick that stands out above its row (24 x 24) for the tests, and an
// ornament for the top of the list (32 x 12).
#include <cmath>

#include "tools/make_pictures/article_picture.h"
#include "tools/make_pictures/picture_families.h"

namespace {

IndexedPicture Finish(const Canvas& canvas, uint16_t number) {
  return FinishArticlePicture(canvas, number, Dither::None, 0, 11);
}

// Home news: the national flag, waving.
IndexedPicture FlagIcon() {
  Canvas c = ArticleCanvas(16, 16);
  const Rgb stripes[] = {Hex(0xD8, 0x30, 0x30), Hex(0xF8, 0xF8, 0xF8), Hex(0x30, 0x90, 0x40)};
  for (int i = 0; i < 3; ++i)
    FillShape(
        c,
        [=](float x, float y) {
          float wave = 1.2f * std::sin(x / 2.6f);
          return x >= 3 && x < 15 && y >= 3 + i * 3.4f + wave && y < 6.4f + i * 3.4f + wave;
        },
        stripes[i], 0, 0, 16, 16);
  FillShape(c, Box(1, 1, 2.5f, 16), Hex(0xA0, 0x78, 0x40), 0, 0, 16, 16);
  Outline(c, Hex(0x10, 0x0C, 0x08), 1);
  return Finish(c, 93);
}

// World news: a small globe.
IndexedPicture GlobeIcon() {
  Canvas c = ArticleCanvas(16, 16);
  FillShape(c, Ellipse(8, 8, 7, 7), Sphere(8, 8, 7, Hex(0x18, 0x30, 0x80), Hex(0x60, 0xA8, 0xF0)),
            0, 0, 16, 16);
  FillShape(c,
            Intersect(Ellipse(8, 8, 7, 7), Union(Ellipse(6, 6, 3, 2.2f), Ellipse(10, 11, 2.5f, 2))),
            Hex(0x50, 0xB0, 0x50), 0, 0, 16, 16);
  FillShape(c, Intersect(Ellipse(8, 8, 7, 7), Union(Ring(8, 8, 3.6f, 3), Box(7.6f, 1, 8.4f, 15))),
            Hex(0xD0, 0xE8, 0xFF), 0, 0, 16, 16, 0.6f);
  Outline(c, Hex(0x08, 0x0A, 0x14), 1);
  return Finish(c, 94);
}

IndexedPicture JoystickIcon() {
  Canvas c = ArticleCanvas(24, 24);
  FillShape(c, Polygon({3, 22, 21, 22, 18, 16, 6, 16}),
            Linear(0, 16, Hex(0x50, 0x50, 0x58), 0, 22, Hex(0x20, 0x20, 0x24)), 0, 0, 24, 24);
  FillShape(c, Capsule(12, 16, 13, 7, 1.5f), Hex(0xB0, 0xB4, 0xC0), 0, 0, 24, 24);
  FillShape(c, Ellipse(13, 6, 4.5f, 4.5f),
            Linear(10, 3, Hex(0xFF, 0x80, 0x70), 16, 10, Hex(0xA0, 0x10, 0x10)), 0, 0, 24, 24);
  FillShape(c, Ellipse(18, 18, 1.8f, 1.2f), Hex(0xFF, 0x50, 0x40), 0, 0, 24, 24);
  Outline(c, Hex(0x08, 0x08, 0x0C), 1);
  return Finish(c, 95);
}

// Drawn at x = 600 like every row picture, so at most 40 wide to stay on
// the screen.
IndexedPicture Ornament() {
  Canvas c = ArticleCanvas(32, 12);
  Paint gold = Linear(0, 2, Hex(0xFF, 0xE8, 0x98), 0, 10, Hex(0xB0, 0x78, 0x28));
  FillShape(c, Polygon({1, 6, 12, 5, 12, 7}), gold, 0, 0, 32, 12);
  FillShape(c, Polygon({31, 6, 20, 5, 20, 7}), gold, 0, 0, 32, 12);
  FillShape(c, Polygon({16, 1, 21, 6, 16, 11, 11, 6}), gold, 0, 0, 32, 12);
  FillShape(c, Polygon({16, 3.5f, 18.5f, 6, 16, 8.5f, 13.5f, 6}), Hex(0x30, 0x50, 0xB0), 0, 0, 32,
            12);
  Outline(c, Hex(0x20, 0x14, 0x04), 1);
  return Finish(c, 96);
}

}  // namespace

std::vector<IndexedPicture> MakeHeadingPictures() {
  return {FlagIcon(), GlobeIcon(), JoystickIcon(), Ornament()};
}

/*
 * Helpers that paint onto a canvas with a transparent surround and then turn it into a numbered
 * indexed picture. Painting raises the canvas's cover along with its colour, and Outline reads
 * that cover back, so it rings only what was painted before it. FinishArticlePicture comes last,
 * as later painting does not reach the picture it returns.
 */
#include "tools/make_pictures/article_picture.h"

#include <algorithm>
#include <cmath>

Canvas ArticleCanvas(int width, int height) {
  return MakeCanvas(width, height, Hex(0x10, 0x12, 0x1C), false);
}

IndexedPicture FinishArticlePicture(const Canvas& canvas, uint16_t number, Dither dither,
                                    float strength, int colours) {
  QuantiseOptions options;
  options.colours = colours;
  options.keyed = true;
  options.dither = dither;
  options.ditherStrength = strength;
  IndexedPicture picture = Quantise(canvas, options);
  picture.number = number;
  return picture;
}

void Frame(Canvas& canvas, Rgb colour) {
  Shape rim = Minus(Box(0, 0, canvas.width, canvas.height),
                    Box(1, 1, canvas.width - 1.0f, canvas.height - 1.0f));
  FillShape(canvas, rim, colour, 0, 0, canvas.width, canvas.height);
}

void DropShadow(Canvas& canvas, float cx, float cy, float rx, float ry) {
  // Four nested ellipses at 1, 0.8, 0.6 and 0.4 of the radii, each a quarter opaque: the rim is
  // darkened by 0.25 and the centre by 1 - 0.75^4, about 0.68. Cover rises to 0.25 at most,
  // because FillShape keeps the larger value instead of adding.
  for (int i = 0; i < 4; ++i) {
    float grow = 1 - i * 0.2f;
    FillShape(canvas, Ellipse(cx, cy, rx * grow, ry * grow), Hex(0x08, 0x08, 0x10), int(cx - rx),
              int(cy - ry), int(cx + rx + 1), int(cy + ry + 1), 0.25f);
  }
}

void Outline(Canvas& canvas, Rgb colour, float width) {
  Mask painted = MakeMask(canvas.width, canvas.height);
  painted.value = canvas.cover;
  Mask ring = Grow(painted, width);
  // Taking the painted cover away leaves the ring only where pixels were not yet fully painted, so
  // the shapes themselves keep their colour.
  for (size_t i = 0; i < ring.value.size(); ++i)
    ring.value[i] = std::max(0.0f, ring.value[i] - painted.value[i]);
  FillMask(canvas, ring, Solid(colour));
}

void Text(Canvas& canvas, const BitmapFont& font, int x, int y, int spacing,
          const std::string& text, Rgb colour, int scale) {
  Mask mask = MakeMask(canvas.width, canvas.height);
  DrawFontText(mask, font, x, y, spacing, text, scale);
  FillMask(canvas, mask, Solid(colour));
}

Paint Sphere(float cx, float cy, float r, Rgb dark, Rgb light) {
  return [=](float x, float y) {
    float nx = (x - cx) / r, ny = (y - cy) / r;
    // Completes (nx, ny) to a unit normal facing the viewer; outside the disc the root is held at
    // 0. With y growing downwards, the negative x and y weights put the light at the upper left,
    // and the centre gets 0.63.
    float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    float lit = Clamp01(-0.55f * nx - 0.55f * ny + 0.63f * nz);
    return Mix(dark, light, lit);
  };
}

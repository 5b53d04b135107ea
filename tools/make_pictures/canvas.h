// A true-colour drawing surface for the demo pictures: colours as floats
// from 0 to 1, a coverage value per pixel for pictures with a transparent
// surround, and filled shapes with anti-aliased edges (4 x 4 samples a
// pixel). Pictures are painted here and made indexed by quantise.h.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb a, float factor);
Rgb Add(Rgb a, Rgb b);
// From 8-bit components, e.g. Hex(0x20, 0x40, 0x80).
Rgb Hex(int r, int g, int b);
float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float v);

struct Canvas {
  int width = 0, height = 0;
  std::vector<Rgb> colour;
  std::vector<float> cover;  // 0 transparent ... 1 painted
};

// All pixels in fill; cover 1 when opaque, else 0 (the colour then is the
// matte that anti-aliased edges blend into).
Canvas MakeCanvas(int width, int height, Rgb fill, bool opaque = true);

Rgb& At(Canvas& canvas, int x, int y);

// Whether the point (x, y) in pixel units (pixel centres at +0.5) is
// inside, and a box that holds every inside point (unbounded for shapes
// made from a bare test), so that fills visit only that box.
struct Shape {
  std::function<bool(float x, float y)> inside;
  float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;

  template <typename Test>
  requires(!std::is_same_v<std::decay_t<Test>, Shape>) Shape(Test test) : inside(std::move(test)) {}
  Shape(std::function<bool(float, float)> test, float left, float top, float right, float bottom)
      : inside(std::move(test)), x0(left), y0(top), x1(right), y1(bottom) {}
  bool operator()(float x, float y) const { return inside(x, y); }
};
// The paint at a point of the shape.
using Paint = std::function<Rgb(float x, float y)>;

// Blends paint into every pixel of the box [x0, x1) x [y0, y1) by the share
// of its samples inside shape, times opacity.
void FillShape(Canvas& canvas, const Shape& shape, const Paint& paint, int x0, int y0, int x1,
               int y1, float opacity = 1);
void FillShape(Canvas& canvas, const Shape& shape, Rgb colour, int x0, int y0, int x1, int y1,
               float opacity = 1);

// Every pixel through fn (x, y, current colour) -> new colour.
void ForEachPixel(Canvas& canvas, const std::function<Rgb(int x, int y, Rgb current)>& fn);

// Shapes.
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Box(float x0, float y0, float x1, float y1);
Shape RoundedBox(float x0, float y0, float x1, float y1, float radius);
// A thick segment with round ends.
Shape Capsule(float x0, float y0, float x1, float y1, float halfWidth);
// A polygon (even-odd rule) of the points x0, y0, x1, y1, ...
Shape Polygon(std::vector<float> points);
Shape Ring(float cx, float cy, float outer, float inner);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);

// Paints: a linear gradient from colour a at (x0, y0) to b at (x1, y1).
Paint Linear(float x0, float y0, Rgb a, float x1, float y1, Rgb b);
Paint Solid(Rgb colour);

// A coverage map (0 ... 1 a pixel) for lettering and other stencils.
struct Mask {
  int width = 0, height = 0;
  std::vector<float> value;
};

Mask MakeMask(int width, int height);
float MaskAt(const Mask& mask, int x, int y);  // 0 outside
// The mask grown by radius pixels (each pixel the largest value within it).
Mask Grow(const Mask& mask, float radius);
// Blends paint into the canvas by the mask, the mask's (0, 0) at (dx, dy).
void FillMask(Canvas& canvas, const Mask& mask, const Paint& paint, int dx = 0, int dy = 0,
              float opacity = 1);
// The mask softened by three box blurs of the given radius (a glow).
Mask Blur(const Mask& mask, int radius);
// Adds the shape's coverage (4 x 4 samples a pixel) to the mask over a box.
void FillMask(Mask& mask, const Shape& shape, int x0, int y0, int x1, int y1);
// The canvas scaled to width x height, each new pixel the area-weighted
// mean of the old ones under it (colours weighted by their cover).
Canvas Resample(const Canvas& canvas, int width, int height);

/*
 * Rasterises shapes and stencils into a canvas's colour and cover arrays, both stored row by row.
 * Shapes and paints are closures: a shape fill cuts the shape's box to the target, tests 16 points
 * in each pixel and blends in the paint by the share inside. Masks hold coverage alone, so
 * lettering or many strokes can be combined, grown or blurred before FillMask paints them in one
 * go. Blending moves the colour towards the paint, while cover takes the larger of its old value
 * and the new share, so painting does not lower it.
 */
#include "tools/make_pictures/canvas.h"

#include <algorithm>
#include <cmath>

// The weight is not clamped: 0 gives a, 1 gives b, and values beyond them extrapolate past either
// colour.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, float factor) { return {a.r * factor, a.g * factor, a.b * factor}; }
Rgb Add(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb Hex(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float SmoothStep(float edge0, float edge1, float v) {
  // The edges must differ, since their gap is the divisor. For edges 0.35 and 0.8, v = 0.5 gives t
  // = 0.33 and a result of about 0.26.
  float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

Canvas MakeCanvas(int width, int height, Rgb fill, bool opaque) {
  Canvas canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.colour.assign(size_t(width) * height, fill);
  canvas.cover.assign(size_t(width) * height, opaque ? 1.0f : 0.0f);
  return canvas;
}

// Does no bounds check, unlike MaskAt: x and y must lie inside the canvas.
Rgb& At(Canvas& canvas, int x, int y) { return canvas.colour[size_t(y) * canvas.width + x]; }

namespace {

// The box limited to the shape's bounds and to width x height.
void Limit(const Shape& shape, int width, int height, int& x0, int& y0, int& x1, int& y1) {
  // Left and top round down, right and bottom round up, so partly covered edge pixels stay in the
  // box. The limit of a million tames far-out bounds, such as an unbounded shape's -1e9, before
  // the cast to int. A box that ends up empty makes the callers' loops do nothing.
  x0 = std::max({x0, 0, int(std::max(std::floor(shape.x0), -1e6f))});
  y0 = std::max({y0, 0, int(std::max(std::floor(shape.y0), -1e6f))});
  x1 = std::min({x1, width, int(std::min(std::ceil(shape.x1), 1e6f))});
  y1 = std::min({y1, height, int(std::min(std::ceil(shape.y1), 1e6f))});
}

}  // namespace

void FillShape(Canvas& canvas, const Shape& shape, const Paint& paint, int x0, int y0, int x1,
               int y1, float opacity) {
  Limit(shape, canvas.width, canvas.height, x0, y0, x1, y1);
  constexpr int kSamples = 4;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          inside += shape(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
      if (inside == 0) continue;
      // With 8 of 16 samples inside and opacity 0.5, the share is 0.25.
      float share = opacity * inside / float(kSamples * kSamples);
      size_t i = size_t(y) * canvas.width + x;
      // The paint is evaluated once, at the pixel's centre; only the shape is sampled more finely.
      canvas.colour[i] = Mix(canvas.colour[i], paint(x + 0.5f, y + 0.5f), share);
      // Cover does not add up: two shapes that each cover half a pixel leave it at 0.5.
      canvas.cover[i] = std::max(canvas.cover[i], share);
    }
}

void FillShape(Canvas& canvas, const Shape& shape, Rgb colour, int x0, int y0, int x1, int y1,
               float opacity) {
  FillShape(canvas, shape, Solid(colour), x0, y0, x1, y1, opacity);
}

void ForEachPixel(Canvas& canvas, const std::function<Rgb(int x, int y, Rgb current)>& fn) {
  // Only colour changes here. Cover stays as it was, so on a transparent canvas this repaints just
  // the matte.
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) At(canvas, x, y) = fn(x, y, At(canvas, x, y));
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  return Shape(
      [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
      },
      cx - rx, cy - ry, cx + rx, cy + ry);
}

Shape Box(float x0, float y0, float x1, float y1) {
  // Left and top edges are inside, right and bottom are not, so boxes that share an edge never
  // claim the same sample.
  return Shape([=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, x0, y0, x1,
               y1);
}

Shape RoundedBox(float x0, float y0, float x1, float y1, float radius) {
  return Shape(
      [=](float x, float y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        // The nearest point of the box inset by radius. Beside a straight side only one of dx and
        // dy is non-zero, so only the corners are rounded off. The radius must not exceed half of
        // either side, or the clamp's limits cross.
        float cx = std::clamp(x, x0 + radius, x1 - radius);
        float cy = std::clamp(y, y0 + radius, y1 - radius);
        float dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
      },
      x0, y0, x1, y1);
}

Shape Capsule(float x0, float y0, float x1, float y1, float halfWidth) {
  return Shape(
      [=](float x, float y) {
        float vx = x1 - x0, vy = y1 - y0;
        float length2 = vx * vx + vy * vy;
        // The position along the segment of the point nearest to (x, y), held to its ends, which
        // makes them round. A segment of zero length uses t = 0 and becomes a disc.
        float t =
            length2 > 0 ? std::clamp(((x - x0) * vx + (y - y0) * vy) / length2, 0.0f, 1.0f) : 0;
        float dx = x - (x0 + t * vx), dy = y - (y0 + t * vy);
        return dx * dx + dy * dy <= halfWidth * halfWidth;
      },
      std::min(x0, x1) - halfWidth, std::min(y0, y1) - halfWidth, std::max(x0, x1) + halfWidth,
      std::max(y0, y1) + halfWidth);
}

Shape Polygon(std::vector<float> points) {
  // The bounds start inside out, so a polygon without points keeps an empty box and fills nothing.
  // They must be taken before the points are moved into the test below.
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (size_t i = 0; i + 1 < points.size(); i += 2) {
    left = std::min(left, points[i]);
    right = std::max(right, points[i]);
    top = std::min(top, points[i + 1]);
    bottom = std::max(bottom, points[i + 1]);
  }
  auto test = [points = std::move(points)](float x, float y) {
    bool inside = false;
    size_t n = points.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float xi = points[2 * i], yi = points[2 * i + 1];
      float xj = points[2 * j], yj = points[2 * j + 1];
      // Each edge crossed to the right of the point flips the answer. The first condition holds
      // only when the ends lie on different sides of y, so level edges are skipped and yj - yi is
      // never zero in the division.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
  return Shape(test, left, top, right, bottom);
}

Shape Ring(float cx, float cy, float outer, float inner) {
  auto test = [=](float x, float y) {
    float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d2 <= outer * outer && d2 >= inner * inner;
  };
  return Shape(test, cx - outer, cy - outer, cx + outer, cy + outer);
}

Shape Union(Shape a, Shape b) {
  auto test = [=](float x, float y) { return a(x, y) || b(x, y); };
  return Shape(test, std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
               std::max(a.y1, b.y1));
}
Shape Minus(Shape a, Shape b) {
  auto test = [=](float x, float y) { return a(x, y) && !b(x, y); };
  // Cutting b away cannot extend a, so a's box still holds every inside point.
  return Shape(test, a.x0, a.y0, a.x1, a.y1);
}
Shape Intersect(Shape a, Shape b) {
  auto test = [=](float x, float y) { return a(x, y) && b(x, y); };
  // For shapes whose boxes do not meet, left passes right or top passes bottom, and a fill visits
  // no pixels.
  return Shape(test, std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
               std::min(a.y1, b.y1));
}

Paint Linear(float x0, float y0, Rgb a, float x1, float y1, Rgb b) {
  float vx = x1 - x0, vy = y1 - y0;
  // The floor prevents a division by zero when both points coincide; the paint is then colour a
  // everywhere.
  float length2 = std::max(vx * vx + vy * vy, 1e-6f);
  return [=](float x, float y) {
    return Mix(a, b, Clamp01(((x - x0) * vx + (y - y0) * vy) / length2));
  };
}

Paint Solid(Rgb colour) {
  return [=](float, float) { return colour; };
}

Mask MakeMask(int width, int height) {
  Mask mask;
  mask.width = width;
  mask.height = height;
  mask.value.assign(size_t(width) * height, 0.0f);
  return mask;
}

float MaskAt(const Mask& mask, int x, int y) {
  // Reading 0 outside lets Grow and Blur look past the edges without checks of their own.
  if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) return 0;
  return mask.value[size_t(y) * mask.width + x];
}

Mask Grow(const Mask& mask, float radius) {
  Mask grown = MakeMask(mask.width, mask.height);
  int reach = static_cast<int>(std::ceil(radius));
  struct Tap {
    int dx, dy;
    float weight;
  };
  std::vector<Tap> taps;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      float distance = std::sqrt(float(dx * dx + dy * dy));
      // The offsets and weights are the same for every pixel, so they are worked out once. The
      // weight fades over the last pixel for a soft rim: for radius 1 it is 1 at the centre, 0.5
      // one pixel away and about 0.09 on the diagonal.
      if (distance <= radius + 0.5f) taps.push_back({dx, dy, Clamp01(radius + 0.5f - distance)});
    }
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      float best = 0;
      for (const Tap& tap : taps)
        best = std::max(best, MaskAt(mask, x + tap.dx, y + tap.dy) * tap.weight);
      grown.value[size_t(y) * mask.width + x] = best;
    }
  return grown;
}

void FillMask(Canvas& canvas, const Mask& mask, const Paint& paint, int dx, int dy, float opacity) {
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      float share = mask.value[size_t(y) * mask.width + x] * opacity;
      int cx = x + dx, cy = y + dy;
      if (share <= 0 || cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
      size_t i = size_t(cy) * canvas.width + cx;
      // The paint gets canvas coordinates, not mask ones, so a gradient stays in place when the
      // mask is shifted.
      canvas.colour[i] = Mix(canvas.colour[i], paint(cx + 0.5f, cy + 0.5f), share);
      canvas.cover[i] = std::max(canvas.cover[i], share);
    }
}

Mask Blur(const Mask& mask, int radius) {
  Mask a = mask, b = MakeMask(mask.width, mask.height);
  auto pass = [&](const Mask& from, Mask& to, int dx, int dy) {
    for (int y = 0; y < from.height; ++y)
      for (int x = 0; x < from.width; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += MaskAt(from, x + k * dx, y + k * dy);
        // Always divides by the full window, so values near the border fade as if zeros lay beyond
        // it.
        to.value[size_t(y) * from.width + x] = sum / (2 * radius + 1);
      }
  };
  // Each round blurs across from a into b, then down from b back into a, so the result ends in a.
  // Separate passes read 2 * (2 * radius + 1) values a pixel instead of a whole square, and three
  // rounds come close to a Gaussian.
  for (int i = 0; i < 3; ++i) {
    pass(a, b, 1, 0);
    pass(b, a, 0, 1);
  }
  return a;
}

void FillMask(Mask& mask, const Shape& shape, int x0, int y0, int x1, int y1) {
  Limit(shape, mask.width, mask.height, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) inside += shape(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
      float& value = mask.value[size_t(y) * mask.width + x];
      // Coverage adds up to at most 1 here, so two shapes that each fill half a pixel make it
      // full, unlike cover in FillShape.
      value = std::min(1.0f, value + inside / 16.0f);
    }
}

Canvas Resample(const Canvas& canvas, int width, int height) {
  Canvas out = MakeCanvas(width, height, Rgb{}, false);
  const float sx = float(canvas.width) / width, sy = float(canvas.height) / height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The new pixel's footprint in old pixels. Going from 300 to 200 wide, sx is 1.5 and new
      // pixel 1 spans 1.5 to 3: half of old pixel 1 and all of old pixel 2.
      float left = x * sx, right = left + sx, top = y * sy, bottom = top + sy;
      Rgb sum{};
      float cover = 0, area = 0, matte = 0;
      Rgb matteSum{};
      for (int v = int(top); v < std::min(canvas.height, int(std::ceil(bottom))); ++v)
        for (int u = int(left); u < std::min(canvas.width, int(std::ceil(right))); ++u) {
          float weight = (std::min(right, u + 1.0f) - std::max(left, float(u))) *
                         (std::min(bottom, v + 1.0f) - std::max(top, float(v)));
          size_t i = size_t(v) * canvas.width + u;
          // Weighting by cover keeps the matte of transparent pixels out of the colour: a painted
          // and an empty pixel in equal parts give the painted colour at cover 0.5.
          sum = Add(sum, Scale(canvas.colour[i], weight * canvas.cover[i]));
          matteSum = Add(matteSum, Scale(canvas.colour[i], weight));
          cover += weight * canvas.cover[i];
          matte += weight;
          area += weight;
        }
      size_t o = size_t(y) * width + x;
      // Where nothing was painted there is no cover to divide by, so the plain mean carries the
      // matte over.
      out.colour[o] = cover > 1e-6f ? Scale(sum, 1 / cover) : Scale(matteSum, 1 / matte);
      out.cover[o] = cover / area;
    }
  return out;
}

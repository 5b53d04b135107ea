/*
 * Turns stroke descriptions into soft-edged letters in a Mask. A code page byte leads to a base
 * shape and perhaps an accent; their strokes are parsed from text and stamped as set or unset
 * cells on a FineGrid, several cells to a pixel. Resolve then averages the cells into the mask and
 * has to come last, for until then the mask is untouched. Each letter gets a grid of its own,
 * while a letter and its accent share one, so their overlaps count once. Drawing and measuring a
 * text advance by the same widths, which lets callers centre it beforehand.
 */
#include "tools/make_pictures/lettering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/make_pictures/letter_shapes.h"

namespace {

constexpr float kPi = 3.14159265f;

// Fine cells per pixel: enough for smooth edges at every size.
int Oversample(float capHeight) { return capHeight <= 32 ? 6 : capHeight <= 64 ? 4 : 3; }

// The letter drawn on a fine grid over a box of the mask, then averaged
// down into it.
class FineGrid {
 public:
  // The box leaves room round the letter for nib and accents and is clipped to the mask; wholly
  // outside, it has no cells and drawing does nothing. At cap height 25 and baseline 39 it spans
  // rows 2 to 48 if the mask is tall enough.
  FineGrid(Mask& mask, float left, float baseline, float capHeight, float glyphWidth)
      : mask_(mask), scale_(capHeight / 100), oversample_(Oversample(capHeight)) {
    x0_ = std::max(0, int(std::floor(left - 0.3f * capHeight)));
    x1_ = std::min(mask.width, int(std::ceil(left + (glyphWidth + 30) * scale_)));
    y0_ = std::max(0, int(std::floor(baseline - 1.45f * capHeight)));
    y1_ = std::min(mask.height, int(std::ceil(baseline + 0.35f * capHeight)));
    width_ = std::max(0, x1_ - x0_) * oversample_;
    height_ = std::max(0, y1_ - y0_) * oversample_;
    cells_.assign(size_t(width_) * height_, 0);
    // The box starts on whole pixels, so each block of cells belongs to one pixel; the letter's
    // fractional position is kept here in the origin.
    originX_ = (left - x0_) * oversample_;
    originY_ = (baseline - y0_) * oversample_;
    fine_ = scale_ * oversample_;
  }

  // Glyph units to fine-grid cells.
  float X(float u) const { return originX_ + u * fine_; }
  // Glyph y runs upwards and grid rows run downwards, hence the minus.
  float Y(float v) const { return originY_ - v * fine_; }
  float Units(float v) const { return v * fine_; }

  // Sets the cells whose centres lie in a slanted ellipse. The square searched is sized by
  // halfLength alone, so halfThickness must not be the larger, and neither may be zero.
  void Stamp(float cx, float cy, float halfLength, float halfThickness, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    int reach = int(std::ceil(halfLength)) + 1;
    for (int y = int(cy) - reach; y <= int(cy) + reach; ++y)
      for (int x = int(cx) - reach; x <= int(cx) + reach; ++x) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        // The nib rises to the right, so in screen rows (y down) its
        // direction is (cos, -sin).
        float along = dx * c - dy * s, across = dx * s + dy * c;
        float a = along / halfLength, b = across / halfThickness;
        if (a * a + b * b <= 1) cells_[size_t(y) * width_ + x] = 1;
      }
  }

  // Even-odd fill of x, y pairs given in cells: a cell is inside if a ray from its centre to the
  // right crosses an odd number of edges.
  void FillPolygon(const std::vector<float>& points) {
    float top = 1e9f, bottom = -1e9f;
    for (size_t i = 1; i < points.size(); i += 2) {
      top = std::min(top, points[i]);
      bottom = std::max(bottom, points[i]);
    }
    size_t n = points.size() / 2;
    for (int y = std::max(0, int(top)); y < std::min(height_, int(bottom) + 1); ++y) {
      float py = y + 0.5f;
      for (int x = 0; x < width_; ++x) {
        float px = x + 0.5f;
        bool inside = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
          float xi = points[2 * i], yi = points[2 * i + 1];
          float xj = points[2 * j], yj = points[2 * j + 1];
          // The first test passes only for edges with ends on different sides of py, so yj - yi is
          // not zero in the division, and a corner shared by two edges is not counted twice.
          if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
        }
        if (inside) cells_[size_t(y) * width_ + x] = 1;
      }
    }
  }

  void FillDot(float cx, float cy, float radius) {
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
      for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        if (dx * dx + dy * dy <= radius * radius) cells_[size_t(y) * width_ + x] = 1;
      }
  }

  void Resolve() {
    for (int y = y0_; y < y1_; ++y)
      for (int x = x0_; x < x1_; ++x) {
        int sum = 0;
        for (int sy = 0; sy < oversample_; ++sy)
          for (int sx = 0; sx < oversample_; ++sx)
            sum += cells_[size_t((y - y0_) * oversample_ + sy) * width_ + (x - x0_) * oversample_ +
                          sx];
        float& value = mask_.value[size_t(y) * mask_.width + x];
        // Coverage is added to what the mask holds: 18 of 36 cells add 0.5, and a pixel already at
        // 0.7 stops at 1. A second call would add the letter again.
        value = std::min(1.0f, value + sum / float(oversample_ * oversample_));
      }
  }

 private:
  Mask& mask_;
  float scale_;
  int oversample_;
  float fine_, originX_ = 0, originY_ = 0;
  // Box edges in mask pixels, the upper ones exclusive; width_ and height_ count fine cells.
  int x0_, x1_, y0_, y1_, width_, height_;
  std::vector<uint8_t> cells_;
};

std::vector<float> Numbers(const std::string& text) {
  std::vector<float> numbers;
  const char* p = text.c_str();
  char* end;
  for (;;) {
    float v = std::strtof(p, &end);
    // strtof consumes nothing at the end of the text or at something that is no number, which ends
    // the list.
    if (end == p) break;
    numbers.push_back(v);
    p = end;
  }
  return numbers;
}

// shift moves the strokes sideways in glyph units. A stroke of unknown kind or with the wrong
// count of numbers is skipped without a message.
void DrawStrokes(FineGrid& grid, const char* strokes, float shift, const Pen& pen) {
  std::string all(strokes);
  float halfLength = grid.Units(pen.length / 2), halfThickness = grid.Units(pen.thickness / 2);
  float angle = pen.angle * kPi / 180;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find(';', start);
    if (end == std::string::npos) end = all.size();
    std::string stroke = all.substr(start, end - start);
    start = end + 1;
    size_t letter = stroke.find_first_not_of(' ');
    if (letter == std::string::npos) continue;
    char kind = stroke[letter];
    std::vector<float> n = Numbers(stroke.substr(letter + 1));
    // At cap height 25 a unit is 1.5 cells, so a stem of 100 units is 150 cells long and gets 101
    // stamps.
    auto sweep = [&](auto point, float length) {
      // Stamps 1.5 cells apart: far closer than the nib is thin.
      int steps = std::max(2, int(grid.Units(length) / 1.5f));
      for (int i = 0; i <= steps; ++i) {
        auto [u, v] = point(float(i) / steps);
        grid.Stamp(grid.X(u + shift), grid.Y(v), halfLength, halfThickness, angle);
      }
    };
    if (kind == 'L' && n.size() == 4) {
      float length = std::hypot(n[2] - n[0], n[3] - n[1]);
      sweep(
          [&](float t) {
            return std::pair{n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t};
          },
          length);
    } else if (kind == 'A' && n.size() == 6) {
      float from = n[4] * kPi / 180, to = n[5] * kPi / 180;
      // Taking the larger radius overstates the length of a flat arc, which only brings the stamps
      // closer; the absolute value allows clockwise sweeps.
      float length = std::abs(to - from) * std::max(n[2], n[3]);
      sweep(
          [&](float t) {
            float a = from + (to - from) * t;
            return std::pair{n[0] + n[2] * std::cos(a), n[1] + n[3] * std::sin(a)};
          },
          length);
    } else if (kind == 'P' && n.size() >= 6) {
      std::vector<float> points;
      for (size_t i = 0; i + 1 < n.size(); i += 2) {
        points.push_back(grid.X(n[i] + shift));
        points.push_back(grid.Y(n[i + 1]));
      }
      grid.FillPolygon(points);
    } else if (kind == 'D' && n.size() == 3) {
      grid.FillDot(grid.X(n[0] + shift), grid.Y(n[1]), grid.Units(n[2]));
    }
  }
}

// Accent strokes around the accent's centre (x = 0).
const char* AccentStrokes(Accent accent) {
  switch (accent) {
    case Accent::Acute: return "P -8 106 -2 104 15 127 5 133";
    case Accent::DoubleAcute: return "P -19 106 -14 104 -1 127 -9 132; P 3 106 8 104 21 127 13 132";
    case Accent::Diaeresis: return "D -15 117 7.5; D 15 117 7.5";
    case Accent::None: break;
  }
  return "";
}

// An accented letter has its base's strokes and width; a code with no shape gives nullptr.
const LetterShape* BaseOf(uint8_t code) {
  const AccentedLetter* accented = FindAccentedLetter(code);
  return FindLetterShape(accented ? accented->base : code);
}

}  // namespace

// An unknown code has no width and DrawLetter ignores it, so in a text it adds only tracking.
float LetterWidth(uint8_t code, float capHeight) {
  const LetterShape* base = BaseOf(code);
  return base ? base->width * capHeight / 100 : 0;
}

void DrawLetter(Mask& mask, uint8_t code, float x, float baseline, float capHeight,
                const Pen& pen) {
  const LetterShape* base = BaseOf(code);
  if (!base) return;
  FineGrid grid(mask, x, baseline, capHeight, base->width);
  DrawStrokes(grid, base->strokes, 0, pen);
  if (const AccentedLetter* accented = FindAccentedLetter(code))
    DrawStrokes(grid, AccentStrokes(accented->accent), base->width / 2 + accented->shift, pen);
  grid.Resolve();
}

float DrawLettering(Mask& mask, std::string_view text, float x, float baseline, float capHeight,
                    float tracking, const Pen& pen) {
  float start = x;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t code = static_cast<uint8_t>(text[i]);
    DrawLetter(mask, code, x, baseline, capHeight, pen);
    // Tracking goes between letters and not after the last; LetteringWidth has to keep the same
    // rule, or centred text would drift.
    x += LetterWidth(code, capHeight) + (i + 1 < text.size() ? tracking : 0);
  }
  return x - start;
}

float LetteringWidth(std::string_view text, float capHeight, float tracking) {
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i)
    width += LetterWidth(static_cast<uint8_t>(text[i]), capHeight) +
             (i + 1 < text.size() ? tracking : 0);
  return width;
}

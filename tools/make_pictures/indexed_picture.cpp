/*
 * Turns a floating-point canvas into palette indices, working in colours of 6 bits per component.
 * Quantise counts the opaque pixels in a histogram, takes its colours as they are if they fit, or
 * else has MedianCut pick a palette and Refine improve it, and then maps each opaque pixel with
 * Nearest, with or without dithering. The palette's order must be settled before the mapping,
 * because the indices and the key entry depend on it. UsedEntries reads a finished palette from
 * its end.
 */
#include "tools/make_pictures/indexed_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Colours as 6-bit components, the display's precision.
struct Colour6 {
  int r, g, b;
};

int To6(float v) { return static_cast<int>(std::lround(Clamp01(v) * 63)); }
// Packs a colour into 18 bits, the index of the histogram and the lookup table: (1, 2, 3) gives
// 4096 + 128 + 3 = 4227.
int Key6(int r, int g, int b) { return (r << 12) | (g << 6) | b; }

struct Entry {
  Colour6 colour;
  uint32_t count;
};

// A squared distance, good only for comparing; green weighs most and blue least, as in MedianCut.
int Distance(const Colour6& a, float r, float g, float b) {
  float dr = a.r - r, dg = a.g - g, db = a.b - b;
  return static_cast<int>(dr * dr * 3 + dg * dg * 4 + db * db * 2);
}

// Median cut over the histogram: the box with the widest weighted spread
// is split at the weighted median of its longest side.
std::vector<Colour6> MedianCut(std::vector<Entry> entries, int colours) {
  // A half-open range of entries. The boxes never overlap, so sorting inside one leaves the others
  // intact.
  struct Span {
    size_t begin, end;
  };
  std::vector<Span> boxes{{0, entries.size()}};
  auto side = [&](const Span& box, int& axis) {
    int low[3] = {63, 63, 63}, high[3] = {0, 0, 0};
    for (size_t i = box.begin; i < box.end; ++i) {
      int c[3] = {entries[i].colour.r, entries[i].colour.g, entries[i].colour.b};
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], c[k]);
        high[k] = std::max(high[k], c[k]);
      }
    }
    int weights[3] = {3, 4, 2};
    axis = 0;
    for (int k = 1; k < 3; ++k)
      if ((high[k] - low[k]) * weights[k] > (high[axis] - low[axis]) * weights[axis]) axis = k;
    return (high[axis] - low[axis]) * weights[axis];
  };
  while (static_cast<int>(boxes.size()) < colours) {
    double best = 0;
    size_t chosen = boxes.size();
    int chosenAxis = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A box of one colour cannot be split; skipping it keeps each box non-empty, and the loop
      // ends early when none is left to split.
      if (boxes[i].end - boxes[i].begin < 2) continue;
      int axis;
      double weight = 0;
      for (size_t j = boxes[i].begin; j < boxes[i].end; ++j) weight += entries[j].count;
      // The root keeps large areas from taking every split: 100 pixels with a side of 60 score
      // 600, 10000 with a side of 10 score 1000.
      double score = side(boxes[i], axis) * std::sqrt(weight);
      if (score > best) {
        best = score;
        chosen = i;
        chosenAxis = axis;
      }
    }
    if (chosen == boxes.size()) break;
    Span box = boxes[chosen];
    auto component = [chosenAxis](const Entry& e) {
      return chosenAxis == 0 ? e.colour.r : chosenAxis == 1 ? e.colour.g : e.colour.b;
    };
    std::sort(entries.begin() + box.begin, entries.begin() + box.end,
              [&](const Entry& a, const Entry& b) {
                // Ties fall back to the whole colour, as std::sort may order equal elements either
                // way.
                return component(a) != component(b) ? component(a) < component(b)
                                                    : Key6(a.colour.r, a.colour.g, a.colour.b) <
                                                          Key6(b.colour.r, b.colour.g, b.colour.b);
              });
    double total = 0, half = 0;
    for (size_t j = box.begin; j < box.end; ++j) total += entries[j].count;
    size_t cut = box.begin + 1;
    // Stopping one short of the end leaves both halves an entry: counts 1, 1, 8 never reach half
    // of 10 and cut before the last.
    for (size_t j = box.begin; j < box.end - 1; ++j) {
      half += entries[j].count;
      cut = j + 1;
      if (half >= total / 2) break;
    }
    boxes[chosen] = {box.begin, cut};
    boxes.push_back({cut, box.end});
  }
  std::vector<Colour6> palette;
  for (const Span& box : boxes) {
    double r = 0, g = 0, b = 0, weight = 0;
    for (size_t j = box.begin; j < box.end; ++j) {
      r += entries[j].colour.r * double(entries[j].count);
      g += entries[j].colour.g * double(entries[j].count);
      b += entries[j].colour.b * double(entries[j].count);
      weight += entries[j].count;
    }
    palette.push_back(
        {int(std::lround(r / weight)), int(std::lround(g / weight)), int(std::lround(b / weight))});
  }
  return palette;
}

size_t Nearest(const std::vector<Colour6>& palette, float r, float g, float b) {
  size_t best = 0;
  int bestDistance = INT32_MAX;
  for (size_t i = 0; i < palette.size(); ++i) {
    int d = Distance(palette[i], r, g, b);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// A few rounds of k-means over the histogram move each entry to the mean
// of the colours nearest to it.
void Refine(std::vector<Colour6>& palette, const std::vector<Entry>& entries, size_t fixed) {
  for (int round = 0; round < 4; ++round) {
    std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const Entry& e : entries) {
      size_t i = Nearest(palette, e.colour.r, e.colour.g, e.colour.b);
      sums[i][0] += e.colour.r * double(e.count);
      sums[i][1] += e.colour.g * double(e.count);
      sums[i][2] += e.colour.b * double(e.count);
      sums[i][3] += e.count;
    }
    // Fixed entries draw in their nearest colours but do not move, so black stays black; an entry
    // that nothing is nearest to keeps its colour.
    for (size_t i = fixed; i < palette.size(); ++i)
      if (sums[i][3] > 0)
        palette[i] = {int(std::lround(sums[i][0] / sums[i][3])),
                      int(std::lround(sums[i][1] / sums[i][3])),
                      int(std::lround(sums[i][2] / sums[i][3]))};
  }
}

constexpr int kBayer8[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                               {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                               {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                               {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

}  // namespace

IndexedPicture Quantise(const Canvas& canvas, const QuantiseOptions& options) {
  const size_t count = canvas.colour.size();
  auto opaque = [&](size_t i) { return !options.keyed || canvas.cover[i] >= 0.5f; };

  std::vector<uint32_t> histogram(1 << 18, 0);
  for (size_t i = 0; i < count; ++i)
    if (opaque(i)) {
      const Rgb& c = canvas.colour[i];
      ++histogram[Key6(To6(c.r), To6(c.g), To6(c.b))];
    }
  std::vector<Entry> entries;
  for (int key = 0; key < (1 << 18); ++key)
    if (histogram[key]) entries.push_back({{key >> 12, (key >> 6) & 63, key & 63}, histogram[key]});

  // Black uses one of the colours; the key entry comes on top, so a keyed picture must ask for at
  // most 255.
  int wanted = options.colours - (options.blackFirst ? 1 : 0);
  std::vector<Colour6> palette;
  if (static_cast<int>(entries.size()) <= wanted) {
    for (const Entry& e : entries) palette.push_back(e.colour);
  } else {
    palette = MedianCut(entries, wanted);
  }
  size_t fixed = 0;
  if (options.blackFirst) {
    palette.insert(palette.begin(), Colour6{0, 0, 0});
    fixed = 1;
  }
  if (static_cast<int>(entries.size()) > wanted) Refine(palette, entries, fixed);
  // Sorting starts behind black, which has to stay at index 0.
  if (options.sortByLuminance)
    std::stable_sort(palette.begin() + fixed, palette.end(),
                     [](const Colour6& a, const Colour6& b) {
                       return a.r * 3 + a.g * 6 + a.b < b.r * 3 + b.g * 6 + b.b;
                     });

  IndexedPicture picture;
  picture.width = static_cast<uint16_t>(canvas.width);
  picture.height = static_cast<uint16_t>(canvas.height);
  picture.pixels.assign(count, 0);
  picture.palette.assign(768, 0);
  for (size_t i = 0; i < palette.size(); ++i) {
    picture.palette[3 * i] = static_cast<uint8_t>(palette[i].r * 4);
    picture.palette[3 * i + 1] = static_cast<uint8_t>(palette[i].g * 4);
    picture.palette[3 * i + 2] = static_cast<uint8_t>(palette[i].b * 4);
  }
  const uint8_t key = static_cast<uint8_t>(palette.size());
  if (options.keyed) {
    picture.palette[3 * key] = 63 * 4;
    picture.palette[3 * key + 1] = 0;
    picture.palette[3 * key + 2] = 63 * 4;
  }

  // Caches the nearest entry per 6-bit colour, so each one is searched for once; -1 marks those
  // not yet looked up.
  std::vector<int16_t> lookup(1 << 18, -1);
  auto map = [&](float r, float g, float b) {
    int k = Key6(To6(r), To6(g), To6(b));
    if (lookup[k] < 0)
      lookup[k] = static_cast<int16_t>(Nearest(palette, k >> 12, (k >> 6) & 63, k & 63));
    return static_cast<uint8_t>(lookup[k]);
  };

  const int w = canvas.width;
  std::vector<Rgb> error(count, Rgb{});
  for (int y = 0; y < canvas.height; ++y) {
    // Odd rows run right to left so that the passed-on error does not drift to one side.
    bool reverse = options.dither == Dither::Diffused && (y % 2 == 1);
    for (int step = 0; step < w; ++step) {
      int x = reverse ? w - 1 - step : step;
      size_t i = size_t(y) * w + x;
      // Transparent pixels pass no error on, and what reaches them is dropped.
      if (!opaque(i)) {
        picture.pixels[i] = key;
        continue;
      }
      Rgb c = canvas.colour[i];
      if (options.dither == Dither::Ordered) {
        // Offsets run from about -0.49 to 0.49 and average zero over a tile of 8 x 8.
        float t = (kBayer8[y % 8][x % 8] + 0.5f) / 64.0f - 0.5f;
        c = Add(c, Rgb{t * options.ditherStrength, t * options.ditherStrength,
                       t * options.ditherStrength});
      } else if (options.dither == Dither::Diffused) {
        c = Add(c, error[i]);
      }
      // Clamped before the error is measured, so error cannot pile up beyond the displayable
      // range.
      c = {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)};
      uint8_t index = map(c.r, c.g, c.b);
      picture.pixels[i] = index;
      if (options.dither != Dither::Diffused) continue;
      const Colour6& chosen = palette[index];
      Rgb e = Scale(Rgb{c.r - chosen.r / 63.0f, c.g - chosen.g / 63.0f, c.b - chosen.b / 63.0f},
                    options.ditherStrength);
      int ahead = reverse ? -1 : 1;
      // The shares add up to 16/16 and go only to pixels not yet visited; what would fall outside
      // the canvas is lost.
      auto spread = [&](int dx, int dy, float share) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || nx >= w || ny >= canvas.height) return;
        size_t j = size_t(ny) * w + nx;
        error[j] = Add(error[j], Scale(e, share));
      };
      spread(ahead, 0, 7 / 16.0f);
      spread(-ahead, 1, 3 / 16.0f);
      spread(0, 1, 5 / 16.0f);
      spread(ahead, 1, 1 / 16.0f);
    }
  }
  return picture;
}

// One past the last entry that is not black; black entries at the end, even ones in use, are not
// counted. Needs all 768 palette bytes.
int UsedEntries(const IndexedPicture& picture) {
  for (int i = 255; i >= 0; --i)
    if (picture.palette[3 * i] || picture.palette[3 * i + 1] || picture.palette[3 * i + 2])
      return i + 1;
  return 0;
}

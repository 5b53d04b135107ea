#include "tools/make_pictures/bitmap_text.h"

#include <algorithm>
#include <vector>

#include "graphics/fonts.h"

BitmapFont BodyFont() { return {BaseFont1, 16, false}; }
BitmapFont HeavyFont() { return {Font3, 16, false}; }
BitmapFont TitleFontTall() { return {TitleFont2, 24, true}; }
BitmapFont TitleFontSerif() { return {TitleFont1, 20, true}; }

namespace {

bool GlyphBit(const BitmapFont& font, uint8_t code, int column, int row) {
  if (row < 0 || row >= font.height || column < 0 || column >= (font.title ? 16 : 8)) return false;
  if (!font.title) return (font.table[16 * code + row] >> (7 - column)) & 1;
  const uint8_t* glyph = font.table + 2u * font.height * code + 1;
  uint8_t byte = glyph[2 * row + (column >= 8 ? 1 : 0)];
  return (byte >> (7 - column % 8)) & 1;
}

// The glyph enlarged: each source pixel becomes scale x scale, and where two
// set pixels touch only at a corner the step between them is filled by a
// triangle, so that diagonals read as lines rather than stairs.
void DrawGlyph(Mask& mask, const BitmapFont& font, uint8_t code, int x, int y, int scale) {
  int columns = font.title ? 16 : 8;
  auto set = [&](int c, int r) { return GlyphBit(font, code, c, r); };
  auto plot = [&](int px, int py, float value) {
    if (px < 0 || py < 0 || px >= mask.width || py >= mask.height) return;
    float& v = mask.value[size_t(py) * mask.width + px];
    v = std::max(v, value);
  };
  for (int r = 0; r < font.height; ++r)
    for (int c = 0; c < columns; ++c) {
      if (set(c, r)) {
        for (int sy = 0; sy < scale; ++sy)
          for (int sx = 0; sx < scale; ++sx) plot(x + c * scale + sx, y + r * scale + sy, 1);
        continue;
      }
      if (scale < 2) continue;
      // Fill the corner of an empty cell that two set neighbours enclose.
      bool up = set(c, r - 1), down = set(c, r + 1), left = set(c - 1, r), right = set(c + 1, r);
      for (int sy = 0; sy < scale; ++sy)
        for (int sx = 0; sx < scale; ++sx) {
          float fx = (sx + 0.5f) / scale, fy = (sy + 0.5f) / scale;
          bool inside = (up && left && fx + fy < 1) || (up && right && (1 - fx) + fy < 1) ||
                        (down && left && fx + (1 - fy) < 1) ||
                        (down && right && (1 - fx) + (1 - fy) < 1);
          if (inside) plot(x + c * scale + sx, y + r * scale + sy, 1);
        }
    }
}

}  // namespace

int DrawFontText(Mask& mask, const BitmapFont& font, int x, int y, int spacing,
                 std::string_view text, int scale) {
  for (size_t i = 0; i < text.size(); ++i)
    DrawGlyph(mask, font, static_cast<uint8_t>(text[i]), x + int(i) * spacing * scale, y, scale);
  return FontTextWidth(text, spacing, scale);
}

int FontTextWidth(std::string_view text, int spacing, int scale) {
  return int(text.size()) * spacing * scale;
}

// Text in the reader's own bitmap fonts, drawn into a Mask: the 8 x 16
// fonts and the 16-pixel-wide title fonts, optionally enlarged by a whole
// factor with the diagonal steps smoothed.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/make_pictures/canvas.h"

struct BitmapFont {
  const uint8_t* table;
  uint16_t height;
  bool title;  // a 16-pixel-wide title font
};

BitmapFont BodyFont();        // BaseFont1
BitmapFont HeavyFont();       // Font3
BitmapFont TitleFontTall();   // TitleFont2, 16 x 24
BitmapFont TitleFontSerif();  // TitleFont1, 16 x 20

// Glyph i at x + i * spacing * scale; the glyph cells' top at y. Answers
// the width drawn (spacing * scale per glyph).
int DrawFontText(Mask& mask, const BitmapFont& font, int x, int y, int spacing,
                 std::string_view text, int scale = 1);
int FontTextWidth(std::string_view text, int spacing, int scale = 1);

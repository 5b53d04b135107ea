// Drawing helpers for the artwork, on top of the reader's primitives and
// fonts: every picture is drawn into the FrameBuffer at the place where
// the reader shows it, then cut out and encoded.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/make_artwork/artwork_palette.h"

namespace art {

// An inclusive rectangle in FrameBuffer coordinates.
struct Rect {
  int x1, y1, x2, y2;
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
  Rect Inset(int d) const { return {x1 + d, y1 + d, x2 - d, y2 - d}; }
  Rect Moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
};

// The whole FrameBuffer in one colour.
void ClearCanvas(uint8_t colour);

void Pixel(int x, int y, uint8_t colour);
uint8_t PixelAt(int x, int y);
void Fill(Rect r, uint8_t colour);
void Outline(Rect r, uint8_t colour);
// A one-pixel bevel: light top and left edge, dark bottom and right edge.
void Bevel(Rect r, uint8_t light, uint8_t dark);
// The four corner pixels of r in colour, and their inner neighbours along
// the edges when radius is 2.
void RoundCorners(Rect r, uint8_t colour, int radius = 1);

// A top-to-bottom blend through the ramp's colours, ordered-dithered
// between neighbours.
void VerticalBlend(Rect r, std::span<const uint8_t> ramp);

// Text in the 8 x 16 fonts: font is the SmallFontSelector, mainFont the
// MainFontSetting (1 rounded, 2 plain) of font 1.
struct TextStyle {
  uint8_t colour = kLabel;
  uint16_t font = 1;
  uint16_t mainFont = 1;
  int spacing = 8;           // pixels from one character to the next
  int shadow = -1;           // a colour drawn one pixel down and right
};
void Text(int x, int y, std::string_view text, const TextStyle& style);
int TextWidth(std::string_view text, const TextStyle& style);
void CentredText(int centreX, int y, std::string_view text, const TextStyle& style);
// "&" marks the next character as the hot key: drawn in hotColour and
// underlined.
void HotkeyText(int x, int y, std::string_view text, const TextStyle& style, uint8_t hotColour);

// A title-font text enlarged scale times, each pixel row of the glyphs in
// the next colour of ramp (stretched over the height), with a one-pixel
// outline and a drop shadow.
void ScaledTitle(int x, int y, std::string_view text, uint16_t largeFont, int spacing, int scale,
                 std::span<const uint8_t> ramp, uint8_t outline, uint8_t shadow);

// A small picture given as rows of characters; key maps each character to
// a colour, characters not in key leave the pixel alone.
struct ArtKey {
  char symbol;
  uint8_t colour;
};
void Sprite(int x, int y, std::initializer_list<std::string_view> rows,
            std::initializer_list<ArtKey> key);
void Sprite(int x, int y, std::span<const std::string_view> rows, std::span<const ArtKey> key);

// The pixels of r, row by row.
std::vector<uint8_t> CutPixels(Rect r);

}  // namespace art

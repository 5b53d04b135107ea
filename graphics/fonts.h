// The reader's bitmap fonts and the text routines: six 8 x 16 fonts for
// running text, three 16-pixel-wide title fonts for headings, chosen by two
// selectors that are read at every glyph. Colours and transparency come from
// the drawing state; nothing is clipped, a text that runs past column 639
// goes on at the start of the next line.
#pragma once

#include <cstdint>
#include <string_view>

// 8 x 16 fonts: glyph c is bytes 16c ... 16c + 15, one byte a row from the
// top, bit 7 the leftmost pixel; letters on rows 2-11, descenders to row 14.
constexpr uint32_t kSmallFontBytes = 256 * 16;
extern const uint8_t BaseFont1[kSmallFontBytes];  // rounded
extern const uint8_t BaseFont2[kSmallFontBytes];  // plain, two-pixel stems
extern const uint8_t Font2[kSmallFontBytes];      // thin
extern const uint8_t Font3[kSmallFontBytes];      // heavy
extern const uint8_t Font4[kSmallFontBytes];      // slanted
extern const uint8_t CapsFont[kSmallFontBytes];   // small capitals for lower case

// Title fonts H lines high: row r of glyph c is the byte pair at 2H*c + 2r + 1
// (columns 0-7) and 2H*c + 2r + 2 (columns 8-15); byte 0 is unused.
constexpr uint32_t TitleFontBytes(uint16_t height) { return 256u * 2 * height + 1; }
extern const uint8_t TitleFont1[TitleFontBytes(20)];  // square with serifs
extern const uint8_t TitleFont2[TitleFontBytes(24)];  // tall rounded
extern const uint8_t TitleFont3[TitleFontBytes(20)];  // bold capitals, thin lower case

// The fonts the drawing state's SmallFontSelector and LargeFontSelector
// choose (graphics/drawing_state.h).
const uint8_t* SelectedSmallFont();

struct TitleFont {
  const uint8_t* table;
  uint16_t height;
  // Clear pixels of the left half painted in opaque mode: its last 2 or 4.
  uint8_t opaqueLeftColumns;
};
TitleFont SelectedTitleFont();
// The title font a LargeFontSelector value chooses.
TitleFont TitleFontOf(uint16_t selector);

// One 8 x 16 glyph of the selected small font with its top-left corner at
// (x, y): set bits in DrawColor, clear bits in BackColor unless Transparent.
void DrawChar(uint16_t x, uint16_t y, uint8_t code);
// The bytes of text at x, x + 8, x + 16, ...; an empty text draws nothing.
void DrawText(uint16_t x, uint16_t y, std::string_view text);
// As DrawText with every glyph leaning right (4 pixels at the top, -1 at the
// last pixel); only set bits are drawn, whatever Transparent says.
void DrawItalicText(uint16_t x, uint16_t y, std::string_view text);
// Where pixel `column` (0 ... 7) of glyph row `row` (0 ... 15) lands in the
// italic form, right of the cell's left edge.
uint8_t ItalicPixelColumn(uint32_t row, uint32_t column);
// One glyph of the selected title font: columns 0-7 at x ... x + 7, columns
// 8-15 at x + 8 ... x + 15. In opaque mode BackColor goes under the clear
// pixels of the right half and of the last 2 (TitleFont2: 4) left columns.
void DrawBigChar(uint16_t x, uint16_t y, uint8_t code);
// Glyph i (from 0) of text by DrawBigChar at x + i * spacing.
void DrawBigText(uint16_t x, uint16_t y, uint16_t spacing, std::string_view text);

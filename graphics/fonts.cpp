#include "graphics/fonts.h"

#include <array>
#include <bit>
#include <cstring>

#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "platform/video.h"

// The glyph tables, made by tools/make_fonts.py.
#include "graphics/font_tables.inc"

const uint8_t* SelectedSmallFont() {
  switch (Drawing().SmallFontSelector) {
    case 1: return Drawing().MainFontSetting == 2 ? BaseFont2 : BaseFont1;
    case 2: return Font2;
    case 3: return Font3;
    case 4: return Font4;
    default: return CapsFont;
  }
}

TitleFont SelectedTitleFont() { return TitleFontOf(Drawing().LargeFontSelector); }

TitleFont TitleFontOf(uint16_t selector) {
  switch (selector) {
    case 1: return {TitleFont1, 20, 2};
    case 3: return {TitleFont3, 20, 2};
    default: return {TitleFont2, 24, 4};
  }
}

namespace {

constexpr uint32_t kLineBytes = platform::kScreenWidth;

// Byte k of kPixelMasks[b] is FFh where bit 80h >> k of b is set: eight
// glyph pixels as a mask over eight FrameBuffer bytes in memory order.
constexpr auto kPixelMasks = [] {
  std::array<uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::array<uint8_t, 8> bytes{};
    for (int k = 0; k < 8; ++k) bytes[k] = bits & (0x80 >> k) ? 0xFF : 0;
    masks[bits] = std::bit_cast<uint64_t>(bytes);
  }
  return masks;
}();

constexpr uint64_t EveryByte(uint8_t value) { return value * 0x0101010101010101ull; }

// The two colours of a glyph, read once from the drawing state, also spread
// over the eight bytes of a row.
struct GlyphColours {
  uint8_t ink, paper;
  uint64_t inkRow, paperRow;
};

GlyphColours CurrentGlyphColours() {
  const uint8_t ink = Drawing().DrawColor, paper = Drawing().BackColor;
  return {ink, paper, EveryByte(ink), EveryByte(paper)};
}

// Eight pixels from a linear address, bit 7 first: set bits in the ink,
// clear bits that are also in paintClear in the paper, the rest untouched.
inline void DrawGlyphRow(uint32_t address, uint8_t bits, uint8_t paintClear,
                         const GlyphColours& colours) {
  if (address + 8 <= platform::kFrameBufferBytes) {
    uint8_t* pixels = platform::FrameBuffer() + address;
    uint64_t ink = kPixelMasks[bits];
    uint64_t paper = kPixelMasks[paintClear] & ~ink;
    uint64_t row;
    std::memcpy(&row, pixels, 8);
    row = (row & ~(ink | paper)) | (colours.inkRow & ink) | (colours.paperRow & paper);
    std::memcpy(pixels, &row, 8);
    return;
  }
  for (int k = 0; k < 8; ++k) {
    uint8_t bit = uint8_t(0x80 >> k);
    if (bits & bit)
      WriteFrameByte(address + k, colours.ink);
    else if (paintClear & bit)
      WriteFrameByte(address + k, colours.paper);
  }
}

// The glyph leans right: the shift starts at 4 and drops by one after the
// first 31 of its 128 pixel positions and then after every 24.
void DrawItalicChar(uint16_t x, uint16_t y, uint8_t code) {
  const uint8_t* glyph = SelectedSmallFont() + code * 16u;
  const uint8_t ink = Drawing().DrawColor;
  uint32_t address = DrawAddress(x, y);
  int countdown = 32;
  int shift = 4;
  for (int row = 0; row < 16; ++row, address += kLineBytes)
    for (int k = 0; k < 8; ++k) {
      if (--countdown == 0) {
        countdown = 24;
        --shift;
      }
      // k + shift is never negative: the shift reaches -1 only at column 7.
      if (glyph[row] & (0x80 >> k)) WriteFrameByte(address + uint32_t(k + shift), ink);
    }
}

}  // namespace

void DrawChar(uint16_t x, uint16_t y, uint8_t code) {
  const uint8_t* glyph = SelectedSmallFont() + code * 16u;
  uint8_t paintClear = Drawing().Transparent ? 0 : 0xFF;
  const GlyphColours colours = CurrentGlyphColours();
  uint32_t address = DrawAddress(x, y);
  for (int row = 0; row < 16; ++row, address += kLineBytes)
    DrawGlyphRow(address, glyph[row], paintClear, colours);
}

void DrawText(uint16_t x, uint16_t y, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) DrawChar(uint16_t(x + 8 * i), y, uint8_t(text[i]));
}

void DrawItalicText(uint16_t x, uint16_t y, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) DrawItalicChar(uint16_t(x + 8 * i), y, uint8_t(text[i]));
}

void DrawBigChar(uint16_t x, uint16_t y, uint8_t code) {
  TitleFont font = SelectedTitleFont();
  const uint8_t* glyph = font.table + 2u * font.height * code + 1;
  uint8_t paintLeft = Drawing().Transparent ? 0 : uint8_t((1u << font.opaqueLeftColumns) - 1);
  uint8_t paintRight = Drawing().Transparent ? 0 : 0xFF;
  const GlyphColours colours = CurrentGlyphColours();
  uint32_t address = DrawAddress(x, y);
  for (int row = 0; row < font.height; ++row, address += kLineBytes) {
    DrawGlyphRow(address, glyph[2 * row], paintLeft, colours);
    DrawGlyphRow(address + 8, glyph[2 * row + 1], paintRight, colours);
  }
}

void DrawBigText(uint16_t x, uint16_t y, uint16_t spacing, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    DrawBigChar(uint16_t(x + i * spacing), y, uint8_t(text[i]));
}

#include "graphics/fonts.h"

#include <array>
#include <bit>
#include <cstring>
#include <iterator>

#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "platform/video.h"

// The glyph tables, made by tools/make_fonts.py.
#include "graphics/font_tables.inc"

const uint8_t* SelectedSmallFont() {
  static constexpr const uint8_t* kBySelector[] = {CapsFont, BaseFont1, Font2, Font3, Font4};
  const uint16_t selector = Drawing().SmallFontSelector;
  if (selector == 1 && Drawing().MainFontSetting == 2) return BaseFont2;
  return selector < std::size(kBySelector) ? kBySelector[selector] : CapsFont;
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
constexpr uint32_t kSmallGlyphRows = 16;
constexpr uint32_t kGlyphRowPixels = 8;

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

// Whether rows lines of width pixels from address all lie inside the
// FrameBuffer.
bool WholeCellInFrame(uint32_t address, uint32_t rows, uint32_t width) {
  return address + (rows - 1) * kLineBytes + width <= platform::kFrameBufferBytes;
}

inline uint64_t LoadRow(const uint8_t* pixels) {
  uint64_t row;
  std::memcpy(&row, pixels, 8);
  return row;
}

inline void StoreRow(uint8_t* pixels, uint64_t row) { std::memcpy(pixels, &row, 8); }

// Eight pixels, bit 7 first: set bits in the ink, clear bits that are also
// in paintClear in the paper, the rest untouched.
inline void PaintRow(uint8_t* pixels, uint8_t bits, uint8_t paintClear,
                     const GlyphColours& colours) {
  const uint64_t ink = kPixelMasks[bits];
  const uint64_t paper = kPixelMasks[paintClear] & ~ink;
  StoreRow(pixels, (LoadRow(pixels) & ~(ink | paper)) | (colours.inkRow & ink) |
                       (colours.paperRow & paper));
}

// The same for a row that may run past the FrameBuffer's end, pixel by
// pixel, dropping those beyond it.
void PaintClippedRow(uint32_t address, uint8_t bits, uint8_t paintClear,
                     const GlyphColours& colours) {
  if (address + kGlyphRowPixels <= platform::kFrameBufferBytes) {
    PaintRow(platform::FrameBuffer() + address, bits, paintClear, colours);
    return;
  }
  for (uint32_t k = 0; k < kGlyphRowPixels; ++k) {
    const uint8_t bit = uint8_t(0x80 >> k);
    if (bits & bit)
      WriteFrameByte(address + k, colours.ink);
    else if (paintClear & bit)
      WriteFrameByte(address + k, colours.paper);
  }
}

// A small glyph in transparent mode: only its set bits, in the ink. Its
// rows are taken four at a time, so that the blank ones above and below
// the letter cost one test.
void PaintInkOnly(uint8_t* pixels, const uint8_t* glyph, uint64_t inkRow) {
  for (uint32_t group = 0; group < kSmallGlyphRows; group += 4) {
    uint32_t fourRows;
    std::memcpy(&fourRows, glyph + group, 4);
    if (fourRows == 0) continue;
    for (uint32_t row = group; row < group + 4; ++row) {
      uint8_t* line = pixels + row * kLineBytes;
      const uint64_t old = LoadRow(line);
      StoreRow(line, old ^ ((old ^ inkRow) & kPixelMasks[glyph[row]]));
    }
  }
}

// A small glyph in opaque mode: every pixel of the cell, ink or paper.
// Unrolled, so that each row stays one table look-up and one store; left
// to itself the compiler makes vector code of it that costs more.
void PaintWholeCell(uint8_t* pixels, const uint8_t* glyph, uint64_t inkRow, uint64_t paperRow) {
  const uint64_t difference = inkRow ^ paperRow;
#pragma GCC unroll 16
  for (uint32_t row = 0; row < kSmallGlyphRows; ++row)
    StoreRow(pixels + row * kLineBytes, paperRow ^ (difference & kPixelMasks[glyph[row]]));
}

// A small glyph that runs past the FrameBuffer's end.
void PaintClippedGlyph(uint32_t address, const uint8_t* glyph, uint8_t paintClear,
                       const GlyphColours& colours) {
  for (uint32_t row = 0; row < kSmallGlyphRows; ++row, address += kLineBytes)
    PaintClippedRow(address, glyph[row], paintClear, colours);
}

// Where pixel position p = 8 * row + column of an italic glyph lands, right
// of the cell's left edge: the shift starts at 4 and drops by one after the
// first 31 of the 128 positions and then after every 24. It reaches -1
// only at column 7, so no pixel lands left of the cell.
constexpr auto kItalicOffsets = [] {
  std::array<std::array<uint8_t, kGlyphRowPixels>, kSmallGlyphRows> offsets{};
  for (uint32_t p = 0; p < kSmallGlyphRows * kGlyphRowPixels; ++p) {
    const int shift = p < 31 ? 4 : 3 - int(p - 31) / 24;
    offsets[p / kGlyphRowPixels][p % kGlyphRowPixels] = uint8_t(int(p % kGlyphRowPixels) + shift);
  }
  return offsets;
}();

void DrawItalicChar(uint16_t x, uint16_t y, uint8_t code) {
  const uint8_t* glyph = SelectedSmallFont() + code * kSmallGlyphRows;
  const uint8_t ink = Drawing().DrawColor;
  uint8_t* frame = platform::FrameBuffer();
  uint32_t address = DrawAddress(x, y);
  for (uint32_t row = 0; row < kSmallGlyphRows; ++row, address += kLineBytes) {
    for (uint32_t bits = glyph[row]; bits != 0;) {
      const int k = std::countl_zero(uint8_t(bits));
      bits &= ~(0x80u >> k);
      const uint32_t at = address + kItalicOffsets[row][k];
      if (at < platform::kFrameBufferBytes) frame[at] = ink;
    }
  }
}

}  // namespace

void DrawChar(uint16_t x, uint16_t y, uint8_t code) {
  // Taken first, so that nothing of the set-up below has to be kept over
  // the call.
  uint8_t* frame = platform::FrameBuffer();
  const uint8_t* glyph = SelectedSmallFont() + code * kSmallGlyphRows;
  const bool transparent = Drawing().Transparent != 0;
  const uint32_t address = DrawAddress(x, y);
  if (!WholeCellInFrame(address, kSmallGlyphRows, kGlyphRowPixels))
    PaintClippedGlyph(address, glyph, transparent ? 0 : 0xFF, CurrentGlyphColours());
  else if (transparent)
    PaintInkOnly(frame + address, glyph, EveryByte(Drawing().DrawColor));
  else
    PaintWholeCell(frame + address, glyph, EveryByte(Drawing().DrawColor),
                   EveryByte(Drawing().BackColor));
}

uint8_t ItalicPixelColumn(uint32_t row, uint32_t column) { return kItalicOffsets[row][column]; }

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
  if (WholeCellInFrame(address, font.height, 2 * kGlyphRowPixels)) {
    uint8_t* pixels = platform::FrameBuffer() + address;
    for (int row = 0; row < font.height; ++row, pixels += kLineBytes) {
      PaintRow(pixels, glyph[2 * row], paintLeft, colours);
      PaintRow(pixels + kGlyphRowPixels, glyph[2 * row + 1], paintRight, colours);
    }
    return;
  }
  for (int row = 0; row < font.height; ++row, address += kLineBytes) {
    PaintClippedRow(address, glyph[2 * row], paintLeft, colours);
    PaintClippedRow(address + kGlyphRowPixels, glyph[2 * row + 1], paintRight, colours);
  }
}

void DrawBigText(uint16_t x, uint16_t y, uint16_t spacing, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    DrawBigChar(uint16_t(x + i * spacing), y, uint8_t(text[i]));
}

/*
 * Compares two sets of pixels: the rows of a title's letters that hang below its own 16-pixel row,
 * and what the next line draws in its top rows. InkOf replays the next line's items into a bitmap,
 * starting from the font, italic and strike-through that the lines above left in force.
 * OverhangingLetter then tests the title's letters against that bitmap, pixel by pixel. CarryOver
 * keeps the drawing state between lines, so it has to be applied to the title before the line
 * below is tested.
 */
#include "tools/tavpack/title_overhang.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "article/markup.h"
#include "article/page_layout.h"
#include "graphics/fonts.h"

namespace {

constexpr int kPixels = 1024;     // wider than a screen line, for what runs past it
constexpr int kMostOverhang = 8;  // TitleFont2's 24 rows over a row of 16
constexpr int kGlyphColumns = 8;
constexpr int kTitleGlyphColumns = 16;
constexpr int kStrikeRows[] = {7, 8};

// The pixels of the top rows of a line, row by row.
using Rows = std::array<std::bitset<kPixels>, kMostOverhang>;

// The right end is exclusive. Clipping to 0 and kPixels keeps a box that starts left of the line
// from indexing outside the bitset.
void Span(Rows& rows, int row, int left, int right) {
  for (int x = std::max(left, 0); x < std::min(right, kPixels); ++x) rows[row].set(x);
}

void Box(Rows& rows, int depth, int left, int right) {
  for (int row = 0; row < depth; ++row) Span(rows, row, left, right);
}

void Set(Rows& rows, int row, int x) {
  if (x >= 0 && x < kPixels) rows[row].set(x);
}

// The small fonts a selector may stand for: 1 is the body font the
// reader's setting chooses.
std::vector<const uint8_t*> SmallFonts(int selector) {
  switch (selector) {
    case 1: return {BaseFont1, BaseFont2};
    case 2: return {Font2};
    case 3: return {Font3};
    case 4: return {Font4};
    default: return {CapsFont};
  }
}

// Adds the pixels of every font the selector may stand for, so with selector 1 a letter counts as
// met if it would be in either body font. Each row is one byte, the leftmost pixel in its top bit.
void SmallGlyph(Rows& rows, int depth, int x, uint8_t code, int selector, bool italic) {
  for (const uint8_t* font : SmallFonts(selector))
    for (int row = 0; row < depth; ++row) {
      const uint8_t bits = font[kCellHeight * code + row];
      for (int column = 0; column < kGlyphColumns; ++column)
        if (bits & (0x80 >> column))
          Set(rows, row, x + (italic ? ItalicPixelColumn(row, column) : column));
    }
}

// Row `row` of title glyph `code`, its 16 pixels with the leftmost in bit 15.
uint32_t TitleRow(const TitleFont& font, uint8_t code, int row) {
  // Two bytes a row, from byte 1 of the table: in a font 24 high, row 16 of code 65 starts at 2 *
  // 24 * 65 + 32 + 1 = 3153.
  const uint32_t at = 2u * font.height * code + 2 * row + 1;
  return font.table[at] << 8 | font.table[at + 1];
}

void TitleGlyph(Rows& rows, int depth, int x, uint8_t code, int style) {
  const TitleFont font = TitleFontOf(static_cast<uint16_t>(style));
  for (int row = 0; row < depth; ++row) {
    const uint32_t bits = TitleRow(font, code, row);
    for (int column = 0; column < kTitleGlyphColumns; ++column)
      if (bits & (0x8000 >> column)) Set(rows, row, x + column);
  }
}

// What `line` draws in its top `depth` rows.
Rows InkOf(const LineWalk& line, CarriedDrawing drawing, int depth,
           const std::vector<LinkPiece>& links, const PictureWidth& pictureWidth) {
  // drawing came by value, so the changes made along the line do not reach the caller.
  Rows ink{};
  const LinkPiece* piece = nullptr;
  int crossOutStart = 0;
  for (const LineItem& item : line.items) {
    switch (item.type) {
      case LineItemType::Font: drawing.font = item.value; break;
      case LineItemType::Italic: drawing.italic = item.value != 0; break;
      case LineItemType::StrikeThrough: drawing.strikeThrough = item.value != 0; break;
      case LineItemType::CrossOutStart: crossOutStart = item.x; break;
      // Box leaves out its right end; the 1 added takes in the column where the cross-out ends.
      case LineItemType::CrossOutEnd: Box(ink, depth, crossOutStart, item.x + 1); break;
      case LineItemType::Picture: Box(ink, depth, item.x, item.x + pictureWidth(item.value)); break;
      case LineItemType::LinkStart:
        // A link number beyond the page's pieces gives no piece, and its caption is then drawn as
        // that of a plain link.
        piece = item.value < links.size() ? &links[item.value] : nullptr;
        if (piece && piece->kind == LinkKind::Button)
          Box(ink, depth, piece->captionX, piece->captionX + piece->width);
        break;
      case LineItemType::LinkEnd: piece = nullptr; break;
      case LineItemType::Character:
        // A caption is drawn in the small font even within a title line, and without the
        // strike-through, so it leaves the case before both are looked at. On a button it is
        // upright whatever the slant in force.
        if (item.inCaption) {
          const bool button = piece && piece->kind == LinkKind::Button;
          SmallGlyph(ink, depth, item.x, item.byte, drawing.font, drawing.italic && !button);
          break;
        }
        if (line.titleStyle != 0) {
          TitleGlyph(ink, depth, item.x, item.byte, line.titleStyle);
        } else {
          if (item.byte == kDashGlyph)  // widened so that dashes join
            for (int x : {item.x - 1, item.x + 1})
              SmallGlyph(ink, depth, x, item.byte, drawing.font, false);
          SmallGlyph(ink, depth, item.x, item.byte, drawing.font, drawing.italic);
        }
        // The strike-through lies in rows 7 and 8. Under a title 24 high depth is 8 and row 7
        // counts; under one 20 high depth is 4 and neither does.
        if (drawing.strikeThrough)
          for (int row : kStrikeRows)
            if (row < depth) Span(ink, row, item.x, item.x + kCellWidth);
        break;
      case LineItemType::Colour:
      case LineItemType::InitialLetter: break;  // drawn a row lower
    }
  }
  return ink;
}

}  // namespace

// Later items overwrite earlier ones, so the last change on the line wins; a line without such
// items leaves drawing as it was.
void CarryOver(const LineWalk& walk, CarriedDrawing& drawing) {
  for (const LineItem& item : walk.items) {
    if (item.type == LineItemType::Font) drawing.font = item.value;
    if (item.type == LineItemType::Italic) drawing.italic = item.value != 0;
    if (item.type == LineItemType::StrikeThrough) drawing.strikeThrough = item.value != 0;
  }
}

std::optional<uint8_t> OverhangingLetter(const LineWalk& title, const LineWalk& below,
                                         const CarriedDrawing& drawing,
                                         const std::vector<LinkPiece>& links,
                                         const PictureWidth& pictureWidth) {
  if (title.titleStyle == 0) return std::nullopt;
  const TitleFont font = TitleFontOf(static_cast<uint16_t>(title.titleStyle));
  // The rows that hang over: 20 - 16 = 4 or 24 - 16 = 8. It must not exceed kMostOverhang, the
  // number of rows in the bitmap.
  const int depth = font.height - kCellHeight;
  const Rows ink = InkOf(below, drawing, depth, links, pictureWidth);
  for (const LineItem& item : title.items) {
    // Captions in the title are in the small font, which ends with the row and cannot overhang.
    if (item.type != LineItemType::Character || item.inCaption) continue;
    for (int row = 0; row < depth; ++row) {
      // Row 16 of the title glyph falls on row 0 of the line below, row 17 on row 1, and so on.
      const uint32_t bits = TitleRow(font, item.byte, kCellHeight + row);
      for (int column = 0; column < kTitleGlyphColumns; ++column) {
        const int x = item.x + column;
        // The range of x is tested first because bitset's test throws for a position outside it.
        if ((bits & (0x8000 >> column)) && x >= 0 && x < kPixels && ink[row].test(x))
          return item.byte;
      }
    }
  }
  return std::nullopt;
}

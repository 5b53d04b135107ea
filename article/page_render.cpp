#include "article/page_render.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "article/line_table.h"
#include "article/line_walker.h"
#include "article/page_layout.h"
#include "article/page_tables.h"
#include "article/text_error.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "content/extended_store.h"
#include "content/file_catalogue.h"
#include "content/shared_buffers.h"
#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/primitives.h"
#include "graphics/recolour.h"
#include "input/cursor.h"
#include "picture/page_turn.h"
#include "picture/picture_display.h"
#include "settings/case_tables.h"
#include "ui/background_picture.h"
#include "ui/head_line_images.h"
#include "ui/position_bar.h"

namespace {

std::string searchText;  // SearchText

// The page indicator, over the head line's page counter: "03/12" at
// x = 480; a longer one ends where that does and reaches further left.
constexpr uint16_t kIndicatorX = 480;
constexpr uint16_t kIndicatorRight = 520;
constexpr uint16_t kIndicatorY = 51;
constexpr uint8_t kIndicatorColour = 186;

constexpr uint8_t kButtonCaptionColour = 127;
constexpr uint8_t kButtonShadeStart = 142;
constexpr uint8_t kButtonDarkSteps = 4;
constexpr uint8_t kButtonBandLines = 2;
constexpr uint16_t kUnderlineDrop = 14;  // below the row top
constexpr uint16_t kDashLength = 5;

constexpr uint8_t kMatchTextColour = 0;
constexpr uint8_t kMatchBackColour = 71;
constexpr size_t kSearchedLineBytes = 255;

constexpr uint8_t kSeparatorColour = 8;
constexpr int kSeparatorX = 320;
constexpr int kSeparatorTop = 80;
constexpr int kSeparatorLength = 334;

// The TextWindow lies in the work buffer, which the picture decoder uses.

// What the drawing of one page carries from item to item and line to line.
struct PageDrawing {
  uint8_t colour = kColourN;
  bool italic = false;
  bool strikeThrough = false;
  int16_t crossOutStart = 0;
  // The last left-column row whose text reaches beyond x = 320 (0: none).
  int rightmostRow = 0;
  // The line being drawn.
  bool rightColumn = false;
  int row = 0;
  uint32_t lineStart = 0;
  size_t matchFrom = 0;  // 1-based index of the search match in the line; 0: none
  size_t matchEnd = 0;
};

// The first occurrence of SearchText in the line's first 255 bytes, markup
// included, compared in upper case.
void FindMatch(int line, PageDrawing& d) {
  d.lineStart = LineStart(line);
  d.matchFrom = 0;
  if (searchText.empty()) return;
  std::string bytes;
  uint32_t end = LineEnd(line);
  for (uint32_t p = d.lineStart; p <= end && bytes.size() < kSearchedLineBytes; ++p)
    bytes += static_cast<char>(ReadTextByte(p));
  size_t at = UpperCase(bytes).find(searchText);
  if (at == std::string::npos) return;
  d.matchFrom = at + 1;
  d.matchEnd = d.matchFrom + searchText.size();
}

// The byte at text position p is part of the line's match.
bool Highlighted(const PageDrawing& d, uint32_t position) {
  size_t index = position - d.lineStart + 1;
  return d.matchFrom > 0 && d.matchFrom <= index && index < d.matchEnd;
}

// Most characters keep the colours of the one before: the drawing state is
// only written when they change.
void UseTextColours(const PageDrawing& d, bool highlighted) {
  if (highlighted) {
    SetDrawColour(kMatchTextColour);
    SetBackColour(kMatchBackColour);
    SetTransparent(false);
    return;
  }
  if (Drawing().DrawColor != d.colour) SetDrawColour(d.colour);
  if (!Drawing().Transparent) SetTransparent(true);
}

void NoteReach(PageDrawing& d, int16_t x) {
  if (x > kSeparatorX && !d.rightColumn) d.rightmostRow = d.row;
}

void DrawSmallCharacter(uint16_t x, uint16_t y, uint8_t ch, bool italic) {
  if (italic) {
    char text[1] = {static_cast<char>(ch)};
    DrawItalicText(x, y, std::string_view(text, 1));
  } else {
    DrawChar(x, y, ch);
  }
}

void DrawCharacter(const LineItem& item, const LineWalk& line, PageDrawing& d) {
  UseTextColours(d, Highlighted(d, item.position));
  NoteReach(d, item.x);
  auto x = static_cast<uint16_t>(item.x);
  auto y = static_cast<uint16_t>(line.rowTop);
  if (line.titleStyle == 0) {
    if (item.byte == kDashGlyph) {  // widened so that dashes join
      DrawChar(static_cast<uint16_t>(x - 1), y, item.byte);
      DrawChar(static_cast<uint16_t>(x + 1), y, item.byte);
    }
    DrawSmallCharacter(x, y, item.byte, d.italic);
  } else {
    DrawBigChar(x, y, item.byte);
  }
  if (d.strikeThrough) {
    HLine(x, static_cast<uint16_t>(y + 7), kCellWidth);
    HLine(x, static_cast<uint16_t>(y + 8), kCellWidth);
  }
}

// Captions are drawn in the body font: buttons upright in their own colour,
// the inline kinds in the text's colour and slant, with the search match.
void DrawCaptionCharacter(const LineItem& item, const LineWalk& line, const LinkPiece& piece,
                          PageDrawing& d) {
  NoteReach(d, item.x);
  auto x = static_cast<uint16_t>(item.x);
  auto y = static_cast<uint16_t>(line.rowTop);
  if (piece.kind == LinkKind::Button) {
    SetDrawColour(kButtonCaptionColour);
    SetTransparent(true);
    DrawChar(x, y, item.byte);
  } else {
    UseTextColours(d, Highlighted(d, item.position));
    DrawSmallCharacter(x, y, item.byte, d.italic);
  }
}

// The frame of a button, the underline of the dotted and underlined kinds.
void FinishLinkPiece(const LinkPiece& piece, const PageDrawing& d) {
  auto x0 = static_cast<uint16_t>(piece.captionX);
  auto top = static_cast<uint16_t>(piece.rowTop);
  auto width = static_cast<uint16_t>(std::max<int16_t>(piece.width, 0));
  if (piece.kind == LinkKind::Button)
    ShadeBands(x0, top, width, kCellHeight, kButtonCaptionColour, kButtonShadeStart,
               kButtonDarkSteps, kButtonBandLines);
  SetDrawColour(d.colour);
  SetTransparent(true);
  auto underline = static_cast<uint16_t>(top + kUnderlineDrop);
  if (piece.kind == LinkKind::Dotted) {
    for (int j = 0; j == 0 || kCellWidth * j < piece.width - kDashLength; ++j)
      HLine(static_cast<uint16_t>(x0 + 2 + kCellWidth * j), underline, kDashLength);
  } else if (piece.kind == LinkKind::Underlined) {
    HLine(x0, underline, width);
  }
}

// Picture `number` at (x, y); with a description it is listed in the
// page's picture table at the place it is drawn. The picture is decoded in
// the work buffer, so the text window waits in the ExtendedStore.
void DrawPicture(uint16_t number, int16_t x, int16_t y) {
  SaveTextWindow();
  bool described = !FindFileDescription(number).empty();
  ShowPicture(static_cast<uint16_t>(x), static_cast<uint16_t>(y), number, kRemappedPicture);
  if (described) AddPagePicture({number, x, y, LastPictureWidth(), LastPictureHeight()});
  RestoreTextWindow();
}

// Italic glyphs draw only their set pixels: the cells of the highlighted
// italic characters get the match background before any glyph of the line
// is drawn, so that no cell's background cuts the slant of the glyph
// before it.
void FillItalicMatchCells(const LineWalk& line, const PageWalk& page, const PageDrawing& d) {
  if (d.matchFrom == 0) return;
  bool italic = d.italic;
  bool button = false;
  SetDrawColour(kMatchBackColour);
  for (const LineItem& item : line.items) {
    if (item.type == LineItemType::Italic) italic = item.value != 0;
    if (item.type == LineItemType::LinkStart)
      button = page.links[item.value].kind == LinkKind::Button;
    if (item.type != LineItemType::Character || !italic || !Highlighted(d, item.position)) continue;
    bool small = item.inCaption ? !button : line.titleStyle == 0;
    if (!small) continue;
    auto x = static_cast<uint16_t>(item.x);
    auto y = static_cast<uint16_t>(line.rowTop);
    FillRect(x, y, static_cast<uint16_t>(x + kCellWidth - 1),
             static_cast<uint16_t>(y + kCellHeight - 1));
  }
}

void DrawItems(const LineWalk& line, const PageWalk& page, PageDrawing& d) {
  const LinkPiece* piece = nullptr;
  for (const LineItem& item : line.items) {
    switch (item.type) {
      case LineItemType::Character:
        if (item.inCaption && piece)
          DrawCaptionCharacter(item, line, *piece, d);
        else
          DrawCharacter(item, line, d);
        break;
      case LineItemType::Colour:
        d.colour = static_cast<uint8_t>(item.value);
        SetDrawColour(d.colour);
        break;
      case LineItemType::Italic: d.italic = item.value != 0; break;
      case LineItemType::StrikeThrough: d.strikeThrough = item.value != 0; break;
      case LineItemType::CrossOutStart: d.crossOutStart = item.x; break;
      case LineItemType::CrossOutEnd: {
        auto left = static_cast<uint16_t>(d.crossOutStart);
        auto right = static_cast<uint16_t>(item.x);
        auto top = static_cast<uint16_t>(line.rowTop - 1);
        auto bottom = static_cast<uint16_t>(line.rowTop + 15);
        SetDrawColour(d.colour);
        DrawLine(left, top, right, bottom);
        DrawLine(left, bottom, right, top);
        break;
      }
      case LineItemType::Font: SelectSmallFont(item.value); break;
      case LineItemType::Picture: DrawPicture(item.value, item.x, line.rowTop); break;
      case LineItemType::InitialLetter:
        // Drawn at the column's first cell, one row down.
        if (item.value != 0)
          DrawPicture(item.value, line.columnLeft, static_cast<int16_t>(line.rowTop + kCellHeight));
        break;
      case LineItemType::LinkStart: piece = &page.links[item.value]; break;
      case LineItemType::LinkEnd:
        if (piece) FinishLinkPiece(*piece, d);
        piece = nullptr;
        break;
    }
  }
}

// "03/12": the page shown (the right one in two columns) over the count,
// on the saved background of the head line's counter, in the body font
// whatever the screen before left selected. Three-digit counts ("51/100")
// take the room left of the counter, which the background covers too, so
// that the head line's own text right of it stays and no digit of a
// longer indicator is left behind. The cells they take there are cleared
// to the head line's ground colour (the background's first pixel), so
// that no ornament of the frame shows through the digits.
void DrawPageIndicator(uint16_t page) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%02u/%02u", unsigned{IndicatedPage(page)},
                                   unsigned{View().PageCount});
  const auto left = static_cast<uint16_t>(kIndicatorRight - kCellWidth * length);
  const std::span<uint8_t> background = HeadLineImage(kCounterBackground);
  PutImage(kCounterBackgroundLeft, kIndicatorY, background);
  if (left < kIndicatorX && BitmapWidth(background) > 0) {
    SetDrawColour(background[kBitmapHeaderBytes]);
    FillRect(left, kIndicatorY, static_cast<uint16_t>(kIndicatorX - 1),
             static_cast<uint16_t>(kIndicatorY + kCellHeight - 1));
  }
  SetDrawColour(kIndicatorColour);
  SetTransparent(true);
  SelectSmallFont(1);
  DrawText(left, kIndicatorY, text);
  SetDrawColour(kColourN);
}

// The rule at x = 320 between the columns, starting two rows below the
// last left-column row that reaches over it. Nothing when no room is left
// below that row.
void DrawColumnSeparator(int rightmostRow) {
  int drop = rightmostRow == 0 ? 0 : kCellHeight * (rightmostRow + 2);
  int length = kSeparatorLength - drop;
  if (length <= 0) return;
  SetDrawColour(kSeparatorColour);
  VLine(kSeparatorX, static_cast<uint16_t>(kSeparatorTop + drop), static_cast<uint16_t>(length));
}

// Faults of the link markup are shown on the visible page in readable
// colours, then end the run.
[[noreturn]] void ReportLinkError(LineWalkError error) {
  UseVisiblePage();
  if (FadeInPending()) ApplyContentsPalette();
  ReportTextError(LineWalkErrorText(error));
}

}  // namespace

void SetSearchText(std::string upperCaseText) { searchText = std::move(upperCaseText); }

void RenderPage(uint16_t page, int16_t originX, int16_t originY, PageKind kind) {
  const bool popup = kind == PageKind::Popup;
  DecideColumnMode();
  bool atOrigin = originX == 0 && originY == 0;
  if (atOrigin) UseHiddenPage();
  if (kind == PageKind::Main) DrawBackgroundPicture(SectionBackground(), {.fadeFirst = true});
  UseVisiblePage();
  HideCursor();
  if (!popup) DrawPageIndicator(page);
  if (atOrigin) UseHiddenPage();

  ClearPageTables();
  SelectSmallFont(1);
  SetDrawColour(kColourN);
  PageDrawing d;
  PageWalk walk;
  StartPageWalk(walk);
  LineWalk line;
  PageLines lines = LinesOfPage(page);
  for (int i = 1, n = lines.first; n <= lines.last; ++i, ++n) {
    LinePlacement placement = PlaceScreenLine(i, originX, originY);
    d.rightColumn = placement.firstCell == kRightFirstCell;
    d.row = placement.row;
    FindMatch(n, d);
    LineWalkError error = WalkLine(n, placement, walk, line);
    SelectLargeFont(static_cast<uint16_t>(line.titleStyle));
    FillItalicMatchCells(line, walk, d);
    SetDrawColour(d.colour);
    SetTransparent(true);
    DrawItems(line, walk, d);
    if (error != LineWalkError::None) ReportLinkError(error);
  }
  LineWalkError error = FinishPageWalk(walk);
  if (error != LineWalkError::None) ReportLinkError(error);
  SetPageLinks(walk.links);

  SetTransparent(true);
  if (View().ColumnMode == Columns::Two && page < View().PageCount)
    DrawColumnSeparator(d.rightmostRow);
  SetDrawColour(kColourN);
  if (!popup) PositionBar(View().CurrentPage, View().PageCount);

  UseVisiblePage();
  CompleteFadeIn();
  if (!popup) RevealPage();
  ReleaseCursor();
  ShowCursor();
  SelectSmallFont(1);
}

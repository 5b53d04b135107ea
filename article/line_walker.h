// The one reading of a displayed line that the page renderer, the find,
// the export and the builder's checks share: the line's prefix and ending
// are taken off, commands and links are parsed, and what remains comes out
// as a sequence of items with their cell positions. Links may run over up
// to three lines and chained links refer to earlier links of the page, so
// lines are walked in page order through one PageWalk.
//
//   PageWalk page;
//   StartPageWalk(page);
//   for (int i = 1, line = lines.first; line <= lines.last; ++i, ++line) {
//     LineWalk walk;
//     if (WalkLine(line, PlaceScreenLine(i, xo, yo), page, walk) != LineWalkError::None) ...
//     for (const LineItem& item : walk.items) ... draw
//   }
//   if (FinishPageWalk(page) != LineWalkError::None) ...
//   page.links: the page's link pieces with their final targets and roles.
//
// Errors are returned, not reported: the caller brings the screen into a
// state fit for the message, then ReportTextError (LineWalkErrorText (e)).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "article/markup.h"
#include "article/page_layout.h"
#include "article/text_view.h"

enum class LineItemType : uint8_t {
  Character,      // byte in the cell at x; inCaption: part of a link caption
  Colour,         // value: the new text colour (palette index); byte: the letter
  Italic,         // value 1 on, 0 off
  StrikeThrough,  // value 1 on, 0 off
  CrossOutStart,  // x: left edge of the next cell (where the cross starts)
  CrossOutEnd,    // x: right end of the last drawn cell (where it ends)
  Font,           // value: SmallFontSelector 1 ... 8
  Picture,        // value: picture number (0: not three digits); x: the next cell
  InitialLetter,  // byte: the letter; value: picture 100 ... 134 (0: none); x: the next cell
  LinkStart,      // value: index into PageWalk::links; the caption's Characters follow
  LinkEnd,        // value: the same index; the piece's caption is complete
};

struct LineItem {
  LineItemType type = LineItemType::Character;
  uint8_t byte = 0;
  bool inCaption = false;
  int16_t x = 0;
  uint16_t value = 0;
  // Text position of the byte behind the item (for a command the command
  // byte, for LinkStart the caption's first byte). The find's highlight
  // compares position - LineStart + 1 with the match in the line's bytes.
  uint32_t position = 0;
};

// One clickable piece of a link: a link caption that runs over three lines
// has three pieces. Geometry is that of the PageLinkTable.
struct LinkPiece {
  LinkKind kind = LinkKind::Button;
  int16_t captionX = 0;       // left edge of the caption's first cell
  int16_t left = 0;           // captionX - 1
  int16_t rowTop = 0;         // cell top of the caption's row
  int16_t top = 0;            // rowTop, 8 lower when the target began with '~'
  int16_t width = 0;          // 8 x captionLength + the spacing inside the caption
  uint32_t captionStart = 0;  // position of the caption's first byte
  uint16_t captionLength = 0;
  bool closed = false;         // the target has been read (on the link's last line)
  uint8_t role = kNotChained;  // ChainRole
  std::string target;          // after the target rules
};

// What a page's lines share: the link pieces so far and the link left open
// by the previous line.
struct PageWalk {
  std::vector<LinkPiece> links;
  int openLines = 0;  // lines the open link has run over (0: none open)
  LinkKind openKind = LinkKind::Button;
  size_t openFirstPiece = 0;  // its first piece in links
};
void StartPageWalk(PageWalk& page);

struct LineWalk {
  uint32_t start = 0;      // LineStart
  uint32_t end = 0;        // LineEnd
  uint32_t walkedEnd = 0;  // the last byte that may be displayed (end - trailing skip)
  LinePrefix prefix;
  int titleStyle = 0;      // 1 or 2: TitleFont1 / TitleFont2 for this line
  int16_t rowTop = 0;      // 62 + 16 row + originY
  int16_t columnLeft = 0;  // first cell of the column: where an initial letter goes
  RowCursor cursor;        // as the walk left it
  std::vector<LineItem> items;
};

enum class LineWalkError : uint8_t {
  None,
  LinkOverThreeLines,  // a link still open when its third line ends
  PageEndsInLink,      // the page ended with a link open (FinishPageWalk)
};
// The message of an error: "Bezáratlan, vagy több, mint 3 soros Hyper
// Text!" and "Véget ért az oldal, a Hyper Text meg még mindig nincs
// bezárva"; empty for None.
const char* LineWalkErrorText(LineWalkError error);

// Walks the displayed line `line` of `text` placed as `placement`. Items
// come in text order. On an error the items up to it are kept.
LineWalkError WalkLine(const TextView& text, const TextLine& line, const LinePlacement& placement,
                       PageWalk& page, LineWalk& walk);
// The same for displayed line n (1 ... LineCount - 1) of the current text;
// any other line gives no items.
LineWalkError WalkLine(int line, const LinePlacement& placement, PageWalk& page, LineWalk& walk);
// After the page's last line: PageEndsInLink when a link is still open.
LineWalkError FinishPageWalk(const PageWalk& page);

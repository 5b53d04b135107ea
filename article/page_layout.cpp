#include "article/page_layout.h"

#include <algorithm>
#include <vector>

#include "article/line_table.h"
#include "article/text_window.h"
#include "settings/settings_file.h"

namespace {

bool TwoColumns() { return View().ColumnMode == Columns::Two; }

bool GoToPage(int page) {
  auto target = static_cast<uint16_t>(page);
  if (target == View().CurrentPage) return false;
  TurnToPage(target);
  return true;
}

}  // namespace

PageLines LinesOfPage(uint16_t page) {
  int perScreen = TwoColumns() ? 2 * kRowsPerColumn : kRowsPerColumn;
  PageLines lines;
  lines.first = View().ViewFirst + kRowsPerColumn * (std::max<int>(page, 1) - 1);
  lines.last =
      std::min({lines.first + perScreen - 1, static_cast<int>(View().ViewLast), LineCount() - 1});
  return lines;
}

LinePlacement PlaceScreenLine(int index, int16_t originX, int16_t originY) {
  LinePlacement placement;
  bool right = index > kRowsPerColumn;
  placement.firstCell = right ? kRightFirstCell : kLeftFirstCell;
  placement.row = right ? index - kRowsPerColumn : index;
  placement.originX = originX;
  placement.originY = originY;
  placement.justified = CurrentSettings().Wraping_Mode == 1;
  return placement;
}

RowCursor StartRow(const LinePlacement& placement, const LinePrefix& prefix) {
  RowCursor cursor;
  cursor.cell = placement.firstCell;
  cursor.originX = placement.originX;
  if (prefix.kind == LinePrefixKind::Justify) {
    cursor.cell += prefix.Indent();
    if (placement.justified) {
      cursor.letterSpacing = prefix.LetterSpacing();
      cursor.spaceSpacing = prefix.SpaceSpacing();
      cursor.stretchedSpaces = prefix.StretchedSpaces();
    }
  } else if (prefix.TitleStyle() != 0) {
    cursor.letterSpacing = prefix.TitleStyle() == 1 ? 2 : 4;
  }
  return cursor;
}

uint16_t LastPageNumber() {
  return TwoColumns() ? std::max(1, View().PageCount - 1) : View().PageCount;
}

uint16_t IndicatedPage(uint16_t page) {
  return TwoColumns() ? std::min<uint16_t>(page + 1, View().PageCount) : page;
}

bool PreviousPage() {
  int step = TwoColumns() && CurrentSettings().Turn_Over_Pages ? 2 : 1;
  return GoToPage(std::max(1, View().CurrentPage - step));
}

bool NextPage() {
  int page = View().CurrentPage;
  if (TwoColumns() && CurrentSettings().Turn_Over_Pages)
    return GoToPage(page + 1 <= LastPageNumber() ? page + 2 : page);
  return GoToPage(std::min(page + 1, static_cast<int>(LastPageNumber())));
}

bool FirstPage() { return GoToPage(1); }

bool LastPage() { return GoToPage(LastPageNumber()); }

namespace {

// How wide a line of a pop-up is drawn, by the measuring rules of the
// editing tool (which are rougher than the drawing: every byte of the
// line's end counts, and so do unknown commands and plain links).
struct PopupMeasure {
  int letterWidth = 8;
  int spaceWidth = 8;
  bool inLink = false;    // after '{' with '{', '_' or '.'
  bool inTarget = false;  // from the link's '\' through its "}}"
};

bool IsUncountedCommand(uint8_t letter) {
  switch (letter) {
    case 'I':
    case 'i':
    case 'L':
    case 'l':
    case 'G':
    case 'B':
    case 'Y':
    case 'R':
    case 'N':
    case 'W': return true;
    default: return false;
  }
}

// Width of a line; sets extraHeight to 16 for a title line or an L command.
int MeasureLine(const TextView& text, const TextLine& line, PopupMeasure& m, int& extraHeight) {
  uint32_t start = line.start;
  uint32_t end = line.end;
  extraHeight = 0;
  int width = 0;
  LinePrefix prefix = ReadLinePrefix(text, start);
  uint32_t p = start;
  if (prefix.kind == LinePrefixKind::Justify) {
    width = kCellWidth * prefix.Indent() + prefix.StretchedSpaces();
    m.letterWidth = kCellWidth + prefix.LetterSpacing();
    m.spaceWidth = prefix.SpaceSpacing() + 8;
    p += 7;
  } else if (prefix.kind == LinePrefixKind::Title) {
    extraHeight = 16;
    if (prefix.titleDigit == '1') m.letterWidth = 10;
    if (prefix.titleDigit == '2') m.letterWidth = 12;
    m.spaceWidth = 8;
    p += 2;
  } else {
    m.letterWidth = m.spaceWidth = 8;
  }
  while (p <= end) {
    uint8_t b = text.Byte(p);
    if (m.inTarget) {
      if (b == kLinkClose && text.Byte(p + 1) == kLinkClose) {
        m.inTarget = m.inLink = false;
        ++p;
      }
      ++p;
      continue;
    }
    uint8_t next = text.Byte(p + 1);
    if (b == kLinkOpen && (next == '{' || next == '_' || next == '.')) {
      m.inLink = true;
      p += 2;
      continue;
    }
    if (m.inLink && b == kTargetMark) {
      m.inTarget = true;
      ++p;
      continue;
    }
    if (b == kCommandByte) {
      if (IsUncountedCommand(next)) {
        if (next == 'L') extraHeight = 16;
        p += 2;
        continue;
      }
      if (next == 'F' || next == 'P') {
        p += next == 'F' ? 3 : 5;
        continue;
      }
    }
    width += b == ' ' ? m.spaceWidth : m.letterWidth;
    ++p;
  }
  return std::max(width, 8);
}

int16_t HalfRoundedUp(int value) { return static_cast<int16_t>((value + 1) / 2); }

// The dimmed area and the outline reach 8 lines above the box's top and 12
// below its height, 4 columns to either side of it.
constexpr int kMarginAbove = 8, kMarginBelow = 12, kMarginBeside = 4;
// Closing a pop-up redraws the text band (lines 68 to 420, the screen's
// whole width) and nothing else: below it lies the bottom bar.
constexpr int kBandTop = 68, kBandBottom = 420, kScreenRight = 639;

// A box that would reach out of the text band moves up as far as the band
// allows; what still does not fit is cut off at the band's edges. The
// text of 21 rows fits either way.
void KeepInsideTextBand(PopupBox& box) {
  const int overhang = box.top + box.height + kMarginBelow - kBandBottom;
  if (overhang > 0)
    box.top = static_cast<int16_t>(std::max(box.top - overhang, kBandTop + kMarginAbove));
  box.height =
      static_cast<int16_t>(std::min<int>(box.height, kBandBottom - kMarginBelow - box.top));
  box.left = static_cast<int16_t>(std::max<int>(box.left, kMarginBeside));
  box.width =
      static_cast<int16_t>(std::min<int>(box.width, kScreenRight - kMarginBeside - box.left));
}

}  // namespace

PopupBox MeasurePopup(const TextView& text, std::span<const TextLine> lines) {
  PopupMeasure measure;
  int widest = 0;
  int extraHeight = 0;
  for (const TextLine& line : lines)
    widest = std::max(widest, MeasureLine(text, line, measure, extraHeight));
  const int rows = std::min(static_cast<int>(lines.size()), kRowsPerColumn);
  PopupBox box;
  box.left = static_cast<int16_t>(320 - HalfRoundedUp(widest) - 8);
  box.width = static_cast<int16_t>(widest + 16);
  box.top = static_cast<int16_t>(245 - HalfRoundedUp(kCellHeight * rows));
  box.height = static_cast<int16_t>(kCellHeight * rows + extraHeight);
  KeepInsideTextBand(box);
  box.originX = static_cast<int16_t>(box.left - 8);
  box.originY = static_cast<int16_t>(box.top - 76);
  return box;
}

PopupBox MeasurePopup() {
  std::vector<TextLine> lines;
  const int last = std::min<int>(View().ViewLast, LineCount() - 1);
  for (int line = View().ViewFirst; line <= last; ++line)
    lines.push_back({LineStart(line), LineEnd(line)});
  return MeasurePopup(CurrentText(), lines);
}

#include "ui/list_selector.h"

#include <array>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/recolour.h"
#include "input/cursor.h"
#include "input/key_text.h"
#include "input/mouse_state.h"
#include "settings/settings_file.h"
#include "ui/ui_state_writers.h"
#include "ui/widget_cursor.h"

namespace {

UiState& ui = WritableUi();

// The music-menu highlight: a shade band that starts at start, and the
// colour the titles of the rows that do not play take in it.
struct ListColourPair {
  uint8_t start;
  uint8_t replacement;
};

// Entry colourScheme of the scheme table; entry 1 is the only one in use.
constexpr std::array<ListColourPair, 2> kListColourSchemes = {{{143, 127}, {143, 127}}};
ListColourPair ListColours = kListColourSchemes[1];

// The highlight colours of the contents screen's lists.
constexpr uint8_t kHighlightText = 71;
constexpr uint8_t kArticleText = 199;
constexpr uint8_t kArticleNote = 203;
constexpr uint8_t kSectionText = 130;
constexpr uint8_t kMusicOtherText = 8;
constexpr uint8_t kMusicDarkSteps = 5;
constexpr uint8_t kMusicBandLines = 2;
// The kept area reaches this far beyond the highlight on each side.
constexpr uint16_t kMarginLeft = 14;
constexpr uint16_t kMarginRight = 15;

// The pixels under the highlight that is on the screen.
struct KeptHighlight {
  bool shown = false;
  int list = 0;
  uint16_t x = 0, y = 0;
  std::vector<uint8_t> pixels;
};
KeptHighlight kept;
int lastListServed = 0;
// The next highlight has no old one to remove: the screen under it was
// drawn anew.
bool FirstDraw = true;

void PutKeptPixelsBack() {
  if (kept.shown) PutImage(kept.x, kept.y, kept.pixels);
  kept.shown = false;
}

void KeepPixels(const ListGeometry& g, int list, int row) {
  kept.list = list;
  kept.x = static_cast<uint16_t>(g.x - kMarginLeft);
  kept.y = static_cast<uint16_t>(g.y + g.rowStep * row);
  const uint16_t right = static_cast<uint16_t>(g.x + g.width + kMarginRight);
  const uint16_t bottom = static_cast<uint16_t>(kept.y + g.rowHeight);
  kept.pixels.resize(ImageSize(kept.x, kept.y, right, bottom));
  GetImage(kept.x, kept.y, right, bottom, kept.pixels);
  kept.shown = true;
}

void DrawHighlight(const ListGeometry& g, int list, int row) {
  const uint16_t top = static_cast<uint16_t>(g.y + g.rowStep * row);
  switch (list) {
    case 2:
      ShiftColors(g.x, top, g.width, g.rowHeight, kArticleText, kArticleNote);
      ReplaceColor(g.x, top, g.width, g.rowHeight, kArticleText, kHighlightText);
      break;
    case 1:
      ShiftColors(g.x, top, g.width, g.rowHeight, kSectionText, 0);
      ReplaceColor(g.x, top, g.width, g.rowHeight, kSectionText, kHighlightText);
      break;
    default:
      if (row == ui.playingMusicRow) {
        ShadeBands(g.x, top, g.width, g.rowHeight, kHighlightText, ListColours.start,
                   kMusicDarkSteps, kMusicBandLines);
      } else {
        ShadeBands(g.x, top, g.width, g.rowHeight, kMusicOtherText, ListColours.start,
                   kMusicDarkSteps, kMusicBandLines);
        ReplaceColor(g.x, top, g.width, g.rowHeight, kMusicOtherText, ListColours.replacement);
      }
      break;
  }
}

// From row on in direction, the first row that is not a heading; may leave
// 1 ... rows.
int SkipFrom(int row, int direction, int rows) {
  while (row >= 1 && row <= rows && HeadingRow(row)) row += direction;
  return row;
}

// Keys that move the row; for the article list they skip heading rows.
void ApplyKeys(const ListGeometry& g, int list, std::string& key, int16_t& row) {
  const bool articles = list == 2;
  const bool pagedList = list == 1 || list == 2;
  if (key == kPageUpKey) {
    ui.PageRequest = kPreviousPage;
    // Only the article list turns pages and clears this; left by another
    // list, it would start a later previous page at its first row.
    if (articles) ui.RequestFromButton6 = true;
  } else if (key == kPageDownKey) {
    ui.PageRequest = kNextPage;
  } else {
    ui.PageRequest = kNoPageRequest;
  }

  int r = row;
  int travel = 0;
  if (key == kUpKey) travel = -1;
  if (key == kDownKey) travel = 1;
  if (travel != 0) {
    r += travel;
    if (articles) r = SkipFrom(r, travel, g.rows);
  }
  if (r > g.rows) {
    r = g.rows;
    if (pagedList) ui.PageRequest = kNextPage;
    if (articles) r = SkipFrom(r, -1, g.rows);
  } else if (r < 1) {
    r = 1;
    if (pagedList) ui.PageRequest = kPreviousPage;
    if (articles) r = SkipFrom(r, 1, g.rows);
  }
  if (key == kHomeKey) r = articles ? SkipFrom(1, 1, g.rows) : 1;
  if (key == kEndKey) r = articles ? SkipFrom(g.rows, -1, g.rows) : g.rows;
  // A page of headings only: nothing is selectable, the row stays in the list.
  if (r < 1 || r > g.rows) r = row >= 1 && row <= g.rows ? row : 1;
  row = static_cast<int16_t>(r);
}

}  // namespace

void SelectListColours() {
  const uint16_t scheme = CurrentSettings().colourScheme;
  ListColours = kListColourSchemes[scheme < kListColourSchemes.size() ? scheme : 1];
}

void ListSelector(const ListGeometry& g, int list, std::string& key) {
  int16_t& row = ui.SelectedRow[list];
  const int16_t oldRow = row;

  ui.rowHovered = !Mouse().MouseActive;
  if (Mouse().MouseActive) {
    for (int r = 1; r <= g.rows; ++r) {
      const int top = g.y + g.rowStep * r;
      const bool over = g.x < Mouse().DrawX && Mouse().DrawX < g.x + g.width &&
                        top < Mouse().DrawY && Mouse().DrawY <= top + g.rowHeight;
      if (!over || (list == 2 && HeadingRow(r))) continue;
      row = static_cast<int16_t>(r);
      ui.rowHovered = true;
      if (Mouse().LeftDown && !FirstDraw && r == oldRow) {
        if (ui.SaveMode && list == 2 && ui.Focus == ListFocus::ArticleList)
          ui.PendingCommand = kCommandSave;
        else
          key = kEnterKey;
      }
    }
  }

  ApplyKeys(g, list, key, row);
  if (g.rows < 1) return;
  // A page of headings only has no row to highlight.
  if (list == 2 && HeadingRow(row)) {
    RemoveHighlight(list);
    return;
  }
  if (row == oldRow && !ui.ForceHighlight && lastListServed == list) return;

  const bool shown = HideCursorForDrawing();
  if (FirstDraw)
    FirstDraw = false;
  else
    PutKeptPixelsBack();
  KeepPixels(g, list, row);
  DrawHighlight(g, list, row);
  ShowCursorAfterDrawing(shown);
  ui.ForceHighlight = false;
  lastListServed = list;
}

void RemoveHighlight(int list) {
  if (!kept.shown || kept.list != list) return;
  if (!FirstDraw) {
    const bool shown = HideCursorForDrawing();
    PutKeptPixelsBack();
    ShowCursorAfterDrawing(shown);
  }
  kept.shown = false;
  FirstDraw = true;
  lastListServed = 0;
}

void ForgetHighlight() { FirstDraw = true; }
bool HighlightForgotten() { return FirstDraw; }

void RedrawHighlight() { ui.ForceHighlight = true; }
void DrawHighlightOnNewLists() {
  RedrawHighlight();
  ForgetHighlight();
}

void SkipHeadingRows(int direction) {
  const int rows = RowsOnCurrentPage();
  int16_t& row = ui.SelectedRow[2];
  int r = SkipFrom(row, direction, rows);
  if (r < 1 || r > rows) r = SkipFrom(row, -direction, rows);
  if (r < 1 || r > rows) r = row;
  row = static_cast<int16_t>(r);
}

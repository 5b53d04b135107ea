// The highlight-bar list selector of the section list (list 1), the article
// list (list 2) and the music menu (list 3): moves the selected row with the
// pointer and the keys, turns a click on the selected row into Enter (or a
// save in SaveMode), asks for the previous or next article-list page at the
// ends, and keeps the pixels under the highlight so that it can be moved or
// removed without redrawing the list.
#pragma once

#include <cstdint>
#include <string>

// Row r (1 ... rows) occupies x ... x + width, y + rowStep * r ...
// y + rowStep * r + rowHeight.
struct ListGeometry {
  uint16_t x, y;
  uint16_t width;
  uint16_t rowHeight;
  uint16_t rowStep;
  int rows;
};

// The music-menu highlight colours (ListColours) from the settings' colour
// scheme.
void SelectListColours();

// Processes the key of this iteration (it may become "\r") and the pointer
// for list `list`, and redraws its highlight when the row changed, when
// ForceHighlight is set or when another list was served last. An
// article-list page of heading rows only shows no highlight.
void ListSelector(const ListGeometry& list, int listNumber, std::string& key);

// When list `listNumber` shows a highlight: puts the pixels under it back,
// and the next ListSelector call draws a new one without removing any.
void RemoveHighlight(int listNumber);

// The screen under the highlight was drawn anew (a full-screen picture, a
// redrawn list, another screen): the next ListSelector call draws its
// highlight without putting back any pixels, and a click on the selected
// row only selects it. HighlightForgotten answers whether that is still to
// come.
void ForgetHighlight();
bool HighlightForgotten();

// The next ListSelector call draws its highlight also when the row did not
// change (ForceHighlight).
void RedrawHighlight();
// The lists were drawn anew over a fresh screen: RedrawHighlight and
// ForgetHighlight.
void DrawHighlightOnNewLists();

// Moves SelectedRow of the article list off heading rows in the direction
// (+1 down, -1 up), the other way when only headings lie ahead.
void SkipHeadingRows(int direction);

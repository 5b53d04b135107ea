// The ViewRange: the displayed lines of the section being read (an
// article's opening view, or the part that starts at a label), cut into
// pages of 21 lines per column. Opening a section here only sets the range;
// drawing it is the caller's (see OpenArticle below).
#pragma once

#include <cstdint>

#include "ui/position_bar.h"  // Columns

constexpr int kRowsPerColumn = 21;

struct ViewRange {
  uint16_t ViewFirst = 1;
  uint16_t ViewLast = 0;
  Columns ColumnMode = Columns::One;
  bool columnModePending = true;  // a new range: decided at its first drawing
  uint16_t PageCount = 1;         // never below 1: an empty section is one empty page
  uint16_t CurrentPage = 1;
};
const ViewRange& View();

// The background picture of the section on screen (see TakeBackgroundNumber).
int16_t SectionBackground();

// Pages for a number of lines: rounded up, at least 1.
uint16_t PagesFor(int lines);

// The range of the current article's opening view, at `page` (kept within
// 1 ... PageCount): from line 1 up to the article's first label, or up to
// its second when the first stands on line 1; the whole text without one.
// OpenArticle (page), which the viewer builds on this, is:
//   page = the saved page instead when the viewer has no start label and
//          restoringState is set (which is then cleared);
//   SetArticleRange (page); TakeBackgroundNumber (); UseHiddenPage;
//   DrawBackgroundPicture (SectionBackground (), fade first, head line
//   first); UseVisiblePage; RenderPage (View ().CurrentPage, 0, 0,
//   background drawn); update the pointer.
void SetArticleRange(uint16_t page);

// The range of label k (LabelTable entry) at `page`: from the label's line
// up to the line before label k + 1 when that belongs to the same article,
// else to the end of the text. A label whose line lies beyond the text gives
// an empty range (one empty page); one of line 0 opens at line 1.
void SetLabelRange(uint16_t label, uint16_t page);
// Loads the label's article when it is not the current text (LoadText with
// both flags), then SetLabelRange. page is 1, or the page a history step
// restores.
void OpenLabel(uint16_t label, uint16_t page = 1);

// The section background from the trailer of line ViewFirst (markup.h,
// BackgroundNumber); the viewer calls it whenever it opens a section.
void TakeBackgroundNumber();

// At the first drawing of a new range: two columns when line ViewFirst
// ends with the ColumnMark. Later calls change nothing until the next
// range. RenderPage calls it first.
void DecideColumnMode();
// Sets the range in one column whatever its first line asks for: a pop-up
// is measured for one column, and a right column would lie beside its box.
void UseOneColumn();

// The range shows `page` now (1 ... PageCount, as the page turns keep it).
void TurnToPage(uint16_t page);

/*
 * Works out which lines of the current text form the section on screen and how they divide into
 * pages. SetArticleRange and SetLabelRange derive the limits from the label and line tables and
 * pass them to SetRange, which resets the page and column state. The column mode stays open until
 * DecideColumnMode or UseOneColumn settles it. The line numbers refer to the loaded text, so the
 * article must be loaded before a range is set.
 */
#include "article/view_range.h"

#include <algorithm>

#include "article/article_state_writers.h"
#include "article/line_table.h"
#include "article/markup.h"
#include "article/text_window.h"
#include "content/label_table.h"

namespace {

ViewRange viewRange;
int16_t sectionBackground = kContentsBackground;

// LabelTable entries, 0 / 0 beyond the table (the end marker's reading).
uint16_t LabelArticle(int label) {
  return label >= 1 && label <= LabelCount() &&
                 static_cast<size_t>(label) < Labels().articles.size()
             ? Labels().articles[label]
             : 0;
}
uint16_t LabelLine(int label) {
  return label >= 1 && label <= LabelCount() && static_cast<size_t>(label) < Labels().lines.size()
             ? Labels().lines[label]
             : 0;
}

// LineCount() is one more than the last displayed line.
bool IsDisplayedLine(int line) { return line >= 1 && line < LineCount(); }

void SetRange(int first, int last, int lines, uint16_t page) {
  viewRange.ViewFirst = static_cast<uint16_t>(first);
  viewRange.ViewLast = static_cast<uint16_t>(std::max(last, 0));
  viewRange.PageCount = PagesFor(lines);
  // PageCount is set first because it is the upper limit for the page.
  viewRange.CurrentPage = std::clamp<uint16_t>(page, 1, viewRange.PageCount);
  viewRange.columnModePending = true;
}

}  // namespace

const ViewRange& View() { return viewRange; }
ViewRange& WritableViewRange() { return viewRange; }
int16_t SectionBackground() { return sectionBackground; }
int16_t& WritableSectionBackground() { return sectionBackground; }

// 42 lines give 2 pages, 43 give 3, and 0 or fewer give 1.
uint16_t PagesFor(int lines) {
  return lines <= kRowsPerColumn
             ? 1
             : static_cast<uint16_t>((lines + kRowsPerColumn - 1) / kRowsPerColumn);
}

void SetArticleRange(uint16_t page) {
  int last = LineCount() - 1;
  for (int k = 1; k <= LabelCount(); ++k) {
    if (LabelArticle(k) != CurrentArticle()) continue;
    int line = LabelLine(k);
    if (line == 1 && LabelArticle(k + 1) == CurrentArticle())
      last = LabelLine(k + 1) - 1;
    else if (line > 1)
      last = line - 1;
    break;
  }
  SetRange(1, last, last, page);
}

void SetLabelRange(uint16_t label, uint16_t page) {
  if (label < 1 || label > LabelCount()) return;
  // A label of line 0 (which no displayed line has) opens at line 1.
  int first = std::max<int>(LabelLine(label), 1);
  if (LabelArticle(label + 1) == LabelArticle(label)) {
    int last = LabelLine(label + 1) - 1;
    SetRange(first, last, last + 1 - first, page);
  } else {
    SetRange(first, LineCount(), LineCount() - first, page);
  }
}

void OpenLabel(uint16_t label, uint16_t page) {
  if (label < 1 || label > LabelCount()) return;
  uint16_t article = LabelArticle(label);
  // Loading comes first because SetLabelRange may need this article's LineCount().
  if (!ArticleLoaded(article)) LoadText(article, true, true);
  SetLabelRange(label, page);
}

void TakeBackgroundNumber() {
  if (IsDisplayedLine(viewRange.ViewFirst))
    sectionBackground =
        BackgroundNumber(CurrentText(), LineEnd(viewRange.ViewFirst), sectionBackground);
}

// Clearing the flag keeps the mode fixed while pages turn; SetRange sets it again.
void DecideColumnMode() {
  if (!viewRange.columnModePending) return;
  viewRange.columnModePending = false;
  bool twoColumns = IsDisplayedLine(viewRange.ViewFirst) &&
                    EndsWithColumnMark(CurrentText(), LineEnd(viewRange.ViewFirst));
  viewRange.ColumnMode = twoColumns ? Columns::Two : Columns::One;
}

// Call it after the range is set, since SetRange would reopen the decision.
void UseOneColumn() {
  viewRange.columnModePending = false;
  viewRange.ColumnMode = Columns::One;
}

// The page is stored unchecked, unlike in SetRange, so the caller must keep it within PageCount.
void TurnToPage(uint16_t page) { viewRange.CurrentPage = page; }

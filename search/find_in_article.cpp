#include "search/find_in_article.h"

#include <algorithm>
#include <string>

#include "article/line_table.h"
#include "article/markup.h"
#include "article/page_render.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "article/viewer_find.h"
#include "article/viewer_state.h"
#include "content/label_table.h"
#include "input/cursor.h"
#include "input/input_wait.h"
#include "picture/panel_slide.h"
#include "search/current_text_search.h"
#include "search/panel_picture.h"
#include "ui/button_set.h"
#include "ui/edit_line.h"
#include "ui/ui_state.h"

namespace {

constexpr uint16_t kFindPanelPicture = 14;
constexpr uint16_t kPanelLines = 37;
constexpr int kPanelButtons = 3;
constexpr uint16_t kFieldX = 28, kFieldY = 495;
constexpr int kMaxTypedChars = 45;
constexpr uint8_t kTextColour = 3;
constexpr uint16_t kFindCommand = 1;

// The line's part: the last of the article's labels at or before it.
void PlaceInPart(FoundLine& found) {
  const LabelTable& labels = Labels();
  bool inArticle = false;
  for (uint16_t k = 1; k <= LabelCount(); ++k) {
    // The article's labels stand together in the table.
    if (labels.articles[k] != CurrentArticle()) {
      if (inArticle) break;
      continue;
    }
    inArticle = true;
    if (labels.lines[k] > found.line) break;
    found.label = k;
    found.partFirst = std::max<uint16_t>(labels.lines[k], 1);
  }
  const uint16_t first = found.partFirst;
  found.twoColumns = first < LineCount() && EndsWithColumnMark(CurrentText(), LineEnd(first));
  const int rows = found.twoColumns ? 2 * kRowsPerColumn : kRowsPerColumn;
  found.screen = static_cast<uint16_t>((found.line - first + rows) / rows);
}

bool SameScreen(const FoundLine& a, const FoundLine& b) {
  return a.label == b.label && a.screen == b.screen;
}

// The next match after the one shown that lies on another screen.
FoundLine NextStop(const FoundLine& shown, const SearchPattern& pattern) {
  FoundLine next = FindFrom(static_cast<uint16_t>(shown.line + 1), pattern);
  while (next.line != 0 && shown.line != 0 && SameScreen(next, shown))
    next = FindFrom(static_cast<uint16_t>(next.line + 1), pattern);
  return next;
}

void ShowStop(const FoundLine& stop) {
  const uint16_t page = stop.twoColumns ? 2 * stop.screen - 1 : stop.screen;
  ShowFoundPart(stop.label, page);
}

void ShowPointer() {
  ReleaseCursor();
  ShowCursor();
}

}  // namespace

FoundLine FindFrom(uint16_t line, const SearchPattern& pattern) {
  uint16_t n = std::max<uint16_t>(line, 1);
  if (n >= LineCount()) return {};
  uint32_t from = LineStart(n);
  for (;;) {
    const uint32_t at = FindInCurrentText(pattern, from);
    if (at == 0) return {};
    while (n < LineCount() && LineEnd(n) < at) ++n;
    if (n >= LineCount()) return {};
    if (at >= LineStart(n)) break;
    // The match starts between two lines (a line end, a label line).
    from = LineStart(n);
  }
  FoundLine found;
  found.line = n;
  PlaceInPart(found);
  return found;
}

void FindInArticle() {
  HideCursor();
  DrawPanelPicture(kFindPanelPicture);
  DrawButtonSet(kPanelButtons);
  SlideDown(kPanelLines);
  ShowPointer();
  const bool immediate = Ui().PendingCommand == kFindCommand;
  std::string text = immediate ? Ui().lastSearchText : Viewer().lastFindText;
  // The field's input wait is to return at once and keep the pending
  // command, which the field takes as Enter; the viewer's own wait has
  // used up the request that queued it.
  if (immediate) RequestImmediateReturn();
  FoundLine shown;
  for (;;) {
    text = EditLine(kFieldX, kFieldY, kMaxTypedChars, kTextColour, text, kEditFind);
    if (text.empty()) break;
    RememberFindText(text);
    const SearchPattern pattern = StartSearchText(text);
    const FoundLine stop = NextStop(shown, pattern);
    if (stop.line == 0) break;
    ShowStop(stop);
    shown = stop;
    DrawButtonSet(kPanelButtons);
    // After the last match the panel closes by itself.
    if (NextStop(shown, pattern).line == 0) break;
  }
  SetSearchText({});
  HideCursor();
  SlideUp(kPanelLines);
  ShowPointer();
}

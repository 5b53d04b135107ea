/*
 * Keeps the find's text and shows a found part: the view range is set first, because the page
 * drawn is then read back from View().
 */
#include "article/viewer_find.h"

#include "article/article_state_writers.h"
#include "article/page_render.h"
#include "article/view_range.h"
#include "content/label_table.h"
#include "picture/page_turn.h"

namespace {
ViewerState& viewer = WritableViewer();
}  // namespace

void RememberFindText(const std::string& text) { viewer.lastFindText = text; }

void ShowFoundPart(uint16_t label, uint16_t page) {
  if (label == 0) {
    SetArticleRange(page);
    viewer.currentLabel.clear();
  } else {
    SetLabelRange(label, page);
    // Label 0 stands for the opening view, so names are read only from index 1 on.
    viewer.currentLabel = Labels().names[label].substr(0, kLabelTextChars);
  }
  viewer.popupOpen = false;
  TakeBackgroundNumber();
  RenderPage(View().CurrentPage, 0, 0, PageKind::Main);
  CompleteFadeIn();
  viewer.barUpdatePending = true;
}

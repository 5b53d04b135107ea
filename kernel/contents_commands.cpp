#include "kernel/contents_commands.h"

#include "input/cursor.h"
#include "ui/bottom_bar.h"
#include "ui/contents_screen.h"
#include "ui/list_selector.h"
#include "ui/ui_state.h"

bool ContentsRefresh = true;

namespace {

constexpr int kDown = 1;
constexpr int kUp = -1;

void SelectArticleRow(int16_t row, int direction) {
  ui.SelectedRow[kArticleList] = row;
  SkipHeadingRows(direction);
}

}  // namespace

void ApplyButtonRule() {
  EnableAllButtons();
  ui.ButtonEnabled[kContentsButton] = false;
  ui.ButtonEnabled[kBackButton] = false;
  if (ui.ListPage >= CurrentListPages()) ui.ButtonEnabled[kNextButton] = false;
  if (ui.ListPage <= 1) ui.ButtonEnabled[kPreviousButton] = false;
}

int16_t CurrentListPages() { return ListPagesFor(ArticlesInCurrentSection()); }

bool ShowListPage(int16_t page) {
  const bool changed = page != ui.ListPage;
  ui.ListPage = page;
  if (changed) {
    DrawHeadLine();
    RestoreListBackground();
    DrawArticleList();
    ui.ForceHighlight = true;
    // Only the article list's highlight went with the old page; the section
    // list's stays on the screen and is moved from there.
    if (ui.Focus == ListFocus::ArticleList) ForgetHighlight();
  }
  return changed;
}

void ShowEndPage(bool last) {
  const int16_t page = last ? CurrentListPages() : 1;
  if (page != ui.ListPage) {
    ShowListPage(page);
    SelectArticleRow(1, kDown);
    ContentsRefresh = true;
    if (ui.PageRequest == kPreviousPage) ui.SelectedRow[kArticleList] = kTitlesPerPage;
  }
}

void TurnListPage() {
  if (ui.Focus != ListFocus::ArticleList || ui.PageRequest == kNoPageRequest) return;
  const bool back = ui.PageRequest == kPreviousPage;
  int16_t page = static_cast<int16_t>(ui.ListPage + (back ? -1 : 1));
  const int articles = ArticlesInCurrentSection();
  if (page < 1 || (page - 1) * kTitlesPerPage > articles - 1) page = ui.ListPage;
  if (ShowListPage(page)) {
    ContentsRefresh = true;
    if (back && !ui.RequestFromButton6)
      SelectArticleRow(kTitlesPerPage, kUp);
    else
      SelectArticleRow(1, kDown);
  }
  // Cleared whether or not the page changed: a Page Up on the first page
  // must not make a later Up start the previous page at its first title.
  ui.RequestFromButton6 = false;
  ui.PageRequest = kNoPageRequest;
}

void OpenSection(int16_t section) {
  lastSearchText.clear();
  ContentsRefresh = true;
  RestoreListBackground();
  ui.CurrentSection = section;
  ui.ListPage = 1;
  DrawHeadLine();
  DrawArticleList();
  ui.SelectedRow[kArticleList] = 1;
  ShowCursor();
}

#include "ui/contents_commands.h"

#include "content/content_block.h"
#include "input/cursor.h"
#include "ui/bottom_bar.h"
#include "ui/contents_screen.h"
#include "ui/list_selector.h"
#include "ui/ui_state_writers.h"

namespace {

UiState& ui = WritableUi();

constexpr int kDown = 1;
constexpr int kUp = -1;

void SelectArticleRow(int16_t row, int direction) {
  ui.SelectedRow[kArticleList] = row;
  SkipHeadingRows(direction);
}

}  // namespace

void ApplyButtonRule() {
  EnableAllButtons();
  DisableButton(kContentsButton);
  DisableButton(kBackButton);
  if (ui.ListPage >= CurrentListPages()) DisableButton(kNextButton);
  if (ui.ListPage <= 1) DisableButton(kPreviousButton);
}

int16_t CurrentListPages() { return ListPagesFor(ArticlesInCurrentSection()); }

bool ShowListPage(int16_t page) {
  const bool changed = page != ui.ListPage;
  ui.ListPage = page;
  if (changed) {
    DrawHeadLine();
    RestoreListBackground();
    DrawArticleList();
    RedrawHighlight();
    // Only the article list's highlight went with the old page; the section
    // list's stays on the screen and is moved from there.
    if (ui.Focus == ListFocus::ArticleList) ForgetHighlight();
  }
  return changed;
}

bool ShowEndPage(bool last) {
  const int16_t page = last ? CurrentListPages() : 1;
  if (page == ui.ListPage) return false;
  ShowListPage(page);
  SelectArticleRow(1, kDown);
  if (ui.PageRequest == kPreviousPage) ui.SelectedRow[kArticleList] = kTitlesPerPage;
  return true;
}

bool TurnListPage() {
  if (ui.Focus != ListFocus::ArticleList || ui.PageRequest == kNoPageRequest) return false;
  const bool back = ui.PageRequest == kPreviousPage;
  int16_t page = static_cast<int16_t>(ui.ListPage + (back ? -1 : 1));
  const int articles = ArticlesInCurrentSection();
  if (page < 1 || (page - 1) * kTitlesPerPage > articles - 1) page = ui.ListPage;
  const bool changed = ShowListPage(page);
  if (changed) {
    if (back && !ui.RequestFromButton6)
      SelectArticleRow(kTitlesPerPage, kUp);
    else
      SelectArticleRow(1, kDown);
  }
  // Cleared whether or not the page changed: a Page Up on the first page
  // must not make a later Up start the previous page at its first title.
  ui.RequestFromButton6 = false;
  ui.PageRequest = kNoPageRequest;
  return changed;
}

void OpenSection(int16_t section) {
  ui.lastSearchText.clear();
  RestoreListBackground();
  ui.CurrentSection = section;
  ui.ListPage = 1;
  DrawHeadLine();
  DrawArticleList();
  ui.SelectedRow[kArticleList] = 1;
  ShowCursor();
}

void OpenSearchResults(const std::string& text) {
  ui.lastSearchText = text;
  ui.CurrentSection = static_cast<int16_t>(Header().Sections.size() + 1);
  ui.ListPage = 1;
  // With the focus left on the section list, the idle refresh would open
  // the highlighted section at once in place of the results.
  ui.Focus = ListFocus::ArticleList;
  SelectArticleRow(1, kDown);
}

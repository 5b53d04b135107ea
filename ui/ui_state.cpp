/*
 * Keeps the one record of the contents screen's state and turns its section and page into places
 * in the article list. The setters change the record's fields, and the list helpers read
 * CurrentSection and ListPage afresh at each call. A row goes through ListPosition to an article,
 * and from there to its title.
 */
#include "ui/ui_state.h"

#include <algorithm>
#include <cmath>

#include "content/content_block.h"
#include "content/heading_title.h"
#include "input/input_wait.h"
#include "input/mouse_state.h"
#include "ui/list_selector.h"
#include "ui/ui_state_writers.h"

namespace {

UiState ui;

}  // namespace

const UiState& Ui() { return ui; }
UiState& WritableUi() { return ui; }

void ForgetPendingCommand() {
  if (!Mouse().LeftDown && !Mouse().RightDown && !Keys().immediateRequest) ui.PendingCommand = 0;
}

void QueueCommand(uint16_t command) { ui.PendingCommand = command; }
void ClearPendingCommand() { ui.PendingCommand = 0; }

void MoveFocusTo(ListFocus focus) { ui.Focus = focus; }
void SelectRow(int listNumber, int16_t row) { ui.SelectedRow[listNumber] = row; }
void MarkPlayingMusicRow(int16_t row) { ui.playingMusicRow = row; }

void RequestListPage(uint8_t request, bool fromButton6) {
  ui.PageRequest = request;
  ui.RequestFromButton6 = fromButton6;
}
void ClearPageRequest() { ui.PageRequest = kNoPageRequest; }

void SetSaveMode(bool on) { ui.SaveMode = on; }

void ResetUiState() {
  ui = UiState{};
  ForgetHighlight();
}

// 15 articles give 1.999, truncated to 1 page; 16 give 2.066 and so 2.
int16_t ListPagesFor(int articles) {
  // An empty section still shows its one, empty, page.
  return std::max<int16_t>(1, static_cast<int16_t>(std::trunc(articles / 15.0 + 0.999)));
}

int ArticlesInCurrentSection() {
  const int section = ui.CurrentSection;
  // Sections 1 ... S and the search's S + 1; S is at most 98.
  if (section < 1 || section > kMaxSections + 1) return 0;
  return FirstArticle(section + 1) - FirstArticle(section);
}

int RowsOnCurrentPage() {
  // With 32 articles page 3 has 2 rows left; a page past the end goes negative and counts as 0
  // rows.
  int left = ArticlesInCurrentSection() - kTitlesPerPage * (ui.ListPage - 1);
  return left < 0 ? 0 : (left > kTitlesPerPage ? kTitlesPerPage : left);
}

// Row 3 of page 2 lies 17 places after the section's first article; the row itself is not
// range-checked.
int ListPosition(int row) {
  return FirstArticle(ui.CurrentSection) + kTitlesPerPage * (ui.ListPage - 1) + row - 1;
}

const std::string& RowTitle(int row) { return ArticleTitle(ArticleAt(ListPosition(row))); }

bool HeadingRow(int row) { return IsHeadingTitle(RowTitle(row)); }

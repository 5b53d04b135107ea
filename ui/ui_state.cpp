#include "ui/ui_state.h"

#include <algorithm>
#include <cmath>

#include "content/content_block.h"
#include "content/heading_title.h"
#include "picture/picture_display.h"

UiState ui;
std::string lastSearchText;

void ResetUiState() {
  ui = UiState{};
  lastSearchText.clear();
  FirstDraw = true;
}

int16_t ListPagesFor(int articles) {
  // An empty section still shows its one, empty, page.
  return std::max<int16_t>(1, static_cast<int16_t>(std::trunc(articles / 15.0 + 0.999)));
}

int ArticlesInCurrentSection() {
  int section = ui.CurrentSection;
  if (section < 1 || section + 1 >= static_cast<int>(firstArticle.size())) return 0;
  return firstArticle[section + 1] - firstArticle[section];
}

int RowsOnCurrentPage() {
  int left = ArticlesInCurrentSection() - kTitlesPerPage * (ui.ListPage - 1);
  return left < 0 ? 0 : (left > kTitlesPerPage ? kTitlesPerPage : left);
}

int ListPosition(int row) {
  return firstArticle[ui.CurrentSection] + kTitlesPerPage * (ui.ListPage - 1) + row - 1;
}

const std::string& RowTitle(int row) {
  static const std::string kNone;
  int position = ListPosition(row);
  if (position < 0 || position >= static_cast<int>(ArticleOrder.size())) return kNone;
  size_t article = ArticleOrder[position];
  return article < ArticleTitles.size() ? ArticleTitles[article] : kNone;
}

bool HeadingRow(int row) { return IsHeadingTitle(RowTitle(row)); }

/*
 * Shows the first page of one article, waits for Esc and then rebuilds the contents screen. On
 * both ways the background is drawn on the hidden page before the visible one is selected again,
 * and screenMode tells which screen is up: 2 for the article, 1 for the contents.
 */
#include "kernel/minimal_viewer.h"

#include "article/page_render.h"
#include "article/page_turn.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "graphics/palette.h"
#include "input/cursor.h"
#include "input/input_wait.h"
#include "input/keyboard.h"
#include "input/mouse_state.h"
#include "kernel/run_flags.h"
#include "picture/picture_display.h"
#include "settings/settings_file.h"
#include "ui/background_picture.h"
#include "ui/contents_screen.h"

namespace {

constexpr uint16_t kContentsBackground = 13;
constexpr uint16_t kNormalCursor = 1;
const std::string kEscape = "\x1b";

// The article's opening view at page 1, as the viewer opens it.
void OpenFirstPage(uint16_t article) {
  if (!ArticleLoaded(article)) LoadText(article, true, true);
  SetArticleRange(1);
  TakeBackgroundNumber();
  MarkHeadLine();
  UseHiddenPage();
  DrawBackgroundPicture(sectionBackground, true);
  UseVisiblePage();
  BackgroundDrawn = true;
  RenderPage(viewRange.CurrentPage, 0, 0, false);
}

// Back on the contents screen: its background and lists, the palette.
void ShowContents() {
  RevealMode = kRevealCopy;
  UseHiddenPage();
  screenMode = 1;
  MarkHeadLine();
  DrawBackgroundPicture(kContentsBackground, true);
  DrawSectionList();
  DrawArticleList();
  // LastKeyText still holds the Esc that closed the article; left there, it could be taken for an
  // Escape on the contents screen, which ends the main loop.
  LastKeyText.clear();
  UseVisiblePage();
  CompleteFadeIn();
  if (settings.Turn_The_Page) {
    HideCursor();
    RevealPage();
  }
  CursorShape = kNormalCursor;
  ReleaseCursor();
  ShowCursor();
  while (RightDown) PollMouse();
  ApplyContentsPalette();
}

}  // namespace

void ViewArticle(uint16_t article) {
  screenMode = 2;
  OpenFirstPage(article);
  if (FadeInPending)
    CompleteFadeIn();
  else
    ApplyArticlePalette();
  // The key is tested only after a wait, so the article stays up for at least one input.
  do {
    WaitInput(false);
  } while (LastKeyText != kEscape);
  ShowContents();
}

/*
 * Runs one article from its opening to the return to the contents screen. ViewArticle and
 * ResumeArticle both go through Read, which calls Enter, repeats RunViewerTurn until
 * viewer.leaving is set, and then calls Leave. A picture-only article skips the loop and Leave,
 * because ShowPictureArticle has already brought the contents screen back. The ViewerState is
 * shared with the link code, whose GoBack sets leaving when the history has no location left.
 */
#include "article/article_viewer.h"

#include <optional>
#include <string>

#include "article/article_state_writers.h"
#include "article/link_activation.h"
#include "article/location_history.h"
#include "article/markup.h"
#include "article/page_layout.h"
#include "article/page_render.h"
#include "article/popup_stack.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "article/viewer_commands.h"
#include "article/viewer_state.h"
#include "article/whole_screen_picture.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/input_wait.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/quit_handler.h"
#include "picture/page_turn.h"
#include "platform/keyboard.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "ui/background_picture.h"
#include "ui/bottom_bar.h"
#include "ui/contents_screen.h"
#include "ui/message_box.h"
#include "ui/ui_state.h"

namespace {

// The link code keeps a reference to this object for the whole run, so a new article must reset it
// by assignment, as Enter does, and not by moving to another object.
ViewerState viewer;

constexpr int16_t kContentsBackground = 13;
constexpr uint16_t kFindCommand = 1;

// A picture-only article: the picture alone until a key or click, then the
// contents screen again.
void ShowPictureArticle(int picture) {
  ShowWholeScreenPicture(static_cast<uint16_t>(picture));
  EnableAllButtons();
  DrawBackgroundPicture(kContentsBackground, {.fadeFirst = true});
  DrawSectionList();
  DrawArticleList();
  CompleteFadeIn();
  SetCursorShape(kNormalCursor);
  ReleaseCursor();
  ShowCursor();
  ApplyContentsPalette();
}

// Answers false when the article was a picture only and is done.
bool Enter(uint16_t article, const std::string& startLabel, std::optional<uint16_t> restoredPage) {
  ClearPopupLevels();
  // The reset comes before the label and page are stored. It also clears leaving, which is still
  // true from the article read before and would end Read's loop at once.
  viewer = {};
  viewer.startLabel = startLabel;
  viewer.restoredPage = restoredPage;
  ClearKeyText();
  if (!Flags().externalMode && !ArticleLoaded(article)) LoadText(article, true, true);
  StartHistory(article);
  if (int picture = 0; PictureOnlyArticle(CurrentText(), picture)) {
    // A picture has no page to resume at.
    if (restoredPage) EndRestoringState();
    ShowPictureArticle(picture);
    return false;
  }
  SetScreenMode(kArticleScreen);
  // Without a startLabel, OpenArticle takes restoredPage itself. With one it leaves the page set,
  // and the label's section takes it when that is opened.
  OpenArticle(1);
  if (!Ui().lastSearchText.empty()) {
    QueueCommand(kFindCommand);
    RequestImmediateReturn();
  }
  UpdateViewerButtons();
  // OpenArticle has just asked for a bar update, but UpdateViewerButtons has redrawn the bar
  // already.
  viewer.barUpdatePending = false;
  if (FadeInPending())
    CompleteFadeIn();
  else
    ApplyArticlePalette();
  // The key or button that opened the article must be up before the first turn, or it could count
  // as input to the article. A quit request ends the wait.
  while (KeyOrButtonDown() && !platform::QuitRequested()) {
  }
  return true;
}

void Leave() {
  RevealNextPageByCopy();
  UseHiddenPage();
  SetScreenMode(kContentsScreen);
  viewer.selection = 0;
  viewer.popupOpen = false;
  EndHistory();
  // In external mode the background and the two lists of the contents screen are left undrawn.
  if (!Flags().externalMode) {
    DrawBackgroundPicture(kContentsBackground, {.fadeFirst = true, .headLineFirst = true});
    DrawSectionList();
    DrawArticleList();
  }
  ClearKeyText();
  UseVisiblePage();
  CompleteFadeIn();
  if (CurrentSettings().Turn_The_Page) {
    HideCursor();
    RevealPage();
  }
  SetCursorShape(kNormalCursor);
  ReleaseCursor();
  ShowCursor();
  while (Mouse().RightDown && !platform::QuitRequested()) PollMouse();
  ApplyContentsPalette();
}

void Read(uint16_t article, const std::string& startLabel, std::optional<uint16_t> restoredPage) {
  if (!Enter(article, startLabel, restoredPage)) return;
  while (!viewer.leaving) {
    if (platform::QuitRequested()) Quit(false);
    RunViewerTurn();
  }
  Leave();
}

}  // namespace

const ViewerState& Viewer() { return viewer; }
ViewerState& WritableViewer() { return viewer; }

// Starts from all buttons enabled, so the result depends only on the mode and the page, not on
// what was disabled before. On page 1 of 1 both Previous and Next go off.
void UpdateViewerButtons() {
  EnableAllButtons();
  if (Flags().externalMode)
    for (int button : {kMusicButton, kContentsButton, kSaveButton, kPictureButton})
      DisableButton(button);
  if (View().CurrentPage <= 1) DisableButton(kPreviousButton);
  if (View().CurrentPage >= LastPageNumber()) DisableButton(kNextButton);
  RedrawBottomBar();
}

void ViewArticle(uint16_t article, const std::string& startLabel) {
  Read(article, startLabel, std::nullopt);
}

// Passing page 1 is not the same as passing none: any value makes the opening code call
// EndRestoringState.
void ResumeArticle(uint16_t article, const std::string& label, uint16_t page) {
  Read(article, label, page);
}

#include "kernel/main_loop.h"

#include <string>

#include "article/article_viewer.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "export/article_save.h"
#include "graphics/palette.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/input_wait.h"
#include "input/key_text.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/quit_handler.h"
#include "kernel/startup.h"
#include "picture/free_slots.h"
#include "platform/keyboard.h"
#include "search/issue_search.h"
#include "settings/options/options_screen.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "sound/music_cd_panel.h"
#include "ui/bottom_bar.h"
#include "ui/contents_commands.h"
#include "ui/contents_screen.h"
#include "ui/list_selector.h"
#include "ui/ui_state.h"

namespace {

constexpr uint8_t kPictureViewScan = 0x29;  // the key left of "1"
constexpr uint8_t kSearchScan = 0x41;       // F7
constexpr uint8_t kHomeScan = 0x47;
constexpr uint8_t kEndScan = 0x4F;

constexpr uint16_t kSearchCommand = 1, kMusicCommand = 3;
constexpr int16_t kTopBarBottom = 60;

// The bottom bar is to be brought up to date at the top of the next turn.
bool ContentsRefresh = true;

bool IsLetter(const std::string& key) {
  return key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'));
}

int FocusedList() { return Ui().Focus == ListFocus::ArticleList ? kArticleList : kSectionList; }

// The bottom bar brought up to date after a page or section change; a
// click on a head-line arrow is waited out first.
void RefreshContents() {
  if (!ContentsRefresh) return;
  ApplyButtonRule();
  RedrawBottomBar();
  ContentsRefresh = false;
  WaitOutArrowClick();
}

// "/V": the run shows one external text file and ends with it.
[[noreturn]] void ViewExternalFile() {
  LoadText(1, true, true);
  ViewArticle(1, ExternalStartLabel());
  Quit(false);
}

// "/LOAD": the saved article before the first input; once the reader
// leaves it, the contents screen with the section list's highlight, which
// the start-up did not draw.
void ResumeReading(const ReadingState& state) {
  ResumeArticle(state.article, state.label, state.page);
  DrawHighlightOnNewLists();
  std::string none;
  ListSelector(SectionListGeometry(), kSectionList, none);
}

// The background alone, then both lists again.
void RunPictureView(bool byButton) {
  SetSaveMode(false);
  if (!byButton) ShowButtonPressed(kPictureButton);
  PictureView();
  DrawSectionList();
  DrawArticleList();
  DrawHighlightOnNewLists();
  MarkButtonPressed(kPictureButton);
  RedrawBottomBar();
}

// Button 8: the save mode on or off, with its pointer.
void ToggleSaveMode() {
  MarkButtonPressed(kSaveButton);
  RedrawBottomBar();
  SetSaveMode(!Ui().SaveMode);
  SetCursorShape(Ui().SaveMode ? kSaveCursor : kNormalCursor);
}

// The screens opened from the contents screen: the music menu, the
// options, the search.
void RunOtherScreens(const std::string& key, int16_t button) {
  if (IsKey(key, 'z') || button == kMusicButton || Ui().PendingCommand == kMusicCommand) {
    RemoveHighlight(FocusedList());
    if (IsLetter(key)) ShowButtonPressed(kMusicButton);
    SetScreenMode(kMusicPanelScreen);
    MusicCDPanel();
    SetScreenMode(kContentsScreen);
  }
  if (IsKey(key, 'o') || button == kOptionsButton) {
    RemoveHighlight(FocusedList());
    if (IsLetter(key)) ShowButtonPressed(kOptionsButton);
    OptionsScreen();
    DrawHighlightOnNewLists();
  }
  if (button == kSearchButton || Ui().PendingCommand == kSearchCommand ||
      Keys().keyScanCode == kSearchScan) {
    RemoveHighlight(FocusedList());
    if (button != kSearchButton) ShowButtonPressed(kSearchButton);
    ClearPendingCommand();
    SearchIssue();
    // Button 3 looks pressed, and the results may have pages of their own.
    ContentsRefresh = true;
  }
}

bool Inside(int low, int value, int high) { return low < value && value < high; }

// The pointer moves the focus to the list it enters.
void FollowPointerFocus(std::string& key) {
  if (!Mouse().MouseActive) return;
  if (Ui().Focus == ListFocus::ArticleList &&
      Inside(36, Mouse().DrawX, Header().SectionListWidth * 8 + 52) &&
      Inside(SectionListTop() - 1, Mouse().DrawY, VisibleSections() * 20 + SectionListTop() + 10))
    key = kLeftKey;
  else if (Ui().Focus == ListFocus::SectionList &&
           Inside(600 - Header().ArticleListWidth * 8, Mouse().DrawX, 612) &&
           Inside(126, Mouse().DrawY, RowsOnCurrentPage() * 18 + 126))
    key = kRightKey;
}

// Right and Left move the focus between the lists.
void MoveFocus(const std::string& key) {
  if (key == kRightKey && Ui().Focus == ListFocus::SectionList) {
    MoveFocusTo(ListFocus::ArticleList);
    SkipHeadingRows(1);
    RemoveHighlight(kSectionList);
  } else if (key == kLeftKey && Ui().Focus == ListFocus::ArticleList) {
    MoveFocusTo(ListFocus::SectionList);
    RemoveHighlight(kArticleList);
  }
}

// The article list focused: the widget, then saving or opening the title.
void ServeArticleList(std::string& key) {
  ListSelector(ArticleListGeometry(), kArticleList, key);
  // A key that ran past the page's end asks for the neighbouring page; the
  // next turn shows it without waiting for another input.
  if (Ui().PageRequest != kNoPageRequest) RequestImmediateReturn();
  const int16_t row = Ui().SelectedRow[kArticleList];
  // A page without titles, or of headings only, has no article to take.
  if (row > RowsOnCurrentPage() || HeadingRow(row)) return;
  const uint16_t article = ArticleAt(ListPosition(row));
  if (Ui().PendingCommand == kCommandSave || IsKey(key, 'm')) {
    ClearPendingCommand();
    LoadText(article, CurrentSettings().Article_Save_Format == 1, true);
    SaveArticle(true);
  } else if (key == kEnterKey) {
    SetSaveMode(false);
    ViewArticle(article, {});
    ContentsRefresh = true;  // the article screen set the buttons its own way
    DrawHighlightOnNewLists();
    std::string none;
    ListSelector(ArticleListGeometry(), kArticleList, none);
  }
}

// The section list focused: the widget, then opening the chosen section
// (by Enter, or by the auto-open with the highlight at rest).
void ServeSectionList(std::string& key) {
  ListSelector(SectionListGeometry(), kSectionList, key);
  ClearPageRequest();
  const bool open = key == kEnterKey || (Keys().autoOpenRequested && Ui().rowHovered);
  if (open && Ui().SelectedRow[kSectionList] != Ui().CurrentSection) {
    OpenSection(Ui().SelectedRow[kSectionList]);
    ContentsRefresh = true;
  }
  ClearAutoOpenRequest();
}

}  // namespace

std::string RunContentsTurn() {
  // A closed window (or the end of a headless script) quits as Alt+X does,
  // also when a wait before the loop took the key.
  if (platform::QuitRequested()) Quit(false);
  RefreshContents();
  if (Flags().externalMode) ViewExternalFile();

  WaitInput(true);
  std::string key = Keys().LastKeyText;
  if (Mouse().RightDown) {
    SetCursorShape(kNormalCursor);
    SetSaveMode(false);
  }
  int16_t button = BottomBarHit(true, true);

  const bool pictureByKey = Keys().keyScanCode == kPictureViewScan;
  const bool pictureByRight = Mouse().RightDown && Mouse().MouseY < kTopBarBottom;
  if (!Flags().externalMode && (pictureByKey || pictureByRight || button == kPictureButton))
    RunPictureView(button == kPictureButton && !pictureByKey && !pictureByRight);

  if (Keys().ctrlDown && (Keys().keyScanCode == kHomeScan || Keys().keyScanCode == kEndScan)) {
    button = Keys().keyScanCode == kHomeScan ? kFirstPageButton : kLastPageButton;
    key.clear();
  }
  if (button == kSaveButton) ToggleSaveMode();

  if (button == kQuitButton || button == kQuitRightButton) key = kExitKey;
  UpdatePointerShape(button);
  if (button == kPreviousButton) {
    key = kRightKey;
    RequestListPage(kPreviousPage, true);
  } else if (button == kNextButton) {
    key = kRightKey;
    RequestListPage(kNextPage, false);
  }

  RunOtherScreens(key, button);
  if (key == kBossKey) Quit(true);

  FollowPointerFocus(key);
  MoveFocus(key);
  if ((button == kFirstPageButton || button == kLastPageButton) &&
      ShowEndPage(button == kLastPageButton))
    ContentsRefresh = true;
  if (TurnListPage()) ContentsRefresh = true;

  int16_t arrowClick = 0;
  UpdatePointerShape(arrowClick);

  if (Ui().Focus == ListFocus::ArticleList)
    ServeArticleList(key);
  else
    ServeSectionList(key);
  return key;
}

void InitialiseUserInterface() {
  ResetUiState();
  ContentsRefresh = true;
  SelectListColours();
  ApplySensitivity();
  SetCycleStep(1);
  RestartFreeSlots();
}

void RunMainLoop(const std::optional<ReadingState>& resumed) {
  if (resumed) ResumeReading(*resumed);
  std::string key;
  do {
    key = RunContentsTurn();
  } while (key != kEscapeKey && key != kExitKey);
  ShowButtonPressed(kQuitButton);
  Quit(false);
}

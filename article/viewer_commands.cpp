#include "article/viewer_commands.h"

#include <string>

#include "article/article_state_writers.h"
#include "article/link_activation.h"
#include "article/link_highlight.h"
#include "article/markup.h"
#include "article/page_layout.h"
#include "article/page_render.h"
#include "article/page_tables.h"
#include "article/popup_stack.h"
#include "article/view_range.h"
#include "article/viewer_pointer.h"
#include "article/viewer_screens.h"
#include "article/viewer_state.h"
#include "article/whole_screen_picture.h"
#include "content/file_catalogue.h"
#include "graphics/palette.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/input_wait.h"
#include "input/key_text.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/quit_handler.h"
#include "picture/page_turn.h"
#include "platform/keyboard.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "ui/bottom_bar.h"
#include "ui/contents_screen.h"
#include "ui/message_box.h"
#include "ui/ui_state.h"

namespace {

ViewerState& viewer = WritableViewer();

constexpr uint8_t kFindScan = 0x41;         // F7
constexpr uint8_t kPictureViewScan = 0x29;  // the key left of "1"

constexpr uint16_t kFindCommand = 1;

constexpr int kStartLabelEntry = 51;  // the pseudo link of the start label
constexpr size_t kStartLabelChars = 20;
constexpr uint8_t kDescriptionColour = 208;
constexpr uint8_t kMessageColour = 154;

constexpr int16_t kTopBarBottom = 60;
constexpr int16_t kTextLeft = 8, kTextRight = 616;

bool OneOf(const std::string& key, std::initializer_list<const std::string*> keys) {
  for (const std::string* k : keys)
    if (key == *k) return true;
  return false;
}

void WaitButtonsUp() {
  while ((Mouse().LeftDown || Mouse().RightDown) && !platform::QuitRequested()) PollMouse();
}

// Button 10, off while a pop-up is open, comes back once it is left; in
// external mode it stays off.
void GiveBackPictureButton() {
  if (!Flags().externalMode) EnableButton(kPictureButton);
  RedrawBottomBar();
}

// Tab and Shift+Tab step over the pieces of a multi-line link as one.
void MoveSelection(bool forward) {
  const PageLinkTable& links = PageLinks();
  const int count = links.count;
  if (count == 0) return;
  int& s = viewer.selection;
  const uint8_t role = s >= 1 && s <= count ? links.entries[s - 1].role : uint8_t{kNotChained};
  if (forward) {
    s += role == kFirstOfThree ? 3 : (role == kFirstOfTwo || role == kMiddleOfThree) ? 2 : 1;
    if (s > count) s = 1;
  } else {
    s -= role == kLastOfThree ? 3 : (role == kSecondOfTwo || role == kMiddleOfThree) ? 2 : 1;
    if (s < 1) s = count;
  }
}

// A described picture chosen by a click or a digit key: a "#" description
// is a jump to a label, any other is shown.
void ServeDescribedPicture(const std::string& key) {
  int entry = Mouse().LeftDown ? PictureUnderPointer() : 0;
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
    const int n = key[0] - '0';
    entry = n <= PagePictures().count ? n : 0;
  }
  if (entry == 0) return;
  const std::string description = FindFileDescription(PagePictures().entries[entry - 1].picture);
  if (!description.empty() && description[0] == '#')
    viewer.startLabel = description.substr(1, kStartLabelChars);
  else if (!description.empty())
    MessageBox(description, kDescriptionColour);
}

// A link to a full-screen picture: the picture alone until a key or
// click, then the page again without the page-turn effect.
void ShowFullScreenPicture(int entry, const std::string& target) {
  HighlightLink(entry, true);
  while (Mouse().LeftDown && !platform::QuitRequested()) PollMouse();
  ShowWholeScreenPicture(ThreeDigitNumber(std::string_view(target).substr(1)).value_or(0));
  RedrawBottomBar();
  const uint16_t turn = CurrentSettings().Turn_The_Page;
  SetTurnThePage(0);
  RenderPage(View().CurrentPage, 0, 0, PageKind::Main);
  SetTurnThePage(turn);
  ApplyArticlePalette();
  viewer.selection = 0;
  SetCursorShape(Mouse().MouseY <= kTopBarBottom ? kTopBarCursor : kNormalCursor);
  ShowCursor();
}

// While a pop-up is open, a click or a closing key acts on it. Answers
// whether the input was the pop-up's.
bool ServePopup(const std::string& key, int16_t button) {
  const bool enter = key == kEnterKey;
  // The quit buttons still quit.
  const bool click = Mouse().LeftDown || Mouse().RightDown ||
                     (button > 0 && button != kQuitButton && button != kQuitRightButton);
  const bool closing = key == kEscapeKey || key == kDelKey;
  if (!click && !enter && !closing) return false;
  const int link = enter ? viewer.selection : (Mouse().LeftDown ? LinkUnderPointer() : 0);
  if ((enter || Mouse().LeftDown) && link > 0) {
    const std::string target = PageLinks().entries[link - 1].target;
    if (IsMessageTarget(target)) {
      MessageBox(std::string_view(target).substr(1), kMessageColour);
      WaitButtonsUp();
      return true;
    }
    // A file is saved with the pop-up left open; a full-screen picture
    // closes it and shows the page under it afterwards. Neither is a label
    // to jump to.
    if (IsSaveTarget(target)) {
      const ViewerScreens& screens = InstalledViewerScreens();
      if (screens.extractFileLink) screens.extractFileLink(target);
      WaitButtonsUp();
      return true;
    }
    if (IsPictureTarget(target)) {
      viewer.popupOpen = false;
      GoBack(true, false);
      ShowFullScreenPicture(link, target);
      GiveBackPictureButton();
      return true;
    }
    const bool toPopup = IsPopupTarget(target);
    const bool nested = toPopup && PushPopupLevel();
    viewer.popupOpen = false;
    viewer.pendingJump = target.substr(0, kLabelTextChars);
    GoBack(true, false);
    if (toPopup && !nested) {
      // Without a kept level the new pop-up replaces this one: the page
      // under it comes back first.
      RevealNextPageByCopy();
      RenderPage(View().CurrentPage, 0, 0, PageKind::Main);
    }
    if (!nested) GiveBackPictureButton();
    viewer.selection = 0;
    WaitButtonsUp();
    return true;
  }
  if (enter) return true;  // Enter without a chosen link
  WaitButtonsUp();
  if (!PopPopupLevel()) GoBack(false, closing && key == kEscapeKey);
  viewer.selection = 0;
  return true;
}

void TurnPage(bool (*turn)()) {
  if (!turn()) return;
  viewer.selection = 0;
  RenderPage(View().CurrentPage, 0, 0, PageKind::Main);
  viewer.barUpdatePending = true;
}

// The page-turning keys, buttons and margin clicks. Answers whether one
// was used.
bool ServePageTurns(const std::string& key, int16_t button) {
  const bool marginRows = kTopBarBottom < Mouse().MouseY && Mouse().MouseY < 431;
  const bool leftMargin = marginRows && Mouse().MouseX < kTextLeft;
  const bool rightMargin = marginRows && Mouse().MouseX > kTextRight;
  bool (*turn)() = nullptr;
  if (OneOf(key, {&kLeftKey, &kUpKey, &kPageUpKey}) || button == kPreviousButton ||
      (Mouse().LeftDown && leftMargin))
    turn = PreviousPage;
  else if (OneOf(key, {&kRightKey, &kDownKey, &kPageDownKey}) || button == kNextButton ||
           (Mouse().LeftDown && rightMargin))
    turn = NextPage;
  else if (key == kHomeKey || button == kFirstPageButton || (Mouse().RightDown && leftMargin))
    turn = FirstPage;
  else if (key == kEndKey || button == kLastPageButton || (Mouse().RightDown && rightMargin))
    turn = LastPage;
  if (!turn) return false;
  WaitButtonsUp();
  TurnPage(turn);
  return true;
}

// The screens and quits of the article screen's keys and buttons.
void ServeCommands(const std::string& key, int16_t button) {
  if (key == kSpaceKey || button == kContentsButton) {
    viewer.leaving = true;
    return;
  }
  if (!Flags().externalMode && (IsKey(key, 'z') || button == kMusicButton)) {
    if (button != kMusicButton) ShowButtonPressed(kMusicButton);
    SetScreenMode(kMusicPanelScreen);
    OpenViewerScreen(InstalledViewerScreens().musicPanel);
    SetScreenMode(kArticleScreen);
  }
  if (IsKey(key, 'o') || button == kOptionsButton) {
    if (button != kOptionsButton) ShowButtonPressed(kOptionsButton);
    OpenViewerScreen(InstalledViewerScreens().optionsScreen);
  }
  if (Keys().keyScanCode == kFindScan || button == kSearchButton ||
      Ui().PendingCommand == kFindCommand) {
    ShowButtonPressed(kSearchButton);
    // The find's text field takes a pending find as Enter pressed at once.
    OpenViewerScreen(InstalledViewerScreens().findInArticle);
    ClearPendingCommand();
  }
  const bool pictureByRight = Mouse().RightDown && Mouse().MouseY < kTopBarBottom;
  if ((Keys().keyScanCode == kPictureViewScan || button == kPictureButton || pictureByRight) &&
      Ui().ButtonEnabled[kPictureButton] && !Flags().externalMode) {
    if (button != kPictureButton) ShowButtonPressed(kPictureButton);
    WaitButtonsUp();
    PictureView();
    RenderPage(View().CurrentPage, 0, 0, PageKind::Main);
    viewer.barUpdatePending = true;
  }
  if (!Flags().externalMode && (key == kSaveStateKey || button == kQuitRightButton)) {
    const ViewerScreens& screens = InstalledViewerScreens();
    if (screens.saveReadingState && screens.saveReadingState()) Quit(false);
  }
  if (button == kQuitButton) Quit(false);
  if (key == kBossKey) Quit(true);
}

// The link that Enter or the left button activates, or the start label.
void ServeLinks(const std::string& key, bool byEscOrSpace) {
  int pointed = (Mouse().MouseActive || viewer.selection) ? LinkUnderPointer() : 0;
  if (!viewer.startLabel.empty()) pointed = kStartLabelEntry;
  int chosen = 0;
  if (pointed == kStartLabelEntry)
    chosen = kStartLabelEntry;
  else if (key == kEnterKey)
    chosen = viewer.selection;
  else if (Mouse().LeftDown)
    chosen = pointed;
  if (chosen == 0) return;
  if (chosen == kStartLabelEntry) {
    ActivateLink(0, viewer.startLabel, Activation::StartLabel, 1, byEscOrSpace);
    return;
  }
  const std::string target = PageLinks().entries[chosen - 1].target;
  if (IsPictureTarget(target))
    ShowFullScreenPicture(chosen, target);
  else
    ActivateLink(chosen, target, Activation::Link, 1, byEscOrSpace);
}

// Back: the right button in the text area, Esc, Del, button 9, or the
// left button on the top bar.
bool BackRequested(const std::string& key, int16_t button) {
  const bool inText = kTextLeft <= Mouse().MouseX && Mouse().MouseX <= kTextRight &&
                      kTopBarBottom < Mouse().MouseY && Mouse().MouseY < 421;
  return (Mouse().RightDown && inText) || key == kEscapeKey || key == kDelKey ||
         button == kBackButton || (Mouse().LeftDown && Mouse().MouseY <= kTopBarBottom);
}

// With a keyboard selection the pointer goes to the chosen link.
void PointAtSelection() {
  if (viewer.selection < 1 || viewer.selection > PageLinks().count) return;
  const PageLink& link = PageLinks().entries[viewer.selection - 1];
  HideCursor();
  MoveMouseTo(static_cast<int16_t>(link.left + link.width / 2 - 4),
              static_cast<int16_t>(link.top + 12));
  SetCursorShape(kLinkCursor);
  ReleaseCursor();
  RefreshCursor();  // drawn although the mouse rests after the key
}

}  // namespace

void RunViewerTurn() {
  if (viewer.barUpdatePending) {
    UpdateViewerButtons();
    viewer.barUpdatePending = false;
  }
  UpdateViewerPointer();
  if (!viewer.pendingJump.empty()) {
    viewer.startLabel = viewer.pendingJump.substr(0, kStartLabelChars);
    viewer.pendingJump.clear();
  }
  if (viewer.startLabel.empty()) {
    WaitInput(false);
  } else {
    ForgetKey();
  }
  const std::string key = Keys().LastKeyText;
  const int16_t button = BottomBarHit(true, true);
  const bool byEscOrSpace = key == kEscapeKey || key == kSpaceKey;

  if (viewer.popupOpen && viewer.startLabel.empty() && ServePopup(key, button)) return;

  if (Mouse().MouseActive)
    viewer.selection = 0;
  else if (key == kTabKey)
    MoveSelection(true);
  else if (key == kShiftTabKey)
    MoveSelection(false);

  ServeDescribedPicture(key);

  if (!Flags().externalMode && (IsKey(key, 'm') || button == kSaveButton)) {
    OpenViewerScreen(InstalledViewerScreens().saveArticle);
    viewer.selection = 0;
    RedrawBottomBar();
  }

  if (!viewer.popupOpen && viewer.startLabel.empty() && BackRequested(key, button)) {
    WaitButtonsUp();
    GoBack(false, byEscOrSpace);
    return;
  }

  ServeLinks(key, byEscOrSpace);
  PointAtSelection();

  // While a pop-up is open its section is the current range: only its
  // links, the selection and the quits act on it.
  if (viewer.popupOpen) {
    if (button == kQuitButton) Quit(false);
    if (key == kBossKey) Quit(true);
    return;
  }
  if (ServePageTurns(key, button)) return;
  ServeCommands(key, button);
}

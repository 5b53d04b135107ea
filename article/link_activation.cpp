#include "article/link_activation.h"

#include "article/article_state_writers.h"
#include "article/link_highlight.h"
#include "article/location_history.h"
#include "article/markup.h"
#include "article/page_render.h"
#include "article/popup.h"
#include "article/popup_stack.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "article/viewer_screens.h"
#include "article/viewer_state.h"
#include "content/label_table.h"
#include "input/mouse_state.h"
#include "input/quit_handler.h"
#include "picture/page_turn.h"
#include "settings/run_flags.h"
#include "ui/background_picture.h"
#include "ui/bottom_bar.h"
#include "ui/contents_screen.h"
#include "ui/message_box.h"

namespace {

ViewerState& viewer = WritableViewer();

constexpr uint8_t kMessageColour = 154;
constexpr uint8_t kErrorColour = 68;

// "Nem létező cimkére való hivatkozás: "T"", then the fatal end.
[[noreturn]] void MissingLabel(const std::string& target) {
  UseVisiblePage();
  MessageBox("Nem l\x82tez\x93 cimk\x82re val\xA2 hivatkoz\xA0s: \"" + target + "\"", kErrorColour);
  FatalExit();
}

void WaitLeftRelease() {
  while (Mouse().LeftDown) PollMouse();
}

// A saved reading state being resumed: the section just opened shows the
// saved page (page 1 when it has no such page), and the resuming ends.
void TakeRestoredPage() {
  if (!viewer.restoredPage) return;
  const uint16_t page = *viewer.restoredPage;
  viewer.restoredPage.reset();
  EndRestoringState();
  TurnToPage(page >= 1 && page <= View().PageCount ? page : 1);
}

// The label's section as the main page, or as a pop-up over it.
void ShowLabel(uint16_t label, uint16_t page, bool asPopup) {
  OpenLabel(label, page);
  TakeRestoredPage();
  if (asPopup) {
    ShowPopup();
    viewer.popupOpen = true;
    RedrawBottomBar();
    return;
  }
  viewer.popupOpen = false;
  DrawHeadLine();
  UpdateViewerButtons();
  TakeBackgroundNumber();
  RenderPage(View().CurrentPage, 0, 0, PageKind::Main);
  CompleteFadeIn();
}

}  // namespace

bool IsMessageTarget(std::string_view target) {
  return !target.empty() && target[0] == '!' && !IsPopupTarget(target);
}
bool IsPopupTarget(std::string_view target) { return target.substr(0, 2) == "!!"; }
bool IsSaveTarget(std::string_view target) {
  return !target.empty() && static_cast<uint8_t>(target[0]) == kSaveTargetMark;
}
bool IsPictureTarget(std::string_view target) {
  return !target.empty() && static_cast<uint8_t>(target[0]) == kPictureTargetMark;
}

void OpenArticle(uint16_t page) {
  SetArticleRange(page);
  // A saved label is jumped to next; its section takes the saved page.
  if (viewer.startLabel.empty()) TakeRestoredPage();
  TakeBackgroundNumber();
  UseHiddenPage();
  DrawBackgroundPicture(SectionBackground(), {.fadeFirst = true, .headLineFirst = true});
  UseVisiblePage();
  RenderPage(View().CurrentPage, 0, 0, PageKind::MainBackgroundDrawn);
  viewer.popupOpen = false;
  viewer.barUpdatePending = true;
}

void ActivateLink(int entry, std::string target, Activation how, uint16_t page,
                  bool byEscOrSpace) {
  viewer.startLabel.clear();
  const bool lit = how == Activation::Link && entry > 0;
  if (lit) {
    HighlightLink(entry, true);
    WaitLeftRelease();
  }
  bool redrawn = false;
  if (IsMessageTarget(target)) {
    MessageBox(std::string_view(target).substr(1), kMessageColour);
  } else if (IsSaveTarget(target)) {
    const ViewerScreens& screens = InstalledViewerScreens();
    if (screens.extractFileLink) screens.extractFileLink(target);
  } else {
    const bool asPopup = IsPopupTarget(target);
    if (asPopup) target.erase(0, 2);
    const uint16_t label = FindLabel(target);
    if (label == 0) {
      if (!byEscOrSpace) MissingLabel(target);
    } else {
      if (asPopup && !viewer.popupOpen) DisableButton(kPictureButton);
      if (how != Activation::HistoryStep) PushLocation(View().CurrentPage);
      SetCurrentLocation(target);
      viewer.currentLabel = target.substr(0, kLabelTextChars);
      ShowLabel(label, how == Activation::HistoryStep ? page : 1, asPopup);
      redrawn = true;
    }
  }
  // A page drawn anew has other links under the old rectangle.
  if (lit && !redrawn) HighlightLink(entry, false);
  viewer.selection = 0;
}

void GoBack(bool prepareOnly, bool byEscOrSpace) {
  if (!prepareOnly) RevealNextPageByCopy();
  const Location* back = PopLocation();
  if (!back) {
    viewer.leaving = true;
    return;
  }
  const Location to = *back;
  const uint16_t article = OpeningViewArticle(to.name);
  if (article) {
    if (!ArticleLoaded(article)) LoadText(article, true, true);
    SetCurrentLocation(to.name);
    viewer.currentLabel.clear();
  }
  if (prepareOnly) {
    // The location under the pop-up is current again, so that the jump
    // about to be made puts it on the history, not the pop-up's label.
    SetCurrentLocation(to.name);
    if (article) {
      SetArticleRange(to.page);
    } else if (uint16_t label = FindLabel(to.name)) {
      viewer.currentLabel = to.name;
      OpenLabel(label, to.page);
    }
    return;
  }
  if (article)
    OpenArticle(to.page);
  else
    ActivateLink(0, to.name, Activation::HistoryStep, to.page, byEscOrSpace);
}

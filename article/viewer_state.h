// What the article viewer remembers from one turn to the next. Only the
// viewer's files change it (article_state_writers.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr size_t kLabelTextChars = 80;

struct ViewerState {
  // The PageLinkTable entry chosen with Tab (0: none).
  int selection = 0;
  // A label to jump to at the start of the next turn (a "#" picture
  // description, a link followed out of a pop-up).
  std::string pendingJump;
  // The label the turn jumps to instead of waiting for input: a pending
  // jump, a "#" description, or the label the viewer was opened at; at most
  // 20 characters. Emptied by the jump.
  std::string startLabel;
  // A pop-up is open over the page: only its links, the selection and the
  // quits act.
  bool popupOpen = false;
  // The target of the last label jump; empty at an article's opening view.
  std::string currentLabel;
  // A page was turned or a screen drawn: the bottom bar is brought up to
  // date at the start of the next turn.
  bool barUpdatePending = false;
  // Back went beyond the opening view, or Space or button 5: the viewer
  // returns to the contents screen.
  bool leaving = false;
  // The text last entered in the find panel in this article (lastFindText).
  std::string lastFindText;
  // The page of a saved reading state being resumed, until the saved
  // article's section (its opening view, or the start label's) is open.
  std::optional<uint16_t> restoredPage;
};
const ViewerState& Viewer();

// Buttons 6 and 7 as the page allows (6 off on the first page, 7 from the
// last page start on), and 2, 5, 8 and 10 off in external mode, after every
// button was enabled; then the bar is drawn.
void UpdateViewerButtons();

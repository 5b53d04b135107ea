/*
 * Searches the articles of the issue for a typed text, from a panel that slides in over the
 * screen. SearchIssue takes the text and runs ScanIssue, which loads the articles one after
 * another, shows progress and counts, and stores the hits as a results section. The contents
 * screen is then redrawn with that section, or a message reports that nothing was found. The
 * search text set by the scan stays in force until SearchIssue clears it at the end.
 */
#include "search/issue_search.h"

#include <cmath>
#include <vector>

#include "article/page_render.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "content/content_layout.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "picture/panel_slide.h"
#include "platform/keyboard.h"
#include "search/current_text_search.h"
#include "search/panel_picture.h"
#include "ui/background_picture.h"
#include "ui/button_set.h"
#include "ui/contents_commands.h"
#include "ui/contents_screen.h"
#include "ui/edit_line.h"
#include "ui/list_selector.h"
#include "ui/widget_cursor.h"

namespace {

constexpr uint16_t kSearchPanelPicture = 5;
constexpr uint16_t kPanelLines = 72;
constexpr int kPanelButtons = 2;
constexpr uint16_t kStopButton = 1;

constexpr uint16_t kFieldX = 24, kFieldY = 502;
constexpr int kMaxTypedChars = 45;
constexpr uint8_t kTextColour = 3;

constexpr uint16_t kLabelX = 407, kCountX = 487;
constexpr uint16_t kReviewedY = 490, kBarY = 510, kHitsY = 530;
constexpr int kBarLength = 15;
constexpr char kBarMark = '\xFE';
constexpr uint8_t kBarColour = 13, kProgressColour = 2;
constexpr uint8_t kCountBackColour = 216;

constexpr uint16_t kNoHitX = 24, kNoHitY = 529;
constexpr uint8_t kNoHitColour = 66;

constexpr uint16_t kContentsPicture = 13;
constexpr uint16_t kTextFont = 1;

// Articles of these lengths hold no text: the builder's empty article.
constexpr uint32_t kEmptyLengths[] = {2, 6};

// Opaque drawing fills the background, so that a new count replaces the one before it. Transparent
// drawing is set again on leaving, whichever way the text was drawn.
void DrawPanelText(uint16_t x, uint16_t y, uint8_t colour, const std::string& text,
                   bool opaque) {
  SelectSmallFont(kTextFont);
  SetDrawColour(colour);
  SetBackColour(kCountBackColour);
  SetTransparent(!opaque);
  DrawText(x, y, text);
  SetTransparent(true);
}

void DrawPanel() {
  DrawPanelPicture(kSearchPanelPicture);
  // The whole bar in its resting colour; DrawProgress draws over it from the same left edge.
  DrawPanelText(kLabelX, kBarY, kBarColour, std::string(kBarLength, kBarMark), false);
  // "Átnézve : 0 db", "Találat : 0 db"
  DrawPanelText(kLabelX, kReviewedY, kTextColour, "\x8Ftn\x82zve : 0 db", false);
  DrawPanelText(kLabelX, kHitsY, kTextColour, "Tal\xA0lat : 0 db", false);
  DrawButtonSet(kPanelButtons);
}

// Overwrites the count and unit that DrawPanel drew as part of the label.
void DrawCount(uint16_t y, int count) {
  const bool shown = HideCursorForDrawing();
  DrawPanelText(kCountX, y, kTextColour, std::to_string(count) + " db", true);
  ShowCursorAfterDrawing(shown);
}

void DrawProgress(int reached, int articles) {
  // Rounded to the nearest mark: article 50 of 200 gives 3.75, so 4 of the 15 marks. ScanIssue
  // calls this only inside its loop, so articles is not zero.
  const int marks = static_cast<int>(std::lround(reached * double(kBarLength) / articles));
  const bool shown = HideCursorForDrawing();
  DrawPanelText(kLabelX, kBarY, kProgressColour, std::string(marks, kBarMark), false);
  ShowCursorAfterDrawing(shown);
}

bool EmptyArticle(uint32_t length) {
  for (uint32_t empty : kEmptyLengths)
    if (length == empty) return true;
  return false;
}

// A key held or the panel's button pressed stops the scan.
bool StopRequested() { return LastScanCode() < kNoKey || ButtonHit(kPanelButtons) == kStopButton; }

// A quit request ends the wait too, so that a key held down cannot keep the program from closing.
void WaitKeysUp() {
  while (LastScanCode() < kNoKey && !platform::QuitRequested()) {
  }
}

void WaitButtonsUp() {
  while ((Mouse().LeftDown || Mouse().RightDown) && !platform::QuitRequested()) PollMouse();
}

void ShowPointer(uint16_t shape) {
  HideCursor();
  SetCursorShape(shape);
  ReleaseCursor();
  ShowCursor();
}

// "Találatok:  (h db/n db)"
std::string ResultsTitle(const IssueSearchResult& result) {
  // 3 hits in 120 reviewed articles read "(3 db/120 db)".
  return "Tal\xA0latok:  (" + std::to_string(result.hits) + " db/" +
         std::to_string(result.reviewed) + " db)";
}

void ShowNoHit() {
  const bool shown = HideCursorForDrawing();
  // "Nem találtam meg egy cikkben sem a szöveget."
  DrawPanelText(kNoHitX, kNoHitY, kNoHitColour,
                "Nem tal\xA0ltam meg egy cikkben sem a sz\x94veget.", true);
  DrawButtonSet(kPanelButtons);
  ShowCursorAfterDrawing(shown);
  WaitKeyOrClick();
}

// The contents screen with the results section in the article list.
void ShowResults() {
  DrawBackgroundPicture(kContentsPicture, {});
  DrawHeadLine();
  DrawSectionList();
  DrawArticleList();
  DrawHighlightOnNewLists();
}

}  // namespace

// Goes through the articles once in ascending order, so the hits are in that order too. A scan
// stopped early still keeps and opens the hits found up to then.
IssueSearchResult ScanIssue(const std::string& text) {
  const SearchPattern pattern = StartSearchText(text);
  const int articles = ArticleCount();
  std::vector<uint16_t> hits;
  int empty = 0;
  int reached = 0;
  while (reached < articles) {
    // Articles are numbered from 1, so the raised counter is the article's own number.
    const int a = ++reached;
    DrawProgress(a, articles);
    LoadText(static_cast<uint16_t>(a), false, true);
    if (StopRequested()) {
      FlushKeyboard();
      // The key that stopped the scan must not reach the screen after it.
      WaitKeysUp();
      break;
    }
    PollMouse();
    bool hit = false;
    if (EmptyArticle(CurrentText().Length()))
      ++empty;
    else
      hit = FindInCurrentText(pattern) != 0;
    // Empty articles are neither searched nor counted: after 10 articles, 2 of them empty, the
    // panel shows 8.
    DrawCount(kReviewedY, a - empty);
    if (!hit) continue;
    hits.push_back(static_cast<uint16_t>(a));
    DrawCount(kHitsY, static_cast<int>(hits.size()));
    // The articles and the hits count together against the list's last position, so the scan ends
    // once their sum reaches it.
    if (articles + static_cast<int>(hits.size()) >= kLastListPosition) break;
  }
  const IssueSearchResult result{static_cast<uint16_t>(hits.size()),
                                 static_cast<uint16_t>(reached - empty)};
  // Without a hit the results section is not touched. With hits it is filled before it is opened.
  if (!hits.empty()) {
    SetSearchResults(ResultsTitle(result), hits);
    OpenSearchResults(text);
  }
  return result;
}

void SearchIssue() {
  HideCursor();
  DrawPanel();
  SlideDown(kPanelLines);
  ShowPointer(kNormalCursor);
  const std::string text = EditLine(kFieldX, kFieldY, kMaxTypedChars, kTextColour, {}, kEditSearch);
  // The Enter that ended the typing is let go before the scan looks for
  // a key that stops it.
  WaitKeysUp();
  // An empty text skips the scan, and the panel just closes.
  if (!text.empty()) {
    ShowPointer(kSearchCursor);
    const IssueSearchResult result = ScanIssue(text);
    ShowPointer(kNormalCursor);
    if (result.hits > 0)
      ShowResults();
    else
      ShowNoHit();
  }
  // A mouse button still down is let go first, so that the press is over before the screen beneath
  // takes input again.
  WaitButtonsUp();
  HideCursor();
  SlideUp(kPanelLines);
  // Ends the highlighting of the text that ScanIssue set through StartSearchText.
  SetSearchText({});
  ShowPointer(kNormalCursor);
}

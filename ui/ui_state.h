// The user-interface state of the contents screen: which section and page
// the article list shows, which list has the focus, the selected row of each
// list, the commands the widgets queue for the main loop, and the bottom-bar
// buttons. Lists and buttons are 1-based; entry 0 is unused. ui/ keeps the
// record; the other folders read it through Ui() and change it through the
// named operations below and those of the widgets (bottom_bar.h,
// list_selector.h, contents_commands.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class ListFocus : uint8_t { SectionList = 1, ArticleList = 2 };

// List numbers of the list selector.
constexpr int kSectionList = 1;
constexpr int kArticleList = 2;
constexpr int kMusicMenu = 3;

constexpr int kTitlesPerPage = 15;  // rows of the article list
constexpr int kButtonCount = 10;
// ButtonLook values.
constexpr uint8_t kLookDisabled = 0;
constexpr uint8_t kLookNormal = 1;
constexpr uint8_t kLookPressed = 2;

// PageRequest values.
constexpr uint8_t kNoPageRequest = 0;
constexpr uint8_t kPreviousPage = 1;
constexpr uint8_t kNextPage = 2;

// PendingCommand values the widgets leave.
constexpr uint16_t kCommandSearch = 1;  // the search runs at once: the text field takes it as Enter
constexpr uint16_t kCommandSave = 8;

struct UiState {
  int16_t CurrentSection = 1;  // the section the article list shows
  int16_t ListPage = 1;        // 15 titles a page
  ListFocus Focus = ListFocus::SectionList;
  std::array<int16_t, 11> SelectedRow{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  uint16_t PendingCommand = 0;
  uint8_t PageRequest = kNoPageRequest;
  bool RequestFromButton6 = false;  // the new page starts at its first row
  std::array<bool, kButtonCount + 1> ButtonEnabled{};
  std::array<uint8_t, kButtonCount + 1> ButtonLook{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool SaveMode = false;       // a click on a title saves the article
  bool ForceHighlight = true;  // the next list selector call redraws its highlight
  // The last list selector call found the pointer over a row, or there is
  // no mouse: an auto-open may open the highlighted section.
  bool rowHovered = false;
  // A click on a head-line arrow was taken: the next iteration waits until
  // the mouse buttons are up.
  bool arrowClickTaken = false;
  // The music menu's row of the module that plays (the last row when none
  // plays); set by the music panel before it runs the list selector.
  int16_t playingMusicRow = 0;
  // The issue-wide search text; while it is not empty the position bar shows
  // the article-list page instead of the section.
  std::string lastSearchText;
};
const UiState& Ui();

// The start of a run: every field to its initial value.
void ResetUiState();
// The start of each input wait: the pending command is forgotten unless a
// mouse button is still down or the wait is to return at once.
void ForgetPendingCommand();
// A command for the main loop or the viewer to carry out (PendingCommand).
void QueueCommand(uint16_t command);
// The pending command was carried out, or another one took its place.
void ClearPendingCommand();

// The list that takes the keys and the list selector's highlight.
void MoveFocusTo(ListFocus focus);
// Row `row` of list `listNumber` becomes the selected one.
void SelectRow(int listNumber, int16_t row);
// The music menu's row of the module that plays (playingMusicRow).
void MarkPlayingMusicRow(int16_t row);
// Asks for the previous or the next article-list page (PageRequest); a
// request from button 6 starts the previous page at its first row.
void RequestListPage(uint8_t request, bool fromButton6);
// The page request was served, or the list it came from does not turn pages.
void ClearPageRequest();
// While on, a click on a title saves the article (the pointer is left to
// the caller).
void SetSaveMode(bool on);

// Pages of a section with n articles: trunc(n / 15 + 0.999), at least 1.
int16_t ListPagesFor(int articles);
// Articles of the current section (the search results when it is S + 1).
int ArticlesInCurrentSection();
// Titles on the current page of the article list (0 ... 15).
int RowsOnCurrentPage();
// The list position (index of ArticleOrder) of row r of the current page.
int ListPosition(int row);
// The title of the article at row r of the current page (empty when none).
const std::string& RowTitle(int row);
// Row r of the current page is a heading: its title starts with "@". A
// heading row is never selected.
bool HeadingRow(int row);

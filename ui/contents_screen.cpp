/*
 * Builds the contents screen and redraws its parts. BuildScreens comes first: it shows the
 * interface pictures one after another and cuts from them the icons, head-line pieces and button
 * looks that later drawing relies on. Text is drawn transparently, so a changed part is first
 * covered with its clean background and then written again. DrawArticleList notes which page
 * arrows it drew; UpdatePointerShape turns clicks on those into bottom-bar button numbers, and
 * WaitOutArrowClick sees such a click to its end.
 */
#include "ui/contents_screen.h"

#include <cstdio>
#include <vector>

#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/heading_title.h"
#include "content/shared_buffers.h"
#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "picture/picture_display.h"
#include "platform/extended_memory.h"
#include "settings/run_flags.h"
#include "ui/background_picture.h"
#include "ui/bottom_bar.h"
#include "ui/head_line_images.h"
#include "ui/icons.h"
#include "ui/position_bar.h"
#include "ui/ui_state_writers.h"
#include "ui/widget_cursor.h"

namespace {

UiState& ui = WritableUi();
// Whether the article list shows its page arrows (for their click areas).
bool previousArrowShown = false;
bool nextArrowShown = false;

constexpr int kScratchBlock = 1;
constexpr uint32_t kWorkBufferCopy = 64000;
constexpr uint16_t kBorderTop = 68;
constexpr uint16_t kRightBorderX = 632;
constexpr uint16_t kExternalClearRight = 168;
constexpr uint16_t kExternalClearBottom = 209;

// The head line.
constexpr uint16_t kCaptionX = 140, kCaptionY = 51, kCaptionRight = 460, kHeadLineBottom = 67;
constexpr uint16_t kCounterX = 480, kCounterRight = 520;
constexpr uint8_t kHeadLineColour = 186;

// The lists.
constexpr uint8_t kSectionColour = 130;
constexpr uint8_t kCaptionColour = 172;
constexpr uint8_t kTitleColour = 199;
constexpr uint8_t kTitleNoteColour = 203;
constexpr uint16_t kSectionTitleFont = 3, kSectionSpacing = 11;
constexpr uint16_t kCaptionFont = 1, kCaptionSpacing = 10;
constexpr uint16_t kTitleFont = 1, kHeadingFont = 3;
constexpr uint16_t kSectionX = 40;
constexpr uint16_t kListCaptionY = 95;
constexpr uint16_t kArrowY = 100;
constexpr uint16_t kNextArrowX = 592;
constexpr uint16_t kRowPictureX = 600;
constexpr uint16_t kTopPictureY = 82;

// The arrows' click areas (pointer position).
constexpr int16_t kArrowTop = 85, kArrowBottom = 115;
constexpr int16_t kPreviousLeft = 280, kPreviousRight = 416;
constexpr int16_t kNextLeft = 488, kNextRight = 608;

// The article-list background.
constexpr int kUpperListBlock = 5, kLowerListBlock = 6;
// Row 246 is the last row of the upper part as well as the first of the lower one.
constexpr uint16_t kUpperListTop = 82, kLowerListTop = 246;

// Pointer shapes.
constexpr uint16_t kFullBrightness = 25;

// The list grows to the left: a width of 40 starts the text area at 280 and its background, 15
// pixels further out, at 265.
uint16_t ArticleListLeft() { return static_cast<uint16_t>(600 - 8 * Header().ArticleListWidth); }
uint16_t ListBackgroundLeft() { return static_cast<uint16_t>(585 - 8 * Header().ArticleListWidth); }

void ShowInterfacePicture(uint16_t x, uint16_t y, uint16_t picture) {
  ShowPicture(x, y, picture, kInterfacePicture);
}

// The work buffer across pictures, kept in block 1.
void SaveWorkBuffer() {
  uint16_t result = 0;
  // Must not be nested: a second save before the restore replaces the first copy in block 1.
  StoreToBlock(kScratchBlock, WorkBuffer().data(), kWorkBufferCopy, 0, result);
}
void RestoreWorkBuffer() {
  uint16_t result = 0;
  FetchFromBlock(kScratchBlock, WorkBuffer().data(), kWorkBufferCopy, 0, result);
}

void CutHeadLineImage(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint32_t offset) {
  GetImage(x1, y1, x2, y2, HeadLineImage(offset));
}

// Needs the icon sheet on the screen at (0, 0). The copy in block 12 is what brings the icons back
// after pictures have been decoded through the image buffer.
void CutInterfaceImages() {
  CutIcons();
  CutHeadLineImage(73, 12, 82, 15, kThumbLeftEnd);
  CutHeadLineImage(88, 12, 97, 15, kThumbRightEnd);
  CutHeadLineImage(135, 0, 147, 12, kPreviousArrow);
  CutHeadLineImage(153, 0, 165, 12, kNextArrow);
  CutHeadLineImage(137, 22, 144, 29, kSmallMark);
  uint16_t result = 0;
  StoreToBlock(kIconBlock, ImageBuffer().data(), kIconMirrorBytes, 0, result);
}

// Changes the record and not the screen, so it belongs right after the normal bar picture has been
// drawn whole. Disabled buttons then disagree with their record, and RedrawBottomBar draws them.
void MarkAllButtonsNormal() {
  for (int b = 1; b <= kButtonCount; ++b) ui.ButtonLook[b] = kLookNormal;
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

void DrawRowText(uint16_t y, std::string_view text, bool heading) {
  const uint16_t left = ArticleListLeft();
  SelectSmallFont(heading ? kHeadingFont : kTitleFont);
  SetDrawColour(heading ? kCaptionColour : kTitleColour);
  for (size_t j = 1; j <= text.size(); ++j) {
    const char c = text[j - 1];
    // The colour stays until the end of the row: in "Abc (x)" the last three characters are drawn
    // in 203. The next row sets its own colour again.
    if (!heading && c == '(') SetDrawColour(kTitleNoteColour);
    DrawChar(static_cast<uint16_t>(left + 8 * j), y, static_cast<uint8_t>(c));
  }
  SelectSmallFont(kTitleFont);
}

// Row r has its text at 110 + 18 * r. The mark '%' puts the picture 9 pixels higher, so for row 2
// at 137 instead of 146, and '^' ignores the row altogether.
uint16_t RowPictureY(char mark, int row) {
  switch (mark) {
    case '^': return kTopPictureY;
    case '%': return static_cast<uint16_t>(101 + 18 * row);
    default: return static_cast<uint16_t>(110 + 18 * row);
  }
}

// The row pictures decode through the work buffer and the image buffer:
// the work buffer is kept in block 1 and the icons come back from block 12.
void DrawRowPictures(const std::vector<std::pair<HeadingPicture, int>>& pictures) {
  if (pictures.empty()) return;
  SaveWorkBuffer();
  for (const auto& [picture, row] : pictures)
    ShowPicture(kRowPictureX, RowPictureY(picture.mark, row), picture.picture, kRemappedPicture);
  RestoreWorkBuffer();
  uint16_t result = 0;
  FetchFromBlock(kIconBlock, ImageBuffer().data(), kIconMirrorBytes, 0, result);
}

void PutListPart(int block, uint16_t top) {
  const uint16_t left = ListBackgroundLeft();
  const uint16_t bottom = top == kUpperListTop ? kLowerListTop : 404;
  // A buffer of its own leaves the work buffer alone. Its size follows from the same corners that
  // SaveListPart used, so the fetch takes just the image and not the filler stored behind it.
  platform::PageAlignedVector<uint8_t> part(ImageSize(left, top, 630, bottom));
  uint16_t result = 0;
  FetchFromBlock(block, part.data(), static_cast<uint32_t>(part.size()), 0, result);
  PutImage(left, top, part);
}

void ShowShapeIfChanged() {
  if (Mouse().CursorShape != Mouse().DrawnShape) ShowCursor();
}

// Null until InstallLoadedArticleQuery is called; DrawHeadLine then asks for the title of article
// 0.
LoadedArticleQuery loadedArticle = nullptr;

}  // namespace

// Leading spaces go, and the four byte values below are dropped wherever they stand; a title of
// nothing but spaces gives an empty caption. Spaces at the end stay and count when DrawArticleList
// centres the caption.
std::string CaptionText(std::string_view title) {
  size_t start = title.find_first_not_of(' ');
  std::string text;
  if (start == std::string_view::npos) return text;
  for (char c : title.substr(start))
    if (c != '\xC0' && c != '\xC3' && c != '\xC4' && c != '\x1A') text += c;
  return text;
}

// Rows count from 1, so the top lies one row of 21 pixels above the first title: top + 21 * k is
// where DrawSectionList writes title k.
ListGeometry SectionListGeometry() {
  return {36,
          static_cast<uint16_t>(SectionListTop() - 21),
          static_cast<uint16_t>(Header().SectionListWidth * 8 + 16),
          20,
          21,
          VisibleSections()};
}

// For row r, 108 + 18 * r lies two pixels above its text. Left edge and width together end at 614
// whatever the list width is.
ListGeometry ArticleListGeometry() {
  return {
      ArticleListLeft(),  108, static_cast<uint16_t>(8 * Header().ArticleListWidth + 14), 18, 18,
      RowsOnCurrentPage()};
}

// The order matters throughout: what is cut from a picture must be cut before the next picture
// covers it.
void BuildScreens() {
  HideCursor();
  ShowInterfacePicture(0, 0, kIconSheetPicture);
  CutInterfaceImages();
  if (Flags().externalMode) {
    // The icon sheet has served its purpose once its images are cut, so this corner can be cleared
    // now but not earlier.
    SetDrawColour(0);
    FillRect(0, 0, kExternalClearRight, kExternalClearBottom);
  }

  ShowInterfacePicture(0, 0, kFramePicture);
  // Both backgrounds are cut while the frame is still without text; DrawHeadLine later erases the
  // old caption and counter with them.
  GetImage(kCaptionX, kCaptionY, kCaptionRight, kHeadLineBottom, HeadLineImage(kCaptionBackground));
  GetImage(kCounterBackgroundLeft, kCaptionY, kCounterRight, kHeadLineBottom,
           HeadLineImage(kCounterBackground));
  ShowInterfacePicture(0, kBorderTop, kLeftBorderPicture);
  ShowInterfacePicture(kRightBorderX, kBorderTop, kRightBorderPicture);

  ShowInterfacePicture(0, kBottomBarTop, kDisabledBarPicture);
  CutButtonImages(kDisabledLooksBlock);
  ShowInterfacePicture(0, kBottomBarTop, kPressedBarPicture);
  CutButtonImages(kPressedLooksBlock);
  // The normal look comes last because its picture stays on the screen, which makes the record set
  // by MarkAllButtonsNormal true.
  ShowInterfacePicture(0, kBottomBarTop, kBottomBarPicture);
  CutButtonImages(kNormalLooksBlock);
  MarkAllButtonsNormal();

  DrawHeadLine();
  MarkPositionBar();
  // The screen was redrawn under the hidden pointer, so the background saved with it is out of
  // date and must be dropped before it is shown again.
  ReleaseCursor();
  ShowCursor();
}

// Needs blocks 5 and 6 as DrawBackgroundPicture filled them. It wipes the list's text, caption and
// arrows, so DrawArticleList has to follow.
void RestoreListBackground() {
  const bool shown = HideCursorForDrawing();
  PutListPart(kUpperListBlock, kUpperListTop);
  PutListPart(kLowerListBlock, kLowerListTop);
  ShowCursorAfterDrawing(shown);
}

void DrawSectionList() {
  const bool shown = HideCursorForDrawing();
  SetDrawColour(kSectionColour);
  SetTransparent(true);
  SelectLargeFont(kSectionTitleFont);
  for (int k = 1; k <= VisibleSections(); ++k)
    DrawBigText(kSectionX, static_cast<uint16_t>(SectionListTop() + 21 * (k - 1)), kSectionSpacing,
                SectionTitle(k));
  ShowCursorAfterDrawing(shown);
}

// Erases nothing itself: ShowListPage and OpenSection restore the list background first, or the
// new titles would lie over the old ones.
void DrawArticleList() {
  const bool shown = HideCursorForDrawing();
  SetTransparent(true);
  const std::string caption = CaptionText(SectionTitle(ui.CurrentSection));
  // Centres the caption on the list, at 10 pixels a character. With a width of 40 the middle is
  // 449, and 12 characters start at 449 - 10 * 7 = 379; 13 start there too, as the half is rounded
  // down.
  const int captionX =
      (609 - 4 * Header().ArticleListWidth) - 10 * (static_cast<int>(caption.size()) / 2 + 1);
  SetDrawColour(kCaptionColour);
  SelectLargeFont(kCaptionFont);
  DrawBigText(static_cast<uint16_t>(captionX), kListCaptionY, kCaptionSpacing, caption);

  // The pictures are gathered and drawn after the rows, so that the work buffer is saved and the
  // icons are restored once for the whole page.
  std::vector<std::pair<HeadingPicture, int>> pictures;
  const int rows = RowsOnCurrentPage();
  for (int r = 1; r <= rows; ++r) {
    const std::string& title = RowTitle(r);
    const auto y = static_cast<uint16_t>(110 + 18 * r);
    if (HeadingRow(r)) {
      HeadingText heading = SplitHeading(title);
      DrawRowText(y, heading.text, true);
      for (const HeadingPicture& picture : heading.pictures) pictures.push_back({picture, r});
    } else {
      DrawRowText(y, title, false);
    }
  }
  DrawRowPictures(pictures);

  const int pages = ListPagesFor(ArticlesInCurrentSection());
  // Kept for UpdatePointerShape, which accepts a click only where an arrow is drawn. On page 1 of
  // 3 that is the next arrow alone, on page 2 both.
  previousArrowShown = ui.ListPage >= 2;
  nextArrowShown = ui.ListPage < pages;
  if (previousArrowShown)
    PutImage(static_cast<uint16_t>(608 - 8 * Header().ArticleListWidth), kArrowY,
             HeadLineImage(kPreviousArrow));
  if (nextArrowShown) PutImage(kNextArrowX, kArrowY, HeadLineImage(kNextArrow));
  // The bar has two uses: during a search DrawHeadLine shows the list page in it, so the section's
  // position must stay out.
  if (ui.lastSearchText.empty()) PositionBar(ui.CurrentSection, VisibleSections());
  ShowCursorAfterDrawing(shown);
}

void InstallLoadedArticleQuery(LoadedArticleQuery query) { loadedArticle = query; }

void DrawHeadLine() {
  // The head line goes to the visible page whichever page is being drawn on.
  const DrawPageScope visiblePage(0);
  const bool shown = HideCursorForDrawing();
  PutImage(kCaptionX, kCaptionY, HeadLineImage(kCaptionBackground));
  SetDrawColour(kHeadLineColour);
  SetTransparent(true);
  SelectSmallFont(kTitleFont);
  // The contents screen shows the issue's caption and a counter such as 03/12. Elsewhere the
  // loaded article's title stands here, and an empty title leaves the line blank.
  if (ScreenMode() == kContentsScreen) {
    DrawText(kCaptionX, kCaptionY, Header().IssueCaption);
    const int pages = ListPagesFor(ArticlesInCurrentSection());
    PutImage(kCounterBackgroundLeft, kCaptionY, HeadLineImage(kCounterBackground));
    DrawText(kCounterX, kCaptionY, TwoDigits(ui.ListPage) + "/" + TwoDigits(pages));
    if (!ui.lastSearchText.empty()) PositionBar(ui.ListPage, pages);
  } else if (const std::string& title = ArticleTitle(loadedArticle ? loadedArticle() : 0);
             !title.empty()) {
    DrawText(kCaptionX, kCaptionY, CaptionText(title));
  }
  ShowCursorAfterDrawing(shown);
}

// The frame picture covers the head line and the bar picture the buttons' looks, so the head line
// is written again afterwards and the looks are recorded as normal.
void RedrawFrame() {
  const bool shown = HideCursorForDrawing();
  SaveWorkBuffer();
  ShowInterfacePicture(0, 0, kFramePicture);
  ShowInterfacePicture(0, kBottomBarTop, kBottomBarPicture);
  ShowInterfacePicture(0, kBorderTop, kLeftBorderPicture);
  ShowInterfacePicture(kRightBorderX, kBorderTop, kRightBorderPicture);
  RestoreWorkBuffer();
  MarkAllButtonsNormal();
  MarkPositionBar();
  DrawHeadLine();
  ShowCursorAfterDrawing(shown);
}

// Shows the background without lists or text until a key or click. The lists stay erased on
// return, so the caller has to draw them again.
void PictureView() {
  const int16_t picture = LastBackgroundPicture();
  if (picture < 0) return;  // no background yet
  const uint16_t brightness = BackgroundPalette().Brightness;
  const uint16_t level = BackgroundPalette().PictureLevel;
  SetBrightness(kFullBrightness);
  SetPictureLevel(0);
  ApplyContentsPalette();
  // Asking for the picture drawn last restores the clean band instead of decoding, and so leaves
  // the level 0 set above in force.
  DrawBackgroundPicture(picture, {});
  SetCursorShape(kWaitCursor);
  ReleaseCursor();
  ShowCursor();
  WaitKeyOrClick();
  SetBrightness(brightness);
  SetPictureLevel(level);
  ApplyScreenPalette();
  SetCursorShape(kNormalCursor);
  ShowShapeIfChanged();
}

// Writes button only when an arrow that is shown is clicked; otherwise the caller's value stays as
// it was.
void UpdatePointerShape(int16_t& button) {
  const bool inArrowRow = kArrowTop < Mouse().MouseY && Mouse().MouseY < kArrowBottom;
  const bool overPrevious =
      inArrowRow && kPreviousLeft < Mouse().MouseX && Mouse().MouseX < kPreviousRight;
  const bool overNext = inArrowRow && kNextLeft < Mouse().MouseX && Mouse().MouseX < kNextRight;
  auto takeClick = [&button](int16_t left, int16_t right) {
    if (!Mouse().LeftDown && !Mouse().RightDown) return;
    // With both mouse buttons down the right one wins and leads to the first or last page.
    button = Mouse().RightDown ? right : left;
    ui.arrowClickTaken = true;
  };
  if (overPrevious) {
    SetCursorShape(previousArrowShown ? kPreviousCursor : kNoPreviousCursor);
    if (previousArrowShown) takeClick(kPreviousButton, kFirstPageButton);
  } else if (overNext) {
    SetCursorShape(nextArrowShown ? kNextCursor : kNoNextCursor);
    if (nextArrowShown) takeClick(kNextButton, kLastPageButton);
  } else if (Mouse().CursorShape != kNormalCursor && Mouse().CursorShape != kSaveCursor) {
    // A shape left over from an arrow goes back to the one that SaveMode calls for.
    SetCursorShape(ui.SaveMode ? kSaveCursor : kNormalCursor);
  }
  ShowShapeIfChanged();
}

void WaitOutArrowClick() {
  if (!ui.arrowClickTaken) return;
  while (Mouse().LeftDown || Mouse().RightDown) PollMouse();
  // Cleared only after both mouse buttons are up; returning earlier would let the same press turn
  // another page.
  ui.arrowClickTaken = false;
}

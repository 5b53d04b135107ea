// The contents screen: the frame and its head line, the section list, the
// article list with its caption, heading rows and small pictures, the page
// counter and arrows of the 15- and 16-article sections, the band restore
// and the pointer over the arrows.
#include <gtest/gtest.h>

#include <string>

#include "article/article_state_writers.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "content/shared_buffers.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "picture/free_slots.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/ui_fixture.h"
#include "ui/background_picture.h"
#include "ui/contents_screen.h"
#include "ui/icons.h"
#include "ui/position_bar.h"
#include "ui/ui_state_writers.h"

namespace {

using namespace ui_testing;

constexpr int kListLeft = 360;  // 600 - 8 x ArticleListWidth (30)

// The 13 x 13 arrow at (x, y): the icon sheet's (sheetX, 0) when shown,
// the background otherwise.
void ExpectArrow(int x, int y, int sheetX, bool shown, const char* what) {
  // Counts the differing pixels of all 169 instead of stopping at the first, so a failure tells a
  // missing arrow from a slightly damaged one.
  int wrong = 0;
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 13; ++i) {
      uint8_t expected = shown ? SheetPixel(sheetX + i, j) : BackgroundPixel(x + i, y + j);
      wrong += Pixel(x + i, y + j) != expected;
    }
  EXPECT_EQ(wrong, 0) << what << (shown ? " not shown" : " shown");
}

class ContentsScreenTest : public UiTest {};

TEST_F(ContentsScreenTest, FrameListsAndOnePageOfFifteenTitles) {
  ShowContentsScreen();

  // One sample pixel for each part of the screen: the frame, both side borders, the bottom bar and
  // the background picture.
  EXPECT_EQ(Pixel(300, 10), FramePixel(300, 10));
  EXPECT_EQ(Pixel(3, 200), kLeftBorderColour);
  EXPECT_EQ(Pixel(635, 200), kRightBorderColour);
  EXPECT_EQ(Pixel(300, 440), BarPixel(1, 300, 440));
  EXPECT_EQ(Pixel(200, 300), BackgroundPixel(200, 300));

  ExpectText(140, 51, Header().IssueCaption, 1, 186);
  ExpectText(480, 51, "01/01", 1, 186);

  // Section titles in the heavy title font, 21 lines apart from 246 - 10 x 2.
  ASSERT_EQ(VisibleSections(), 2);
  EXPECT_GT(CountColour(40, 226, 140, 20, 130), 0);
  EXPECT_GT(CountColour(40, 247, 140, 20, 130), 0);
  // The second title starts at 247, so a third would start at 247 + 21 = 268; nothing in the title
  // colour may stand from there on.
  EXPECT_EQ(CountColour(0, 268, 340, 150, 130), 0) << "the secret section is listed";

  // The caption "Tizenöt" centred over the list: (609 - 120) - 10 x (3 + 1).
  EXPECT_GT(CountColour(449, 95, 70, 20, 172), 0);
  // The caption starts at 489 - 40 = 449, so the 89 columns from 360 to 448 must be free of its
  // colour. A caption centred wrongly to the left would show here.
  EXPECT_EQ(CountColour(360, 95, 89, 13, 172), 0);

  // Row r is drawn at y = 110 + 18 x r: row 1 at 128, row 15 at 380. Row 3 changes colour within
  // the title: "Cikk " takes 5 x 8 = 40 pixels from offset 8, so the part in brackets begins at
  // offset 48.
  for (int r = 1; r <= 15; ++r) {
    const int y = 110 + 18 * r;
    if (r == 3) {
      ExpectText(kListLeft + 8, y, "Cikk ", 1, 199);
      ExpectText(kListLeft + 48, y, "(jegyzet)", 1, 203);
    } else {
      ExpectText(kListLeft + 8, y, "Cikk " + std::to_string(r), 1, 199);
    }
  }
  // With a single page neither arrow may appear, and the background must be whole where they would
  // stand.
  ExpectArrow(368, 100, 135, false, "previous-page arrow");
  ExpectArrow(592, 100, 153, false, "next-page arrow");

  // The position bar jumps at once to section 1 of 2.
  ThumbEnds ends = PositionBarEnds(1, 2, Columns::One);
  EXPECT_EQ(PositionBarThumb().thumbLeft, ends.left);
  EXPECT_EQ(PositionBarThumb().thumbRight, ends.right);
  // One pixel inside the thumb and one just past its right end show that it is really drawn where
  // the recorded ends say.
  EXPECT_EQ(Pixel(ends.left + 20, 429), 140);
  EXPECT_EQ(Pixel(ends.right + 5, 429), 0);
}

TEST_F(ContentsScreenTest, SixteenTitlesMakeTwoPagesWithAHeadingRow) {
  ShowContentsScreen();
  ShowArticlePage(2, 1);

  ExpectText(480, 51, "01/02", 1, 186);
  ExpectArrow(368, 100, 135, false, "previous-page arrow");
  ExpectArrow(592, 100, 153, true, "next-page arrow");
  // The caption without its box-drawing and arrow characters: "Tizenhat".
  EXPECT_GT(CountColour(439, 95, 80, 20, 172), 0);
  // Eight letters start one step further left than the seven of section 1: 489 - 10 x (4 + 1) =
  // 439, so the columns from 360 to 438 stay free.
  EXPECT_EQ(CountColour(360, 95, 79, 20, 172), 0);

  // "@Word *012": "Word " in the heavy font and colour 172, picture 12 at
  // the row's height.
  ExpectText(kListLeft + 8, 128, "Word ", 3, 172);
  // The heading row must hold nothing in the colour of ordinary titles.
  EXPECT_EQ(CountColour(kListLeft, 128, 240, 16, 199), 0);
  // The picture must cover its whole 16 x 16 square, so all 256 pixels have to be in one of the
  // three free colour slots.
  int slotPixels = 0;
  for (uint8_t pixel : Area(600, 128, 16, 16))
    slotPixels += pixel == FreeSlots[1] || pixel == FreeSlots[2] || pixel == FreeSlots[3];
  EXPECT_EQ(slotPixels, 256) << "picture 12 not drawn at (600, 128)";
  // Section 1 holds 15 articles, so row r of this section's first page is article 15 + r. Row 1 is
  // the heading checked above, and the loop runs from "Cikk 17" to "Cikk 30".
  for (int r = 2; r <= 15; ++r)
    ExpectText(kListLeft + 8, 110 + 18 * r, "Cikk " + std::to_string(15 + r), 1, 199);
  // The icons in the image buffer survived the picture.
  std::span<uint8_t> icon = ImageBuffer().subspan(IconOffset(1) + 4);
  // The first and the last pixel of an 18 x 18 icon, whose pixels begin 4 bytes after its offset;
  // the last is at 17 x 18 + 17 = 323.
  EXPECT_EQ(icon[0], SheetPixel(0, 0));
  EXPECT_EQ(icon[17 * 18 + 17], SheetPixel(17, 17));

  ShowArticlePage(2, 2);
  ExpectText(480, 51, "02/02", 1, 186);
  ExpectText(kListLeft + 8, 128, "Cikk 31", 1, 199);
  // The area begins at row 2 (110 + 36 = 146) and reaches below row 15, so any title left from
  // page 1 would be counted.
  EXPECT_EQ(CountColour(kListLeft, 146, 270, 260, 199), 0) << "more than one title on page 2";
  EXPECT_EQ(Area(600, 128, 16, 16)[0], BackgroundPixel(600, 128)) << "picture 12 left over";
  ExpectArrow(368, 100, 135, true, "previous-page arrow");
  ExpectArrow(592, 100, 153, false, "next-page arrow");
}

TEST_F(ContentsScreenTest, ArticleScreenHeadLineShowsTheArticleTitle) {
  ShowContentsScreen();
  SetScreenMode(kArticleScreen);
  WritableCurrentArticle() = 3;
  DrawHeadLine();
  ExpectText(140, 51, "Cikk (jegyzet)", 1, 186);
  // The title has 14 characters of 8 pixels, so the rest of the 320-pixel head line starts at 140
  // + 112 = 252.
  EXPECT_EQ(CountColour(140 + 8 * 14, 51, 320 - 8 * 14, 16, 186), 0)
      << "the issue caption was not cleared";
  // The current article is shared state; it goes back to 0 for the code that runs next.
  WritableCurrentArticle() = 0;
}

TEST_F(ContentsScreenTest, TheSameOrAFrozenBackgroundOnlyRestoresTheBand) {
  ShowContentsScreen();
  // The order matters: the first two cases must leave the old background standing, so that the
  // third really has another picture to change to. The expected values of the first two are
  // therefore pixels of the old one.
  struct Case {
    const char* name;
    bool change;
    int16_t picture;
    uint8_t expected;  // at (200, 300) and inside the article list
  } cases[] = {
      {"same picture", true, 13, BackgroundPixel(400, 150)},
      {"Background_Change off", false, 14, BackgroundPixel(400, 150)},
      {"another picture", true, 14, 224 + kSecondBackground},
  };
  for (const Case& c : cases) {
    // Both lists are drawn again for each case; otherwise the counts below would be zero even if
    // nothing had been restored.
    DrawSectionList();
    DrawArticleList();
    WritableSettings().Background_Change = c.change;
    DrawBackgroundPicture(c.picture, {});
    EXPECT_EQ(CountColour(kListLeft, 128, 240, 270, 199), 0) << c.name << ": titles left";
    EXPECT_EQ(CountColour(40, 226, 140, 41, 130), 0) << c.name << ": sections left";
    EXPECT_EQ(Pixel(400, 150), c.expected) << c.name;
  }
  EXPECT_EQ(LastBackgroundPicture(), 14);
}

TEST_F(ContentsScreenTest, PointerOverTheArrowsTurnsClicksIntoPageCommands) {
  ShowContentsScreen();
  ShowArticlePage(2, 2);  // previous arrow shown, next not
  // Over the shown arrow a left click gives button 6 and a right click 26, the same button plus
  // 20. At (500, 100), where the arrow is not shown, the pointer has shape 12 and a click gives
  // nothing; at the last two points it has shape 1.
  struct Case {
    int16_t x, y;
    bool left, right;
    int16_t button;
    uint16_t shape;
  } cases[] = {
      {300, 100, false, false, -1, 2}, {300, 100, true, false, 6, 2},
      {300, 100, false, true, 26, 2},  {500, 100, true, false, -1, 12},
      {300, 85, true, false, -1, 1},   {416, 100, true, false, -1, 1},
  };
  for (const Case& c : cases) {
    // Shape 7 is none of the expected ones, so the call has to set the shape itself for a case to
    // pass.
    SetCursorShape(7);
    // Cleared for each case, since a click taken in one would otherwise still be marked in the
    // next.
    WritableUi().arrowClickTaken = false;
    WritableMouse().MouseX = c.x;
    WritableMouse().MouseY = c.y;
    WritableMouse().LeftDown = c.left;
    WritableMouse().RightDown = c.right;
    // Starts as "no button", and must still be -1 after the call when no arrow took a click.
    int16_t button = -1;
    UpdatePointerShape(button);
    EXPECT_EQ(button, c.button) << c.x << ", " << c.y;
    EXPECT_EQ(Mouse().CursorShape, c.shape) << c.x << ", " << c.y;
    EXPECT_EQ(Ui().arrowClickTaken, c.button != -1) << c.x << ", " << c.y;
  }
  // Page 1 of 2 shows the next arrow, the reverse of the cases above, so the same point (500, 100)
  // now gives shape 3.
  ShowArticlePage(2, 1);
  SetSaveMode(true);
  SetCursorShape(2);
  WritableMouse().LeftDown = false;
  WritableMouse().MouseX = 500;
  WritableMouse().MouseY = 100;
  int16_t button = -1;
  UpdatePointerShape(button);
  EXPECT_EQ(Mouse().CursorShape, 3);
  // SaveMode was on over the arrow too, where the arrow's own shape came first; its pointer shows
  // once the mouse is away from the arrows.
  WritableMouse().MouseY = 300;
  UpdatePointerShape(button);
  EXPECT_EQ(Mouse().CursorShape, 5) << "SaveMode shows the save pointer";
}

}  // namespace

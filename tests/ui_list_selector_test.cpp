// The list selector on the contents screen's lists: the keys and the
// pointer move the row, heading rows are never highlighted, the ends ask
// for the neighbouring page, a click on the selected row opens (or saves)
// it, and the highlight's colours come and go without a trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/cursor.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "picture/picture_display.h"
#include "tests/ui_fixture.h"
#include "ui/contents_commands.h"
#include "ui/contents_screen.h"
#include "ui/list_selector.h"
#include "ui/ui_state.h"

namespace {

using namespace ui_testing;

const std::string kUp("\0H", 2), kDown("\0P", 2), kHome("\0G", 2), kEnd("\0O", 2);
const std::string kPageUp("\0I", 2), kPageDown("\0Q", 2);

class ListSelectorTest : public UiTest {
 protected:
  // Section 2, page 1 (row 1 the heading), the article list focused.
  void FocusArticles() {
    ShowContentsScreen();
    ShowArticlePage(2, 1);
    MoveFocusTo(ListFocus::ArticleList);
    SelectRow(2, 1);
    SkipHeadingRows(1);
    DrawHighlightOnNewLists();
  }
  std::string Run(std::string key, int list = 2) {
    ListSelector(list == 2 ? ArticleListGeometry() : SectionListGeometry(), list, key);
    return key;
  }
  // Highlight pixels (colour 71) in article row r.
  int HighlightIn(int r) { return CountColour(360, 108 + 18 * r, 254, 18, 71); }
};

TEST_F(ListSelectorTest, HeadingRowsAreNeverSelected) {
  FocusArticles();
  ASSERT_EQ(Ui().SelectedRow[2], 2) << "entering the list skips the heading";
  Run("");
  EXPECT_GT(HighlightIn(2), 0);

  struct Step {
    std::string key;
    int16_t row;
    uint8_t pageRequest;
  } steps[] = {
      {kUp, 2, kPreviousPage},  // on the first page the highlight stays
      {kDown, 3, kNoPageRequest}, {kHome, 2, kNoPageRequest}, {kEnd, 15, kNoPageRequest},
      {kDown, 15, kNextPage},     {kPageDown, 15, kNextPage}, {kPageUp, 15, kPreviousPage},
  };
  for (const Step& s : steps) {
    Run(s.key);
    EXPECT_EQ(Ui().SelectedRow[2], s.row) << "key " << int(s.key[1]);
    EXPECT_EQ(Ui().PageRequest, s.pageRequest) << "key " << int(s.key[1]);
    EXPECT_EQ(HighlightIn(1), 0) << "the heading row highlighted";
    EXPECT_GT(HighlightIn(s.row), 0) << "key " << int(s.key[1]);
  }
  EXPECT_TRUE(Ui().RequestFromButton6) << "Page Up starts the new page at its first row";

  // The pointer over the heading row selects nothing and counts as no row.
  WritableMouse().MouseActive = true;
  WritableMouse().DrawX = 400;
  WritableMouse().DrawY = 108 + 18 + 9;
  Run("");
  EXPECT_EQ(Ui().SelectedRow[2], 15);
  EXPECT_FALSE(Ui().rowHovered);
  WritableMouse().DrawY = 108 + 18 * 4 + 9;
  Run("");
  EXPECT_EQ(Ui().SelectedRow[2], 4);
  EXPECT_TRUE(Ui().rowHovered);
  EXPECT_GT(HighlightIn(4), 0);
  EXPECT_EQ(HighlightIn(15), 0) << "the old highlight was not removed";
}

TEST_F(ListSelectorTest, AClickOnTheSelectedRowOpensOrSavesIt) {
  FocusArticles();
  Run("");
  WritableMouse().MouseActive = true;
  WritableMouse().DrawX = 400;
  WritableMouse().DrawY = 108 + 18 * 5 + 1;
  WritableMouse().LeftDown = true;
  EXPECT_EQ(Run(""), "") << "a click on another row only selects it";
  EXPECT_EQ(Ui().SelectedRow[2], 5);
  EXPECT_EQ(Run(""), "\r");
  SetSaveMode(true);
  EXPECT_EQ(Run(""), "");
  EXPECT_EQ(Ui().PendingCommand, kCommandSave);
  // The pointer on the row's bottom line counts, one below does not.
  WritableMouse().LeftDown = false;
  WritableMouse().DrawY = 108 + 18 * 6 + 18;
  Run("");
  EXPECT_EQ(Ui().SelectedRow[2], 6);
  WritableMouse().DrawY = 108 + 18 * 6;
  Run("");
  EXPECT_EQ(Ui().SelectedRow[2], 5);
}

TEST_F(ListSelectorTest, HighlightRecoloursTheRowAndLeavesNoTrace) {
  ShowContentsScreen();
  const ListGeometry g = SectionListGeometry();
  // The kept area: 14 pixels left and 15 right of the highlight.
  const int left = g.x - 14, width = g.width + 30, top = g.y + 21, height = 21;
  const std::vector<uint8_t> clean = Area(left, top, width, height * 2);
  const uint8_t background = Pixel(g.x + 2, top + 1);

  Run("", 1);
  EXPECT_EQ(CountColour(g.x, top, g.width, 20, 130), 0);
  EXPECT_GT(CountColour(g.x, top, g.width, 20, 71), 0);
  EXPECT_EQ(Pixel(g.x + 2, top + 1), background + 16) << "the background is not shaded";
  EXPECT_EQ(Pixel(g.x - 1, top + 1), clean[14 - 1 + width]) << "drawn left of the row";

  Run(kDown, 1);
  std::vector<uint8_t> now = Area(left, top, width, height * 2);
  EXPECT_TRUE(std::equal(clean.begin(), clean.begin() + width * height, now.begin()))
      << "row 1 not restored";
  EXPECT_GT(CountColour(g.x, top + 21, g.width, 20, 71), 0);

  RemoveHighlight(2);  // another list's highlight: nothing happens
  EXPECT_GT(CountColour(g.x, top + 21, g.width, 20, 71), 0);
  RemoveHighlight(1);
  EXPECT_EQ(Area(left, top, width, height * 2), clean);
  EXPECT_TRUE(HighlightForgotten());
  Run("", 1);  // the next call draws again without putting anything back
  EXPECT_GT(CountColour(g.x, top + 21, g.width, 20, 71), 0);
  EXPECT_EQ(std::vector<uint8_t>(Area(left, top, width, height)),
            std::vector<uint8_t>(clean.begin(), clean.begin() + width * height));
}

TEST_F(ListSelectorTest, APageJumpLeavesTheSectionListsHighlightAsItWas) {
  // Section 2 (two pages) opened from the section list, which keeps the
  // focus; Ctrl+End, Ctrl+Home, the right button on button 7 or on an
  // arrow jump to an end page.
  ShowContentsScreen();
  ShowArticlePage(2, 1);
  const ListGeometry g = SectionListGeometry();
  const int left = g.x - 14, width = g.width + 30, top = g.y + 21;
  const std::vector<uint8_t> clean = Area(left, top, width, 2 * 21);
  SelectRow(1, 2);
  Run("", 1);
  const std::vector<uint8_t> highlighted = Area(left, top, width, 2 * 21);

  for (bool last : {true, false}) {
    ShowEndPage(last);
    ASSERT_EQ(Ui().ListPage, last ? 2 : 1);
    Run("", 1);
    EXPECT_TRUE(Area(left, top, width, 2 * 21) == highlighted) << "drawn twice, last " << last;
  }
  Run(kUp, 1);
  EXPECT_TRUE(Area(left, top + 21, width, 21) ==
              std::vector<uint8_t>(clean.begin() + width * 21, clean.end()))
      << "the highlight left behind on row 2";
}

}  // namespace

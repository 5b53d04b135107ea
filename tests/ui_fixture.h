// What the widget and contents-screen tests share: a small issue whose
// interface pictures are flat patterns that tell every piece of the screen
// apart, loaded in-process with the graphics screen up and the contents
// screen built. Sections: 1 of 15 articles (one title with a note in
// brackets), 2 of 16 articles whose first is the heading "@Word *012", and
// the secret section 3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/issue_contents.h"
#include "tests/content_fixture.h"

namespace ui_testing {

// The issue's pictures as patterns: the colour each shows at a screen
// position when drawn at its place.
uint8_t FramePixel(int x, int y);          // picture 1 at (0, 0)
uint8_t BarPixel(int look, int x, int y);  // pictures 2 (1), 3 (2), 4 (0) at (0, 422)
uint8_t SheetPixel(int x, int y);          // picture 11, the icon sheet
uint8_t BackgroundPixel(int x, int y);     // picture 13 at (8, 68), as drawn
constexpr uint16_t kRowPicture = 12;       // the heading's picture, 16 x 16
constexpr uint8_t kSecondBackground = 5;   // picture 14: one flat colour
constexpr uint8_t kLeftBorderColour = 70;
constexpr uint8_t kRightBorderColour = 72;

uint8_t Pixel(int x, int y);
// Bytes of the rectangle x ... x + width - 1, y ... y + height - 1.
std::vector<uint8_t> Area(int x, int y, int width, int height);
// How many pixels of the rectangle have colour.
int CountColour(int x, int y, int width, int height, uint8_t colour);
// Whether the 8 x 16 cell at (x, y) shows glyph code of the small font
// `font` in colour: set bits in colour, clear bits not.
bool CellShows(int x, int y, uint8_t code, uint16_t font, uint8_t colour);
// Expects the text drawn with the 8 x 16 font `font` cell by cell from (x, y).
void ExpectText(int x, int y, const std::string& text, uint16_t font, uint8_t colour);

class UiTest : public content_testing::ContentLoadTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The issue SetUp loads; a test class that needs other titles or
  // sections overrides it.
  virtual IssueContents Issue() const;

  // BuildScreens, the background picture 13 and both lists of section 1,
  // with the cursor hidden.
  void ShowContentsScreen();
  // Shows section and page of the article list as the main loop does.
  void ShowArticlePage(int section, int page);
};

// A panel's test: the contents screen shown with every button enabled, and
// the keyboard handler, the mouse and the tick in place, for input played
// on the ticks (tests/tick_script.h); TearDown takes them away again with
// no button left down and no command pending.
class PanelTest : public UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // What SetUp does after loading the issue, for a test that loads another.
  void StartPanelInput();
};

}  // namespace ui_testing

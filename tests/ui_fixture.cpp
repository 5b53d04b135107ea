/*
 * Supplies a small issue of patterned pictures, the set-up and tear-down around each test, and
 * pixel checks on the 640-wide frame buffer. UiTest::SetUp loads what Issue() returns, then starts
 * graphics and resets the UI and mouse state. Tests draw through ShowContentsScreen or
 * ShowArticlePage and read the result back through Pixel, on which the area, colour and glyph
 * checks rest. The state lives outside the fixture objects, so TearDown has to put it back for the
 * next test.
 */
#include "tests/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "content/content_block.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"
#include "input/timer_ticks.h"
#include "picture/free_slots.h"
#include "picture/picture_display.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "tests/issue_fixture.h"
#include "tests/lbm_fixture.h"
#include "tests/tick_script.h"
#include "ui/bottom_bar.h"
#include "ui/background_picture.h"
#include "ui/contents_screen.h"
#include "ui/position_bar.h"
#include "ui/ui_state_writers.h"

namespace ui_testing {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Bytes8(const std::string& text) { return {text.begin(), text.end()}; }

// A picture of width x height whose pixel (x, y) is colour(x, y).
template <typename Colour>
Bytes Pattern(uint16_t width, uint16_t height, Colour colour) {
  Bytes pixels(size_t{width} * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = colour(x, y);
  Bytes palette(768, 0);
  // 256 colours of three bytes, with values running from 4 to 203 and starting over at entry 200,
  // so none is zero.
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(4 + i % 200);
  return lbm_testing::Encoded(width, height, pixels, palette);
}

IssueContents UiIssue() {
  IssueContents c = testing_support::SmallIssue();
  // The second value is the section's first article: starts of 1, 16 and 32 give articles 1 to 15,
  // 16 to 31 and 32 alone. The loop below must therefore add exactly 32.
  c.header.Sections = {{"Tizen\x94t", 1}, {"\xC4Tizenhat\xF9", 16}, {"Titkos", 32}};
  c.header.Articles.clear();
  c.texts.clear();
  for (int k = 1; k <= 32; ++k) {
    std::string title = "Cikk " + std::to_string(k);
    if (k == 3) title = "Cikk (jegyzet)";
    if (k == 16) title = "@Word *012";
    c.AddArticle(title, Bytes8("Sz\x94veg\r\n"));
  }
  c.header.CentreTitles = 0;
  // Files are numbered from 1 but indexed from 0, so picture 11 is files[10] and the last slot is
  // file 21.
  c.files.resize(21);
  c.files[0] = Pattern(640, 68, [](int x, int y) { return FramePixel(x, y); });
  for (int look : {1, 2, 0})
    c.files[look == 1   ? 1
            : look == 2 ? 2
                        : 3] =
        Pattern(640, 58, [look](int x, int y) { return BarPixel(look, x, y + 422); });
  c.files[5] = Pattern(8, 353, [](int, int) { return kLeftBorderColour; });
  c.files[6] = Pattern(8, 353, [](int, int) { return kRightBorderColour; });
  c.files[10] = Pattern(168, 210, [](int x, int y) { return SheetPixel(x, y); });
  c.files[kRowPicture - 1] =
      Pattern(16, 16, [](int x, int y) { return static_cast<uint8_t>((x + y) % 3); });
  // Stored as 0 to 15 and expected on screen 224 higher. The picture's corner (0, 0) lies at
  // screen (8, 68), where 8 / 16 + 68 / 16 is 4: stored as 4, shown as 228.
  c.files[12] = Pattern(624, 353, [](int x, int y) {
    return static_cast<uint8_t>(BackgroundPixel(x + 8, y + 68) - 224);
  });
  c.files[13] = Pattern(624, 353, [](int, int) { return kSecondBackground; });
  c.files[20] = Bytes8("B013.DAT 0\r\n");
  return c;
}

}  // namespace

// The patterns keep to separate colour ranges, so a misplaced piece shows in its pixels: 20 to 26
// here, 40, 50 or 60 plus 0 to 3 for the bar's looks, 100 to 189 for the sheet and 224 to 239 for
// the background.
uint8_t FramePixel(int x, int y) { return static_cast<uint8_t>(20 + (x + y) % 7); }
uint8_t BarPixel(int look, int x, int y) {
  return static_cast<uint8_t>((look == 1 ? 40 : look == 2 ? 50 : 60) + (x + y) % 4);
}
uint8_t SheetPixel(int x, int y) { return static_cast<uint8_t>(100 + (x + 3 * y) % 90); }
uint8_t BackgroundPixel(int x, int y) { return static_cast<uint8_t>(224 + (x / 16 + y / 16) % 16); }

uint8_t Pixel(int x, int y) { return platform::FrameBuffer()[y * 640 + x]; }

// Row by row: the pixel i columns right of and j lines below the corner is byte j * width + i,
// which callers index by hand.
std::vector<uint8_t> Area(int x, int y, int width, int height) {
  std::vector<uint8_t> bytes;
  for (int line = y; line < y + height; ++line)
    for (int column = x; column < x + width; ++column) bytes.push_back(Pixel(column, line));
  return bytes;
}

int CountColour(int x, int y, int width, int height, uint8_t colour) {
  int count = 0;
  for (uint8_t pixel : Area(x, y, width, height)) count += pixel == colour;
  return count;
}

// Borrows the global font selection to find the glyph and puts it back before comparing, so that a
// check cannot change how later text is drawn. A glyph is 16 bytes, one per row, with the leftmost
// pixel in the top bit.
bool CellShows(int x, int y, uint8_t code, uint16_t font, uint8_t colour) {
  const uint16_t selector = Drawing().SmallFontSelector;
  SelectSmallFont(font);
  const uint8_t* glyph = SelectedSmallFont() + 16 * code;
  SelectSmallFont(selector);
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 8; ++column) {
      const bool set = (glyph[row] & (0x80 >> column)) != 0;
      if (set != (Pixel(x + column, y + row) == colour)) return false;
    }
  return true;
}

void ExpectText(int x, int y, const std::string& text, uint16_t font, uint8_t colour) {
  for (size_t j = 0; j < text.size(); ++j)
    EXPECT_TRUE(
        CellShows(x + 8 * static_cast<int>(j), y, static_cast<uint8_t>(text[j]), font, colour))
        << "'" << text << "' character " << j + 1 << " at (" << x + 8 * j << ", " << y << ")";
}

void UiTest::SetUp() {
  ContentLoadTest::SetUp();
  // A failed load ends SetUp here, and GoogleTest then skips the test body but still runs
  // TearDown.
  ASSERT_EQ(Load(testing_support::BareIssueBytes(Issue())), std::nullopt);
  InitGraphics(1);
  ResetUiState();
  SetScreenMode(kContentsScreen);
  WritableMouse().MouseActive = false;
  WritableMouse().MouseX = WritableMouse().MouseY = 0;
  WritableMouse().LeftDown = WritableMouse().RightDown = false;
}

IssueContents UiTest::Issue() const { return UiIssue(); }

void UiTest::TearDown() {
  HideCursor();
  WritableMouse().MouseActive = false;
  WritableMouse().LeftDown = WritableMouse().RightDown = false;
  WritableBackgroundPicture() = {};
  WritablePositionBar() = {};
  RestartFreeSlots();
  CancelFadeIn();
  SetExternalMode(false, "");
  SetDrawPage(0);
  ResetDrawingState();
  ContentLoadTest::TearDown();
}

void UiTest::ShowContentsScreen() {
  BuildScreens();
  DrawBackgroundPicture(13, {});
  DrawSectionList();
  DrawArticleList();
  // Last, so that the pointer's own pixels do not get into the areas the tests compare.
  HideCursor();
}

void UiTest::ShowArticlePage(int section, int page) {
  RestoreListBackground();
  WritableUi().CurrentSection = static_cast<int16_t>(section);
  WritableUi().ListPage = static_cast<int16_t>(page);
  DrawHeadLine();
  DrawArticleList();
}

void PanelTest::SetUp() {
  UiTest::SetUp();
  StartPanelInput();
}

void PanelTest::StartPanelInput() {
  ShowContentsScreen();
  EnableAllButtons();
  InstallKeyboardHandler();
  InitMouse();
  // The tick comes last: input scripts play on it and need the screen, keyboard and mouse to be
  // ready.
  InstallTickHandler();
}

void PanelTest::TearDown() {
  // The script stops first so that it cannot press anything more. The release then goes through
  // PollMouse to reach the mouse state before the handlers are taken away.
  testing_support::StopPlaying();
  platform::host::HostMouseButtons(0);
  PollMouse();
  RemoveTickHandler();
  RemoveKeyboardHandler();
  WritableMouse().PollActive = true;
  ClearPendingCommand();
  UiTest::TearDown();
}

}  // namespace ui_testing

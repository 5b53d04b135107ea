// Page rendering: pages of small fixture articles drawn headless, checked
// pixel by pixel (characters in their colours and fonts, the marks of the
// commands, the four looks of links, pictures at their cells, initial
// letters, the column separator, the search highlight, the page indicator,
// pop-ups, the page turn) and by the two page tables.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "article/article_state_writers.h"
#include "article/page_layout.h"
#include "article/page_render.h"
#include "article/page_tables.h"
#include "article/popup.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "content/content_block.h"
#include "content/extended_store.h"
#include "content/shared_buffers.h"
#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/primitives.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "picture/free_slots.h"
#include "picture/page_turn.h"
#include "picture/picture_display.h"
#include "picture/picture_state_writers.h"
#include "platform/host/host_input.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/article_fixture.h"
#include "tests/lbm_fixture.h"
#include "tests/test_platform.h"
#include "ui/background_picture.h"
#include "ui/position_bar.h"
#include "ui/ui_state_writers.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kBand = 224;  // the background picture under the text
constexpr uint8_t kBorder = 3;  // the side borders
constexpr int kRow1 = 78;       // cell top of row 1
constexpr int kRow(int r) { return 62 + 16 * r; }
constexpr int kHiddenFirstLine = kHiddenPageOffset / 640;

uint8_t* Frame() { return platform::FrameBuffer(); }
uint8_t Pixel(int x, int y) { return Frame()[y * 640 + x]; }

std::string Command(char letter) { return std::string("\x7F") + letter; }
std::string Justify(const char* digits) { return std::string("\x9D") + digits; }
std::string Title(char digit) { return std::string("\x1D") + digit; }

// A picture of one colour (palette entry 0, not black; entry 1 the key).
Bytes SolidPicture(uint16_t width, uint16_t height) {
  Bytes palette(768, 0);
  palette[0] = 40, palette[1] = 80, palette[2] = 120;
  palette[3] = palette[4] = palette[5] = 200;
  return lbm_testing::Encoded(width, height, Bytes(size_t{width} * height, 0), palette);
}

// Interface pictures and backgrounds keep their stored indexes.
Bytes IndexedPicture(uint16_t width, uint16_t height, uint8_t index) {
  return lbm_testing::Encoded(width, height, Bytes(size_t{width} * height, index), Bytes(768, 100));
}

// Whether the cell at (x, y) shows glyph ch of font: set bits in colour,
// clear bits in clear.
::testing::AssertionResult ShowsGlyph(const uint8_t* font, int x, int y, uint8_t ch, uint8_t colour,
                                      uint8_t clear = kBand, int rows = 16) {
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < 8; ++k) {
      bool set = font[16 * ch + r] & (0x80 >> k);
      uint8_t want = set ? colour : clear;
      if (Pixel(x + k, y + r) != want)
        return ::testing::AssertionFailure()
               << "glyph " << int(ch) << " at (" << x << ", " << y << "): pixel (" << x + k << ", "
               << y + r << ") is " << int(Pixel(x + k, y + r)) << ", not " << int(want);
    }
  return ::testing::AssertionSuccess();
}

// Whether the rectangle of the visible page equals what draw() makes of
// the same rectangle filled with colour under (drawn on the HiddenPage).
::testing::AssertionResult LooksAsDrawn(int x, int y, int width, int height,
                                        const std::function<void()>& draw, uint8_t under = kBand) {
  SetDrawPage(5);
  for (int r = 0; r < height; ++r)
    std::memset(Frame() + kHiddenPageOffset + (y + r) * 640 + x, under, width);
  draw();
  SetDrawPage(0);
  for (int r = 0; r < height; ++r)
    for (int k = 0; k < width; ++k) {
      uint8_t want = Frame()[kHiddenPageOffset + (y + r) * 640 + x + k];
      if (Pixel(x + k, y + r) != want)
        return ::testing::AssertionFailure() << "pixel (" << x + k << ", " << y + r << ") is "
                                             << int(Pixel(x + k, y + r)) << ", not " << int(want);
    }
  return ::testing::AssertionSuccess();
}

class PageRenderTest : public article_testing::ArticleTest {
 protected:
  void SetUp() override {
    ArticleTest::SetUp();
    WritableSettings().Turn_The_Page = 0;
  }

  void TearDown() override {
    RemoveTickHandler();
    WritableBackgroundPicture() = {};
    SetSearchText("");
    CancelFadeIn();
    WritablePageTurn().RevealMode = kRevealWipe;
    WritablePageTurn().ParkedTurnSetting = 0;
    RestartFreeSlots();
    WritableSectionBackground() = kContentsBackground;
    WritablePositionBar() = {};
    ClearPageTables();
    SetScreenMode(kContentsScreen);
    SetDrawPage(0);
    ResetDrawingState();
    ArticleTest::TearDown();
  }

  // The small issue with these article texts and labels, pictures for the
  // frame and the page, and a catalogue describing pictures 70 and 101;
  // article 1 loaded, its opening view set, the screen cleared.
  void LoadIssue(const std::vector<std::string>& texts,
                 const std::vector<testing_support::TestLabel>& labels = {}) {
    IssueContents contents = testing_support::SmallIssue();
    for (size_t i = 0; i < texts.size(); ++i)
      contents.texts[i].assign(texts[i].begin(), texts[i].end());
    contents.files.resize(101);
    contents.files[5] = IndexedPicture(8, 353, kBorder);
    contents.files[6] = IndexedPicture(8, 353, kBorder);
    contents.files[12] = IndexedPicture(624, 353, 0);  // drawn as 224
    contents.files[19] = testing_support::LabelDatabase(labels);
    const std::string catalogue = "B070.DAT Egy k\x82p\r\nB101.DAT   \tBet\x81\r\nB013.DAT 3\r\n";
    contents.files[20].assign(catalogue.begin(), catalogue.end());
    contents.files[59] = IndexedPicture(624, 353, 5);  // drawn as 229, no description
    contents.files[69] = SolidPicture(16, 8);
    contents.files[79] = SolidPicture(8, 8);
    contents.files[99] = SolidPicture(24, 24);
    contents.files[100] = SolidPicture(24, 24);
    ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
    ::LoadText(1, true, true);
    InitGraphics(1);
    SetScreenMode(kArticleScreen);
    SetArticleRange(1);
    TakeBackgroundNumber();
  }

  void Render(uint16_t page) {
    WritableViewRange().CurrentPage = page;
    RenderPage(page, 0, 0, PageKind::Main);
  }
};

// ---- Characters and commands ------------------------------------------------

TEST_F(PageRenderTest, CharactersTakeTheirCellsColoursAndFonts) {
  std::string text;
  text += "A" + Command('Y') + "B" + Command('G') + "C" + Command('B') + "D" + Command('R') + "E" +
          Command('W') + "F" + Command('N') + "G\r\n";
  text += Command('F') + "3H" + Command('F') + "9I" + Command('F') + "1J\r\n";
  text += Justify("211001") + "a b c\r\n";  // indent 2, L 1, S 2, one stretched space
  text += "x" + Command('Z') + "y\r\n";     // an unknown command takes no cell
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
  Render(1);

  struct Cell {
    int x, y;
    uint8_t ch, colour;
    const uint8_t* font;
  } cells[] = {
      {16, kRow1, 'A', 135, BaseFont1},   {24, kRow1, 'B', 172, BaseFont1},
      {32, kRow1, 'C', 186, BaseFont1},   {40, kRow1, 'D', 136, BaseFont1},
      {48, kRow1, 'E', 69, BaseFont1},    {56, kRow1, 'F', 71, BaseFont1},
      {64, kRow1, 'G', 135, BaseFont1},   {16, kRow(2), 'H', 135, Font3},
      {24, kRow(2), 'I', 135, Font3},  // F9 keeps Font3
      {32, kRow(2), 'J', 135, BaseFont1}, {32, kRow(3), 'a', 135, BaseFont1},
      {52, kRow(3), 'b', 135, BaseFont1}, {71, kRow(3), 'c', 135, BaseFont1},
      {16, kRow(4), 'x', 135, BaseFont1}, {24, kRow(4), 'y', 135, BaseFont1},
  };
  for (const Cell& c : cells) EXPECT_TRUE(ShowsGlyph(c.font, c.x, c.y, c.ch, c.colour));
  EXPECT_EQ(Drawing().SmallFontSelector, 1);
}

TEST_F(PageRenderTest, TitlesItalicStrikeThroughCrossOutAndDashesAreDrawn) {
  std::string text;
  text += Title('1') + "AB\r\n";                         // row 1: TitleFont1, L = 2
  text += "\r\n";                                        // (the title reaches into row 2)
  text += Command('I') + "K" + Command('i') + "L\r\n";   // row 3
  text += Command('C') + "MN" + Command('c') + "O\r\n";  // row 4
  text += Command('/') + "PQ" + Command('\\') + "\r\n";  // row 5
  text += "\x9E\x9E\r\n";                                // row 6
  text += Title('3') + "R\r\n";                          // row 7: digit 3, a normal line
  text += Title('2') + "C\r\n";                          // row 8: TitleFont2, 24 lines
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
  Render(1);

  auto big = [](uint16_t style, int x, int y, uint8_t ch) {
    SelectLargeFont(style);
    SetDrawColour(135);
    SetTransparent(true);
    DrawBigChar(static_cast<uint16_t>(x), static_cast<uint16_t>(y), ch);
  };
  EXPECT_TRUE(LooksAsDrawn(16, kRow1, 40, 20, [&] {
    big(1, 16, kRow1, 'A');
    big(1, 26, kRow1, 'B');
  }));
  EXPECT_TRUE(LooksAsDrawn(16, kRow(8), 16, 24, [&] { big(2, 16, kRow(8), 'C'); }));
  EXPECT_TRUE(LooksAsDrawn(16, kRow(3), 24, 16, [] {
    SetDrawColour(135);
    DrawItalicText(16, kRow(3), "K");
    DrawChar(24, kRow(3), 'L');
  }));

  // Strike-through: two lines across M and N, none across O.
  for (int x = 16; x < 32; ++x) {
    EXPECT_EQ(Pixel(x, kRow(4) + 7), 135) << x;
    EXPECT_EQ(Pixel(x, kRow(4) + 8), 135) << x;
  }
  EXPECT_TRUE(
      ShowsGlyph(BaseFont1, 32, kRow(4), 'O', 135, kBand, 15));  // row 5's cross starts one higher

  // Cross-out: the two diagonals from the start of P to the end of Q.
  int top = kRow(5);
  for (auto [x, y] :
       {std::pair{16, top - 1}, {32, top + 15}, {16, top + 15}, {32, top - 1}, {24, top + 7}})
    EXPECT_EQ(Pixel(x, y), 135) << x << ", " << y;

  // Dashes widened by a pixel on each side join into one rule.
  for (int x = 15; x <= 32; ++x) EXPECT_EQ(Pixel(x, kRow(6) + 7), 135) << x;
  EXPECT_EQ(Pixel(14, kRow(6) + 7), kBand);
  EXPECT_EQ(Pixel(33, kRow(6) + 7), kBand);

  EXPECT_TRUE(ShowsGlyph(BaseFont1, 16, kRow(7), 'R', 135));
}

// ---- Links --------------------------------------------------------------------

TEST_F(PageRenderTest, LinksShowTheirFourLooksAndFillTheLinkTable) {
  std::string text;
  text += "{{AAA\\cel1}} {.AAAAA\\cel2}} {_AAA\\~cel3}} {#AAA\\!Szia}}\r\n";  // row 1
  text += "{.BB\r\n";                                                         // rows 2 and 3
  text += "CC\\cel5}}\r\n";
  text += "{#D\\cel6\x19}} {#E\\\x18}}\r\n";                            // row 4: a chain
  text += "{#F\\12345678901234567}} {#  G\\!123456789012345678}}\r\n";  // row 5
  text += Justify("010801") + "x {#A A\\cel7}}\r\n";                    // row 6: L 1
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
  Render(1);

  struct Entry {
    int left, top, width;
    bool button;
    int role;
    std::string target;
  } expected[] = {
      {15, kRow1, 24, true, 0, "cel1"},
      {47, kRow1, 40, false, 0, "cel2"},
      {95, kRow1 + 8, 24, false, 0, "cel3"},
      {127, kRow1, 24, false, 0, "!Szia"},
      {15, kRow(2), 16, false, 1, "cel5"},
      {15, kRow(3), 16, false, 2, "cel5"},
      {15, kRow(4), 8, false, 1, "cel6"},
      {31, kRow(4), 8, false, 2, "cel6"},
      {15, kRow(5), 8, false, 0, "1234567890123456"},
      {47, kRow(5), 8, false, 0, "!12345678901234567"},
      // "x" at 16 (+1), the space at 25 (+1 stretched): the caption starts at 34
      // and its spacing is 1 after each letter, none after the space.
      {33, kRow(6), 8 * 3 + 2, false, 0, "cel7"},
  };
  ASSERT_EQ(PageLinks().count, int(std::size(expected)));
  for (int i = 0; i < PageLinks().count; ++i) {
    const PageLink& got = PageLinks().entries[i];
    const Entry& want = expected[i];
    EXPECT_EQ(got.left, want.left) << i;
    EXPECT_EQ(got.top, want.top) << i;
    EXPECT_EQ(got.width, want.width) << i;
    EXPECT_EQ(got.button, want.button) << i;
    EXPECT_EQ(got.role, want.role) << i;
    EXPECT_EQ(got.target, want.target) << i;
  }

  // The button: caption in 127, every other pixel shaded by its row.
  const uint8_t shade[16] = {142, 141, 141, 140, 140, 139, 139, 138,
                             138, 139, 139, 140, 140, 141, 141, 142};
  for (int x = 16; x < 40; ++x)
    for (int r = 0; r < 16; ++r) {
      bool set = BaseFont1[16 * 'A' + r] & (0x80 >> ((x - 16) % 8));
      ASSERT_EQ(Pixel(x, kRow1 + r), set ? 127 : shade[r]) << x << ", " << r;
    }
  // Dotted: 5-pixel dashes every 8 pixels under the caption (48 ... 87).
  int underline = kRow1 + 14;
  for (int x = 48; x < 88; ++x) {
    bool dash = x >= 50 && (x - 50) % 8 < 5;
    EXPECT_EQ(Pixel(x, underline), dash ? 135 : kBand) << x;
  }
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 48, kRow1, 'A', 135, kBand, 14));
  // Underlined: one solid line under the caption (96 ... 119); plain: none.
  for (int x = 96; x < 120; ++x) EXPECT_EQ(Pixel(x, underline), 135) << x;
  EXPECT_EQ(Pixel(95, underline), kBand);
  EXPECT_EQ(Pixel(120, underline), kBand);
  for (int x = 128; x < 152; ++x) EXPECT_EQ(Pixel(x, underline), kBand) << x;
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 128, kRow1, 'A', 135));
}

TEST_F(PageRenderTest, PiecesBeyondFiftyOverwriteTheLastEntry) {
  for (int pieces : {50, 52}) {
    std::string text;
    for (int i = 1; i <= pieces; ++i) {
      text += "{#x\\t" + std::to_string(i) + "}}";
      if (i % 13 == 0) text += "\r\n";
    }
    text += "\r\n";
    ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
    Render(1);
    ASSERT_EQ(PageLinks().count, 50) << pieces;
    EXPECT_EQ(PageLinks().entries[48].target, "t49") << pieces;
    EXPECT_EQ(PageLinks().entries[49].target, "t" + std::to_string(pieces)) << pieces;
    TearDown();
    SetUp();
  }
}

// ---- Pictures -------------------------------------------------------------------

bool IsFreeSlot(uint8_t colour) {
  for (int i = 1; i <= kFreeSlotCount; ++i)
    if (FreeSlots[i] == colour) return true;
  return false;
}

TEST_F(PageRenderTest, PicturesStandAtTheirCellsAndDescribedOnesAreListed) {
  std::string text;
  text += "AB" + Command('P') + "070\r\n";  // row 1: described, at the third cell
  text += Command('P') + "080XYZ\r\n";      // row 2: no cell taken
  text += Command('\xDB') + "B" + "\r\n";   // row 3: initial B, one row down
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
  Render(1);

  uint8_t colour70 = Pixel(32, kRow1);
  EXPECT_TRUE(IsFreeSlot(colour70)) << int(colour70);
  for (int y = kRow1; y < kRow1 + 8; ++y)
    for (int x = 32; x < 48; ++x) ASSERT_EQ(Pixel(x, y), colour70) << x << ", " << y;
  EXPECT_EQ(Pixel(48, kRow1), kBand);
  EXPECT_EQ(Pixel(32, kRow1 + 8), kBand);

  // Picture 80 at the first cell, X drawn over it, and the text after it is
  // read from the TextWindow as it was before the picture was decoded.
  EXPECT_TRUE(IsFreeSlot(Pixel(16, kRow(2))));
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 24, kRow(2), 'Y', 135));
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 32, kRow(2), 'Z', 135));

  // The initial: at the column's first cell, one row below its line.
  uint8_t initialColour = Pixel(16, kRow(4));
  EXPECT_TRUE(IsFreeSlot(initialColour));
  for (int y = kRow(4); y < kRow(4) + 24; ++y)
    for (int x = 16; x < 40; ++x) ASSERT_EQ(Pixel(x, y), initialColour) << x << ", " << y;
  EXPECT_EQ(Pixel(40, kRow(4)), kBand);
  EXPECT_EQ(Pixel(16, kRow(4) - 1), kBand);

  ASSERT_EQ(PagePictures().count, 2);
  const PagePicture& p70 = PagePictures().entries[0];
  EXPECT_EQ(std::tuple(p70.picture, p70.left, p70.top, p70.width, p70.height),
            std::tuple(uint16_t{70}, int16_t{32}, int16_t{kRow1}, uint16_t{16}, uint16_t{8}));
  const PagePicture& initial = PagePictures().entries[1];
  EXPECT_EQ(std::tuple(initial.picture, initial.left, initial.top, initial.width, initial.height),
            std::tuple(uint16_t{101}, int16_t{16}, int16_t{kRow(4)}, uint16_t{24}, uint16_t{24}));
}

TEST_F(PageRenderTest, MoreThanTwentyDescribedPicturesKeepTheFirstTwenty) {
  std::string text;
  for (int i = 0; i < 22; ++i) text += Command('P') + "070\r\n";
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
  Render(1);
  ASSERT_EQ(PagePictures().count, 20);
  EXPECT_EQ(PagePictures().entries[19].top, kRow(20));
  EXPECT_TRUE(IsFreeSlot(Pixel(16, kRow(21))));  // the 21st is still drawn
}

// ---- Two columns ----------------------------------------------------------------

// A two-column text of n lines: line 1 ends with the ColumnMark, the line
// at `longRow` of the left column runs over x = 320.
std::string TwoColumnText(int lines, int longRow = 0) {
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    text += i == longRow ? std::string(40, 'W') : std::to_string(i);
    if (i == 1) text += "\x13";
    text += "\r\n";
  }
  return text;
}

TEST_F(PageRenderTest, TheColumnSeparatorKeepsClearOfLongLeftLines) {
  struct Case {
    const char* name;
    int lines, longRow, page;
    int from;  // first line of the rule; 0: none
  } cases[] = {
      {"no long line", 43, 0, 1, 80},
      {"row 5 reaches over", 43, 5, 1, 16 * 7 + 80},
      {"the last page", 43, 0, 3, 0},
      {"row 19 leaves no room", 43, 19, 1, 0},
      {"the right column shows the last page", 40, 0, 1, 80},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(LoadIssue({TwoColumnText(c.lines, c.longRow)}));
    Render(static_cast<uint16_t>(c.page));
    ASSERT_EQ(View().ColumnMode, Columns::Two) << c.name;
    for (int y = 68; y < 480; ++y) {
      bool rule = c.from != 0 && y >= c.from && y < 414;
      if (c.longRow != 0 && y >= kRow(c.longRow) && y < kRow(c.longRow) + 16) continue;
      ASSERT_EQ(Pixel(320, y) == 8, rule) << c.name << ", y " << y;
    }
    for (int y = 480; y < 1024; ++y) ASSERT_NE(Frame()[y * 640 + 320], 8) << c.name << ", " << y;
    TearDown();
    SetUp();
  }
}

TEST_F(PageRenderTest, RightColumnStartsAtCell40AndItsInitialAtX328) {
  std::string text = TwoColumnText(21);
  text += Command('\xDB') + "A" + "Q\r\n";  // line 22: right column, row 1
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
  Render(1);
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 328, kRow1, 'Q', 135));
  for (int y = kRow(2); y < kRow(2) + 24; ++y) {
    EXPECT_TRUE(IsFreeSlot(Pixel(328, y))) << y;
    EXPECT_TRUE(IsFreeSlot(Pixel(351, y))) << y;
  }
  EXPECT_EQ(Pixel(327, kRow(2)), kBand);
  EXPECT_EQ(Pixel(352, kRow(2)), kBand);
  EXPECT_EQ(Pixel(328, kRow(2) + 24), kBand);
  EXPECT_EQ(PagePictures().count, 0);  // picture 100 has no description
}

// ---- Search highlight -----------------------------------------------------------

// Whether the cell shows ch in black on the match colour 71.
::testing::AssertionResult Marked(int x, int y, uint8_t ch) {
  return ShowsGlyph(BaseFont1, x, y, ch, 0, 71);
}

TEST_F(PageRenderTest, TheFirstMatchOfEachLineIsHighlighted) {
  std::string text;
  text += "alma es alma\r\n";                              // row 1: only the first
  text += Justify("000800") + "Alma\r\n";                  // row 2: after a prefix
  text += Command('Y') + "xALMA" + Command('N') + "\r\n";  // row 3: after a command
  text += "{#alma\\cel}} alma\r\n";                        // row 4: in a caption
  text += "{{alma\\cel}} nincs\r\n";                       // row 5: never on a button
  text += Command('I') + "alma" + Command('i') + "\r\n";  // row 6: italic, on its cell's background
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}));
  SetSearchText("ALMA");
  Render(1);

  const char* alma = "alma";
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Marked(16 + 8 * i, kRow1, alma[i]));
    EXPECT_TRUE(ShowsGlyph(BaseFont1, 80 + 8 * i, kRow1, alma[i], 135));
    EXPECT_TRUE(Marked(16 + 8 * i, kRow(2), "Alma"[i]));
    EXPECT_TRUE(Marked(24 + 8 * i, kRow(3), "ALMA"[i]));
    EXPECT_TRUE(Marked(16 + 8 * i, kRow(4), alma[i]));
    EXPECT_TRUE(ShowsGlyph(BaseFont1, 56 + 8 * i, kRow(4), alma[i], 135));
  }
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 16, kRow(3), 'x', 172));
  for (int x = 16; x < 48; ++x)
    for (int y = kRow(5); y < kRow(5) + 16; ++y) ASSERT_NE(Pixel(x, y), 71) << x << ", " << y;
  EXPECT_TRUE(LooksAsDrawn(16, kRow(6), 40, 16, [] {
    SetBackColour(71);
    SetDrawColour(71);
    FillRect(16, kRow(6), 47, kRow(6) + 15);
    SetDrawColour(0);
    DrawItalicText(16, kRow(6), "alma");
  }));
}

// ---- Indicator, position bar, background -----------------------------------------

TEST_F(PageRenderTest, TheIndicatorAndThePositionBarShowThePage) {
  struct Case {
    bool twoColumns;
    uint16_t page;
    const char* shown;
  } cases[] = {{false, 2, "02/03"}, {false, 3, "03/03"}, {true, 1, "02/03"}, {true, 3, "03/03"}};
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(
        LoadIssue({c.twoColumns ? TwoColumnText(43) : article_testing::NumberedLines(43)}));
    Render(c.page);
    EXPECT_EQ(Drawing().DrawColor, 135);
    auto indicator = [&] {
      SetDrawColour(186);
      DrawText(480, 51, c.shown);
    };
    EXPECT_TRUE(LooksAsDrawn(480, 51, 40, 16, indicator, 0)) << c.shown;
    ThumbEnds ends = PositionBarEnds(c.page, 3, View().ColumnMode);
    EXPECT_EQ(PositionBarThumb().targetLeft, ends.left) << c.shown;
    EXPECT_EQ(PositionBarThumb().targetRight, ends.right) << c.shown;
    TearDown();
    SetUp();
  }
}

TEST_F(PageRenderTest, TheBackgroundIsDrawnOnceAndItsBandRestoredForLaterPages) {
  ASSERT_NO_FATAL_FAILURE(LoadIssue({article_testing::NumberedLines(30)}));
  Render(1);
  EXPECT_EQ(LastBackgroundPicture(), 13);
  EXPECT_EQ(BackgroundPalette().PictureLevel, 3);  // "B013.DAT 3"
  EXPECT_EQ(Pixel(8, 68), kBand);
  EXPECT_EQ(Pixel(631, 420), kBand);
  EXPECT_EQ(Pixel(0, 68), kBorder);
  EXPECT_EQ(Pixel(639, 420), kBorder);
  EXPECT_FALSE(FadeInPending());
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 16, kRow1, 'l', 135));

  Render(2);  // the clean band takes page 1's text away
  for (int y = kRow1; y < kRow1 + 16 * 21; ++y)
    for (int x = 16; x < 120; ++x) {
      if (y > kRow(9) + 15) {
        ASSERT_EQ(Pixel(x, y), kBand) << "page 1 left over at " << x << ", " << y;
      }
    }
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 56, kRow1, '2', 135));  // "line 22"
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 64, kRow1, '2', 135));

  // A caller that has just drawn the background: kept, for that page only.
  std::memset(Frame() + 300 * 640, 9, 640);
  WritableViewRange().CurrentPage = 1;
  RenderPage(1, 0, 0, PageKind::MainBackgroundDrawn);
  EXPECT_EQ(Pixel(600, 300), 9);
  Render(1);
  EXPECT_EQ(Pixel(600, 300), kBand);
}

TEST_F(PageRenderTest, ANewBackgroundReplacesTheOldOnlyWhenItMay) {
  ASSERT_NO_FATAL_FAILURE(LoadIssue({"x\r\n"}));
  std::span<uint8_t> work = WorkBuffer();
  for (size_t i = 0; i < 64000; ++i) work[i] = static_cast<uint8_t>(i * 7);
  auto workKept = [&] {
    for (size_t i = 0; i < 64000; ++i)
      if (work[i] != static_cast<uint8_t>(i * 7)) return false;
    return true;
  };
  // The head line, asked for, comes with the background: the article's title.
  auto headLineDrawn = [] {
    int title = 0;
    for (int y = 51; y < 67; ++y)
      for (int x = 140; x < 460; ++x) title += Pixel(x, y) == 186;
    return title;
  };
  DrawBackgroundPicture(13, {.headLineFirst = true});
  EXPECT_EQ(Pixel(8, 68), kBand);
  EXPECT_EQ(BackgroundPalette().PictureLevel, 3);
  EXPECT_GT(headLineDrawn(), 0);
  EXPECT_TRUE(workKept());
  Bytes upperList(61000);
  uint16_t result = 0;
  FetchFromBlock(5, upperList.data(), 61000, 0, result);
  EXPECT_EQ(BitmapWidth(upperList), 8 * 30 + 46);  // x 345 ... 630
  EXPECT_EQ(BitmapHeight(upperList), 165);

  std::memset(Frame() + 200 * 640, 9, 640);  // text over the band
  std::memset(Frame() + 430 * 640, 9, 640);  // and below it
  DrawBackgroundPicture(13, {});             // the same picture: the clean band back
  EXPECT_EQ(Pixel(100, 200), kBand);
  EXPECT_EQ(Pixel(100, 430), 9);

  DrawBackgroundPicture(60, {});
  EXPECT_EQ(Pixel(100, 200), 229);
  EXPECT_EQ(BackgroundPalette().PictureLevel, 2);  // no description
  EXPECT_TRUE(workKept());

  WritableSettings().Background_Change = false;
  std::memset(Frame() + 200 * 640, 9, 640);
  DrawBackgroundPicture(13, {});  // the first background stays
  EXPECT_EQ(Pixel(100, 200), 229);
  EXPECT_EQ(LastBackgroundPicture(), 60);
}

TEST_F(PageRenderTest, WithThePageTurnThePageIsComposedHiddenAndWipedIn) {
  WritableSettings().Turn_The_Page = 1;
  ASSERT_NO_FATAL_FAILURE(LoadIssue({article_testing::NumberedLines(30)}));
  InstallTickHandler();  // the wipe is paced by the tick
  Render(1);             // a new background: fades in, drawn on the visible page
  EXPECT_FALSE(FadeInPending());
  EXPECT_EQ(CurrentSettings().Turn_The_Page, 1);
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 16, kRow1, 'l', 135));

  Render(2);
  EXPECT_EQ(Drawing().DrawPage, 0);
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 56, kRow1, '2', 135));
  EXPECT_EQ(Pixel(16, kRow(10) + 5), kBand);  // page 2 has 9 lines
  for (int y = 68; y <= 420; ++y)
    ASSERT_EQ(std::memcmp(Frame() + y * 640, Frame() + (kHiddenFirstLine + y) * 640, 640), 0)
        << "line " << y;
}

// ---- Pop-ups ----------------------------------------------------------------------

TEST_F(PageRenderTest, APopupIsDimmedFramedAndDrawnInItsBox) {
  std::string text = "F\x93oldal {#link\\cel}}\r\n#nev\r\nXY\r\n";
  ASSERT_NO_FATAL_FAILURE(LoadIssue({text}, {{"nev", 1, 2}}));
  Render(1);
  ASSERT_EQ(PageLinks().count, 1);
  std::vector<uint8_t> counter(Frame() + 51 * 640, Frame() + 67 * 640);
  const PositionBarState bar = PositionBarThumb();

  SetLabelRange(1, 1);
  ShowPopup();
  // The box of "XY": left 304, width 32, top 237, height 16.
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 312, 239, 'X', 135, 240));  // 224 dimmed to its shadow
  EXPECT_TRUE(ShowsGlyph(BaseFont1, 320, 239, 'Y', 135, 240));
  EXPECT_EQ(Pixel(300, 229), 131);
  EXPECT_EQ(Pixel(340, 265), 131);
  EXPECT_EQ(Pixel(299, 240), kBand);
  EXPECT_EQ(Pixel(301, 240), 240);
  EXPECT_EQ(PageLinks().count, 0);
  EXPECT_EQ(std::memcmp(counter.data(), Frame() + 51 * 640, counter.size()), 0);
  EXPECT_EQ(PositionBarThumb().targetLeft, bar.targetLeft);
  EXPECT_EQ(PositionBarThumb().targetRight, bar.targetRight);
}

// A pop-up changes no pixel outside its box and the text band, whatever
// its section: 21 rows with a title or an L command on the last one
// (which ask for more height than the band has), or a section set in two
// columns, whose lines after the 21st would go to a right column beside
// the box. Its rows keep their places.
TEST_F(PageRenderTest, APopupStaysInsideItsBoxAndTheTextBand) {
  auto section = [](int lines, const std::string& last, bool twoColumns) {
    std::string text = "top\r\n#nev\r\n";
    for (int i = 1; i < lines; ++i)
      text += "a" + std::to_string(i) + (i == 1 && twoColumns ? "\x13" : "") + "\r\n";
    return text + last + "\r\n";
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a title on the 21st row", section(21, Title('1') + "b", false)},
      {"L on the 21st row", section(21, Command('L') + "b", false)},
      {"two columns", section(30, "b", true)},
  };
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(LoadIssue({c.text}, {{"nev", 1, 2}}));
    Render(1);
    const std::vector<uint8_t> before(Frame(), Frame() + 640 * 480);

    SetLabelRange(1, 1);
    ShowPopup();
    const PopupBox box = MeasurePopup();
    EXPECT_TRUE(ShowsGlyph(BaseFont1, box.left + 8, box.top + 2, 'a', 135, 240)) << c.what;
    EXPECT_TRUE(ShowsGlyph(BaseFont1, box.left + 8, box.top + 2 + 16 * 19, 'a', 135, 240))
        << c.what << ": row 20";
    int outside = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inBox = x >= box.left - 4 && x <= box.left + box.width + 4 && y >= box.top - 8 &&
                           y <= box.top + box.height + 12;
        const bool inBand = y >= 68 && y <= 420;
        if (Pixel(x, y) != before[y * 640 + x] && !(inBox && inBand) && ++outside <= 3)
          ADD_FAILURE() << c.what << ": pixel (" << x << ", " << y << ") changed";
      }
    EXPECT_EQ(outside, 0) << c.what;
    TearDown();
    SetUp();
  }
}

// ---- Link errors --------------------------------------------------------------------

// The fatal messages of the link markup: the box is looked for on the
// visible page while it waits, then a key is pressed and released.
class PageRenderErrorTest : public PageRenderTest {
 protected:
  static inline uint16_t boxLeft = 0;
  static inline int seenAtTick = 0;
  static inline int ticks = 0;
  static inline PaletteColour shownText;

  static void WatchForTheBox() {
    ++ticks;
    if (seenAtTick == 0 && Pixel(boxLeft, 234) == 131) {
      seenAtTick = ticks;
      shownText = GetPaletteEntry(135);
    }
    int pressAt = seenAtTick != 0 ? seenAtTick + 1 : 2000;
    if (ticks == pressAt) platform::host::HostKey(0x39, false, true);
    if (ticks == pressAt + 2) platform::host::HostKey(0x39, false, false);
  }

  void TearDown() override {
    SetTickWork(nullptr);
    RemoveKeyboardHandler();
    PageRenderTest::TearDown();
  }
};

TEST_F(PageRenderErrorTest, AnOpenLinkEndsTheRunWithItsMessageOnTheVisiblePage) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"{.nyitott\r\n",
       "V\x82get \x82rt az oldal, a Hyper Text meg m\x82g mindig nincs bez\xA0rva"},
      {"{.egy\r\nketto\r\nharom\r\nnegy\\x}}\r\n",
       "Bez\xA0ratlan, vagy t\x94"
       "bb, mint 3 soros Hyper Text!"},
  };
  for (const Case& c : cases) {
    WritableSettings().Turn_The_Page = 1;
    ASSERT_NO_FATAL_FAILURE(LoadIssue({c.text}));
    InstallKeyboardHandler();
    boxLeft = static_cast<uint16_t>(312 - 4 * c.message.size());
    seenAtTick = ticks = 0;
    ResetTickCount();
    InstallTickHandler();
    SetTickWork(WatchForTheBox);
    std::optional<int> exit = testing_support::RunUntilExit([this] { Render(1); });
    SetTickWork(nullptr);
    EXPECT_EQ(exit, 0);
    ASSERT_NE(seenAtTick, 0) << "no box on the visible page";
    // The page was fading in: the whole palette is loaded for the message.
    EXPECT_EQ(shownText.red, BasePalette()[3 * 135]);
    EXPECT_EQ(shownText.green, BasePalette()[3 * 135 + 1]);
    TearDown();
    SetUp();
  }
}

}  // namespace

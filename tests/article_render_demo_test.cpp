// Pages of the demo issue drawn in-process, as the reader shows them inside
// the screen's frame: a justified one-column article with its title,
// initial letter and links, a two-column article with a picture, the
// article that shows every font, colour and mark, and a pop-up over it.
// Each page must draw without a fault and show what its markup asks for.
//
// With TAVIRON_RENDER_SHOTS set to a directory, every page is also written
// there as a PNG to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "article/article_state_writers.h"
#include "article/line_table.h"
#include "article/page_render.h"
#include "article/page_tables.h"
#include "article/popup.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "content/content_block.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "input/keyboard_handler.h"
#include "input/timer_ticks.h"
#include "picture/free_slots.h"
#include "picture/page_turn.h"
#include "picture/picture_display.h"
#include "picture/picture_state_writers.h"
#include "platform/host/host_input.h"
#include "platform/host/png_writer.h"
#include "platform/host/screen_image.h"
#include "platform/video.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/content_fixture.h"
#include "tests/test_platform.h"
#include "ui/background_picture.h"
#include "ui/head_line_images.h"
#include "ui/ui_state_writers.h"

namespace {

// A message box left waiting by a fault is answered, so that the fault
// ends the run instead of hanging the test.
int ticks = 0;
void PressSpaceNowAndThen() {
  ++ticks;
  if (ticks % 50 == 0) platform::host::HostKey(0x39, false, true);
  if (ticks % 50 == 2) platform::host::HostKey(0x39, false, false);
}

class DemoRenderTest : public content_testing::ContentLoadTest {
 protected:
  void SetUp() override {
#ifndef TAVIRON_DEMO_ISSUE
    GTEST_SKIP() << "the demo issue is not built";
#else
    std::error_code error;
    if (!std::filesystem::is_regular_file(TAVIRON_DEMO_ISSUE, error))
      GTEST_SKIP() << "the demo issue is not built";
    ContentLoadTest::SetUp();
    started = true;
    std::string bytes = testing_support::ReadFile(TAVIRON_DEMO_ISSUE);
    ASSERT_EQ(Load(std::vector<uint8_t>(bytes.begin(), bytes.end())), std::nullopt);
    ReserveLineTables(false);
    WritableSettings().Turn_The_Page = 0;
    InitGraphics(1);
    SetScreenMode(kArticleScreen);
    InstallKeyboardHandler();
    InstallTickHandler();
    SetTickWork(PressSpaceNowAndThen);
    // The frame around the article: top with the head line, the borders,
    // the bottom bar.
    ShowPicture(0, 0, 1, kInterfacePicture);
    GetImage(kCounterBackgroundLeft, 51, 520, 67, HeadLineImage(kCounterBackground));
    ShowPicture(0, 68, 6, kInterfacePicture);
    ShowPicture(632, 68, 7, kInterfacePicture);
    ShowPicture(0, 422, 2, kInterfacePicture);
#endif
  }

  void TearDown() override {
    if (!started) return;
    SetTickWork(nullptr);
    RemoveTickHandler();
    RemoveKeyboardHandler();
    WritableTextWindow() = {};
    WritableCurrentArticle() = 0;
    WritableLineCount() = 0;
    WritableViewRange() = {};
    WritableSectionBackground() = kContentsBackground;
    WritableBackgroundPicture() = {};
    CancelFadeIn();
    WritablePageTurn().RevealMode = kRevealWipe;
    RestartFreeSlots();
    SetScreenMode(kContentsScreen);
    SetDrawPage(0);
    ResetDrawingState();
    ContentLoadTest::TearDown();
  }

  bool started = false;

  static uint16_t ArticleTitled(const std::string& title) {
    for (uint16_t k = 1; k <= ArticleCount(); ++k)
      if (ArticleTitle(k).find(title) != std::string::npos) return k;
    return 0;
  }

  static uint16_t LabelNamed(const std::string& name) {
    for (uint16_t k = 1; k <= LabelCount(); ++k)
      if (Labels().names[k] == name) return k;
    return 0;
  }

  // Opens the article's opening view and draws `page` as the viewer does.
  void OpenArticle(uint16_t article, uint16_t page) {
    ASSERT_NE(article, 0);
    ::LoadText(article, true, true);
    SetArticleRange(page);
    TakeBackgroundNumber();
    DrawPageOfView(page);
  }

  void DrawPageOfView(uint16_t page) {
    WritableViewRange().CurrentPage = page;
    std::optional<int> exit =
        testing_support::RunUntilExit([page] { RenderPage(page, 0, 0, PageKind::Main); });
    ASSERT_EQ(exit, std::nullopt) << "the page ended the run";
  }

  static void Shoot(const std::string& name) {
    const char* dir = std::getenv("TAVIRON_RENDER_SHOTS");
    if (!dir) return;
    platform::host::ScreenImage image;
    platform::host::RenderScreen(image, false);
    EXPECT_TRUE(platform::host::WritePng(std::string(dir) + "/" + name + ".png", image));
  }

  // The palette indexes drawn in the text area (x 16 ... 615, y 78 ... 413).
  static std::set<uint8_t> TextAreaColours() {
    std::set<uint8_t> colours;
    for (int y = 78; y < 414; ++y)
      for (int x = 16; x < 616; ++x) colours.insert(platform::FrameBuffer()[y * 640 + x]);
    return colours;
  }
};

TEST_F(DemoRenderTest, AOneColumnArticleWithTitleInitialAndLinks) {
  ASSERT_NO_FATAL_FAILURE(OpenArticle(ArticleTitled("K\x94sz\x94nt\x93"), 1));
  EXPECT_EQ(View().ColumnMode, Columns::One);
  // The initial K at the first cell of the line below its command.
  bool initialShown = false;
  for (int y = 94; y < 150 && !initialShown; ++y)
    for (int x = 16; x < 40; ++x)
      for (int i = 1; i <= kFreeSlotCount; ++i)
        if (platform::FrameBuffer()[y * 640 + x] == FreeSlots[i]) initialShown = true;
  EXPECT_TRUE(initialShown);

  std::set<uint8_t> colours;
  std::set<std::pair<bool, uint8_t>> links;  // button, role
  for (uint16_t page = 1; page <= View().PageCount; ++page) {
    if (page > 1) {
      ASSERT_NO_FATAL_FAILURE(DrawPageOfView(page));
    }
    Shoot("koszonto-" + std::to_string(page));
    for (uint8_t colour : TextAreaColours()) colours.insert(colour);
    for (int i = 0; i < PageLinks().count; ++i)
      links.insert({PageLinks().entries[i].button, PageLinks().entries[i].role});
  }
  for (uint8_t colour : {135, 172, 127, 142}) EXPECT_TRUE(colours.count(colour)) << int(colour);
  EXPECT_TRUE(links.count({true, 0}));   // the two buttons
  EXPECT_TRUE(links.count({false, 0}));  // underlined links
  EXPECT_TRUE(links.count({false, 1}));  // the chained pair
  EXPECT_TRUE(links.count({false, 2}));
}

TEST_F(DemoRenderTest, ATwoColumnArticleWithAPicture) {
  ASSERT_NO_FATAL_FAILURE(OpenArticle(ArticleTitled("Pixelfesztiv\xA0l"), 1));
  Shoot("parti-1");
  EXPECT_EQ(View().ColumnMode, Columns::Two);
  bool described72 = false;
  for (int i = 0; i < PagePictures().count; ++i)
    described72 |= PagePictures().entries[i].picture == 72;
  EXPECT_TRUE(described72);
  if (View().PageCount > 1) {
    int rule = 0;
    for (int y = 80; y < 414; ++y) rule += platform::FrameBuffer()[y * 640 + 320] == 8;
    EXPECT_GT(rule, 0) << "no column separator";
  }
}

TEST_F(DemoRenderTest, EveryFontColourAndMarkAndAPopup) {
  uint16_t article = ArticleTitled("Bet\x96k \x82s sz\xA1nek");
  ASSERT_NO_FATAL_FAILURE(OpenArticle(article, 1));
  std::set<uint8_t> colours;
  for (uint16_t page = 1; page <= View().PageCount; ++page) {
    if (page > 1) {
      ASSERT_NO_FATAL_FAILURE(DrawPageOfView(page));
    }
    Shoot("betuk-" + std::to_string(page));
    for (uint8_t colour : TextAreaColours()) colours.insert(colour);
  }
  for (uint8_t colour : {135, 172, 186, 136, 69, 71})
    EXPECT_TRUE(colours.count(colour)) << int(colour);

  // The pop-up of the last page's "!!" link, over that page.
  bool popupLink = false;
  for (int i = 0; i < PageLinks().count; ++i)
    popupLink |= PageLinks().entries[i].target == "!!tipo_ablak";
  ASSERT_TRUE(popupLink);
  uint16_t label = LabelNamed("tipo_ablak");
  ASSERT_NE(label, 0);
  OpenLabel(label);
  std::optional<int> exit = testing_support::RunUntilExit([] { ShowPopup(); });
  ASSERT_EQ(exit, std::nullopt);
  Shoot("betuk-popup");
  EXPECT_TRUE(TextAreaColours().count(131));  // the outline
  EXPECT_EQ(PageLinks().count, 0);
}

TEST_F(DemoRenderTest, LinksOfEveryKindOverTheirPages) {
  // Dotted and underlined links to messages, then the guide's part on
  // links with its plain ones.
  ASSERT_NO_FATAL_FAILURE(OpenArticle(ArticleTitled("Nevess\x81nk"), 1));
  int links = 0;
  for (uint16_t page = 1; page <= View().PageCount; ++page) {
    if (page > 1) {
      ASSERT_NO_FATAL_FAILURE(DrawPageOfView(page));
    }
    Shoot("humor-" + std::to_string(page));
    for (int i = 0; i < PageLinks().count; ++i, ++links)
      EXPECT_EQ(PageLinks().entries[i].target[0], '!') << PageLinks().entries[i].target;
  }
  EXPECT_GT(links, 0);

  uint16_t label = LabelNamed("k_link");
  ASSERT_NE(label, 0);
  OpenLabel(label);
  TakeBackgroundNumber();
  for (uint16_t page = 1; page <= View().PageCount; ++page) {
    ASSERT_NO_FATAL_FAILURE(DrawPageOfView(page));
    Shoot("kalauz-link-" + std::to_string(page));
    EXPECT_GT(PageLinks().count, 0);
  }
}

}  // namespace

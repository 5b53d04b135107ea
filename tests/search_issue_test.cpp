// The issue-wide search over small issues: what the scan of the articles
// counts as a hit (the match rule through the whole path, an article over
// the text window, the end of an article, the empty articles), the results
// section it leaves, its limit and its stop by a key; and the panel's ways
// out, which leave the contents as they were.
#include "search/issue_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/page_render.h"
#include "content/content_block.h"
#include "content/label_table.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/input_state_writers.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "input/timer_ticks.h"
#include "platform/host/host_input.h"
#include "platform/console.h"
#include "platform/video.h"
#include "tests/issue_fixture.h"
#include "tests/lbm_fixture.h"
#include "tests/tick_script.h"
#include "tests/ui_fixture.h"
#include "ui/bottom_bar.h"
#include "ui/ui_state.h"
#include "ui/ui_state_writers.h"

namespace {

using namespace ui_testing;

constexpr uint8_t kPanelColour = 216;
constexpr uint8_t kSpaceScan = 0x39;

std::vector<uint8_t> FlatPanel(uint16_t height) {
  std::vector<uint8_t> pixels(size_t{640} * height, kPanelColour);
  return lbm_testing::Encoded(640, height, pixels, std::vector<uint8_t>(768, 30));
}

class IssueSearchTest : public PanelTest {
 protected:
  void SetUp() override { UiTest::SetUp(); }
  void TearDown() override {
    SetSearchText({});
    PanelTest::TearDown();
  }

  // An issue of one section holding these article texts (and the secret
  // section behind it), with the search panel's picture; its contents
  // screen shown, the keyboard and the tick in place.
  void Open(const std::vector<std::string>& texts) {
    IssueContents c = UiTest::Issue();
    c.header.Articles.clear();
    c.texts.clear();
    for (size_t i = 0; i < texts.size(); ++i)
      c.AddArticle("Cikk " + std::to_string(i + 1), {texts[i].begin(), texts[i].end()});
    c.AddArticle("Titok", {13, 10});
    c.header.Sections = {{"Cikkek", 1}, {"Titkos", static_cast<uint16_t>(texts.size() + 1)}};
    c.files[4] = FlatPanel(72);
    c.files[19] = testing_support::LabelDatabase({});
    // The fixture's own issue gives its tables back first.
    FreeContent();
    FreeLabelTable();
    ASSERT_EQ(Load(testing_support::BareIssueBytes(c)), std::nullopt) << platform::ConsoleText();
    ResetUiState();
    StartPanelInput();
    LastScanCode();  // the keyboard's answer to the handler's start
  }

  int ResultsSection() const { return static_cast<int>(Header().Sections.size()) + 1; }
  // The articles the results section lists.
  std::vector<int> Listed() const {
    std::vector<int> listed;
    for (int p = FirstArticle(ResultsSection()); p < FirstArticle(ResultsSection() + 1); ++p)
      listed.push_back(ArticleAt(p));
    return listed;
  }
};

std::string Filled(size_t length, const std::string& at, size_t position) {
  std::string text(length, '.');
  text.replace(position - 1, at.size(), at);
  return text;
}

TEST_F(IssueSearchTest, TheScanFindsTheArticlesThatHoldTheText) {
  Open({"ALMA.\r\n", "Alma.\r\n", "alMa.\r\n", "barack\r\n",
        // The case tables link \x93 (\xF5) with \xA7 (\xD5) one way only.
        "a f\x93.\r\n", "a F\xA7.\r\n",
        "xx kort", "xx korte",
        "{_szilva\\cel}}\r\n",
        // Articles of 2 or 6 bytes are empty, whatever they hold.
        "\r\n", "eper\r\n", "eper.\r\n",
        // Over the text window: beyond it, and across its first refill.
        Filled(150000, "narancs", 120000), Filled(150000, "citrom", 63998), "citrom."});
  // The secret section's article is empty too.
  const int reviewed = ArticleCount() - 3;
  struct Case {
    const char* what;
    std::string typed;
    std::vector<int> hits;
  } cases[] = {
      {"lower case typed finds every case", "alma", {1, 2, 3}},
      {"a typed \x93 finds both forms", "f\x93", {5, 6}},
      {"a typed \xA7 only itself", "F\xA7", {6}},
      {"a text running past the end is no hit", "korte", {8}},
      {"markup bytes match themselves", "{_szi", {9}},
      {"empty articles are not searched", "eper", {12}},
      {"beyond the first window", "narancs", {13}},
      {"across the window's refill", "citrom", {14, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const IssueSearchResult result = ScanIssue(c.typed);
    EXPECT_EQ(result.hits, c.hits.size());
    EXPECT_EQ(Listed(), c.hits);
    EXPECT_EQ(SectionTitle(ResultsSection()), "Tal\xA0latok:  (" + std::to_string(c.hits.size()) +
                                                  " db/" + std::to_string(reviewed) + " db)");
    EXPECT_EQ(Ui().CurrentSection, ResultsSection());
    EXPECT_EQ(Ui().ListPage, 1);
    EXPECT_EQ(Ui().Focus, ListFocus::ArticleList) << "the idle refresh must not replace them";
    EXPECT_EQ(Ui().lastSearchText, c.typed);
    EXPECT_EQ(ArticleAt(0), ArticleCount());
  }
}

// With A articles ArticleOrder has room for 400 - A hits behind them.
TEST_F(IssueSearchTest, TheScanStopsAtTheHitThatFillsTheLastListPosition) {
  Open(std::vector<std::string>(390, "alma.\r\n"));
  const IssueSearchResult result = ScanIssue("alma");
  EXPECT_EQ(result.hits, 9) << "positions 392 ... 400";
  EXPECT_EQ(SectionTitle(ResultsSection()), "Tal\xA0latok:  (9 db/9 db)");
  EXPECT_EQ(ArticleAt(400), 9);
  EXPECT_EQ(Listed().size(), 9u);
}

// The scan looks at the keyboard once for each article it has loaded: a
// key that comes down while the third loads stops it there.
TEST_F(IssueSearchTest, AKeyStopsTheScanWithTheHitsSoFarAndCountsTheArticleLoaded) {
  Open(std::vector<std::string>(6, "alma.\r\n"));
  for (int article = 1; article <= 2; ++article) platform::host::HostKey(kSpaceScan, false, false);
  platform::host::HostKey(kSpaceScan, false, true);
  testing_support::PlayOnTicks("wait 2\nup Space\n");
  const IssueSearchResult result = ScanIssue("alma");
  EXPECT_EQ(result.hits, 2);
  EXPECT_EQ(SectionTitle(ResultsSection()), "Tal\xA0latok:  (2 db/3 db)");
  EXPECT_EQ(Listed(), (std::vector<int>{1, 2}));
  // Were it still down, the contents screen would take it as its own.
  EXPECT_GE(LastScanCode(), kNoKey) << "the key was let go before the scan returned";
  testing_support::FinishPlaying();
}

// The panel's ways out that find nothing leave the contents as they were.
TEST_F(IssueSearchTest, WithoutAHitTheContentsStayAsTheyWere) {
  struct Case {
    const char* what;
    std::string script;
    bool message;
  } cases[] = {
      {"Enter on an empty field", "key Enter\n", false},
      {"Esc", "type alma\nkey Esc\n", false},
      {"no article holds the text", "type korte\nkey Enter\nwait 3\nkey Space\n", true},
  };
  Open({"alma.\r\n", "barack\r\n"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> before = Area(0, 0, 640, 480);
    testing_support::PlayOnTicks(c.script);
    SearchIssue();
    testing_support::FinishPlaying();
    HideCursor();
    EXPECT_EQ(Ui().CurrentSection, 1);
    EXPECT_TRUE(Ui().lastSearchText.empty());
    EXPECT_EQ(FirstArticle(ResultsSection() + 1), 0) << "no results section";
    EXPECT_EQ(platform::DisplayStartLine(), 0) << "the panel slid out";
    EXPECT_TRUE(Area(0, 0, 640, 480) == before);
    // The panel keeps what it showed below the screen.
    const int messageCells = CountColour(24, 529, 8 * 44, 16, 66);
    if (c.message)
      ExpectText(24, 529, "Nem tal\xA0ltam meg egy cikkben sem a sz\x94veget.", 1, 66);
    else
      EXPECT_EQ(messageCells, 0);
  }
}

TEST_F(IssueSearchTest, AHitShowsTheResultsSectionInTheArticleList) {
  Open({"barack\r\n", "Alma.\r\n", "alma.\r\n"});
  testing_support::PlayOnTicks("type alma\nkey Enter\n");
  SearchIssue();
  testing_support::FinishPlaying();
  HideCursor();
  EXPECT_EQ(Ui().CurrentSection, ResultsSection());
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3}));
  EXPECT_EQ(platform::DisplayStartLine(), 0);
  EXPECT_EQ(Mouse().CursorShape, kNormalCursor);
  // The article list shows the hits' titles.
  ExpectText(600 - 8 * Header().ArticleListWidth + 8, 128, ArticleTitle(2), 1, 199);
  ExpectText(600 - 8 * Header().ArticleListWidth + 8, 146, ArticleTitle(3), 1, 199);
}

}  // namespace

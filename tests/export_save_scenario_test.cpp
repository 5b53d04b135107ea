// Saving as a reader meets it, headless on the demo issue: M in an
// article saves the section read, the contents screen's save mode and its
// M key save whole articles with their pictures, each with its line in
// descript.ion; the page and the list stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/content_layout.h"
#include "tests/export_fixture.h"
#include "tests/test_platform.h"
#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;
using export_testing::CrLfLines;
using testing_support::ReadFile;

constexpr int kArticleRowX = 450;

class SaveScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  }
};

Settings SavingSettings(uint8_t format) {
  Settings settings = main_loop_testing::QuietSettings();
  settings.Article_Save_Format = format;
  settings.Picture_Save = true;
  settings.Description_Save = true;
  return settings;
}

// The bytes lie in the issue file as they are stored there: the pictures
// as they are, an article's text scrambled.
bool StoredInIssue(const DemoReader& reader, std::string bytes, bool scrambled) {
  if (bytes.empty()) return false;
  if (scrambled)
    for (char& c : bytes) c = static_cast<char>(c ^ kScrambleConstant);
  return ReadFile(reader.Directory() + "taviron4").find(bytes) != std::string::npos;
}

// Section 4 (MŰHELY) opened, the pointer parked.
std::string OpenWorkshop() {
  return "wait 40\n" + Keys({"Down", "Down", "Down", "Enter"}) + "wait 20\n";
}

std::string RowPoint(int row) {
  return std::to_string(kArticleRowX) + " " + std::to_string(108 + 18 * row + 9);
}

// The pointer rests on a row of the article list.
std::string RestOnRow(int row) { return "moveto " + RowPoint(row) + "\nwait 3\n"; }

// The pointer rests on the row, then clicks it.
std::string ClickRow(int row) {
  return RestOnRow(row) + "click left " + RowPoint(row) + "\nwait 10\n";
}

// The guide's opening view runs up to its second label (its first is on
// line 1): saved as section 1, a part of the article, with its
// description; twice, by M and by the Mentés button, the page unchanged.
// Its lines are those of the whole article (M on the contents screen) up
// to the box of that label.
TEST_F(SaveScenario, MInAnArticleSavesTheSectionRead) {
  DemoReader reader(SavingSettings(1));
  auto run =
      reader.Run(OpenArticle(2) + Park() + "shot before\nkey m\nwait 5\nshot box\n" +
                 Keys({"LShift"}) + "wait 5\nshot after\n" + Click("left", 45, 446) + "wait 5\n" +
                 Keys({"LShift"}) + "wait 5\n" + Park() + "shot again\n" + Keys({"Esc"}) +
                 "wait 30\n" + Keys({"m"}) + "wait 5\n" + Keys({"LShift"}) + "wait 5\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot before = reader.ShotNamed("before"), box = reader.ShotNamed("box");
  EXPECT_TRUE(ShowsMessage(box, "Az aktu\xA0lis link TXT form\xA0tumba elmentve."));
  EXPECT_TRUE(SameRegion(reader.ShotNamed("after"), before, AboveBottomBar()))
      << "the page as it was";
  EXPECT_TRUE(SameRegion(reader.ShotNamed("again"), before, AboveBottomBar()));

  const std::string dir = reader.Directory();
  const std::vector<std::string> lines = CrLfLines(ReadFile(dir + "taviron1.002"));
  const std::vector<std::string> whole = CrLfLines(ReadFile(dir + "taviron4.002"));
  ASSERT_GT(lines.size(), 12u);
  ASSERT_GT(whole.size(), lines.size());
  EXPECT_EQ(lines[4], "\xBAOlvas\xA2i kalauz" + std::string(26, ' ') + "\xBA");
  EXPECT_EQ(lines[6], "\xBATartom\xA0ny : Linkelt sz\x94vegr\x82sz          \xBA");
  EXPECT_EQ(lines[10], "Olvas\xA2i kalauz");
  const auto firstBox = std::find_if(whole.begin() + 10, whole.end(), [](const std::string& line) {
    return line.starts_with('\xDA');
  });
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()),
            std::vector<std::string>(whole.begin() + 10, firstBox))
      << "the lines up to the next label";
  const std::string description = "taviron1.002 Olvas\xA2i kalauz\r\n";
  EXPECT_EQ(ReadFile(dir + "descript.ion"),
            description + description + "taviron4.002 Olvas\xA2i kalauz\r\n");
}

// Mentés turns the save mode on: a click on a title saves the whole
// article and its two pictures, and the mode stays on for the next click;
// M saves the highlighted title too. The list is the same afterwards.
TEST_F(SaveScenario, TheContentsScreenSavesWholeArticlesWithTheirPictures) {
  DemoReader reader(SavingSettings(1));
  // The pointer on row 3 takes the focus to the list and highlights it.
  auto run = reader.Run(OpenWorkshop() + Click("left", 45, 446) + RestOnRow(3) + Park() +
                        "shot before\n" + ClickRow(3) + "shot box\n" + Keys({"LShift"}) +
                        "wait 5\n" + Park() + "shot after\n" + ClickRow(2) + Keys({"LShift"}) +
                        "wait 5\n" + Click("right", 320, 300) + Keys({"Up", "m"}) + "wait 5\n" +
                        Keys({"LShift"}) + "wait 5\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot before = reader.ShotNamed("before");
  EXPECT_TRUE(
      ShowsMessage(reader.ShotNamed("box"),
                   "A teljes cikk TXT form\xA0tumba+2 db k\x82p LBM form\xA0tumba elmentve."));
  // The highlighted title's bar (from the line above its row) pulses.
  const Shot after = reader.ShotNamed("after");
  const Rect highlighted = main_loop_testing::ArticleRowRegion(3);
  EXPECT_TRUE(SameRegion(after, before, {0, 0, 639, highlighted.y1 - 2}) &&
              SameRegion(after, before, {0, highlighted.y2 + 1, 639, 421}))
      << "the list as it was";

  const std::string dir = reader.Directory();
  const std::vector<std::string> lines = CrLfLines(ReadFile(dir + "taviron4.031"));
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[6], "\xBATartom\xA0ny : Teljes cikk                 \xBA");
  EXPECT_EQ(lines[10], "Hardverteszt: 3D-k\xA0rty\xA0k");
  for (const char* picture : {"031_1.lbm", "031_2.lbm", "030_1.lbm"})
    EXPECT_TRUE(StoredInIssue(reader, ReadFile(dir + picture), false)) << picture;
  EXPECT_NE(ReadFile(dir + "031_1.lbm"), ReadFile(dir + "031_2.lbm"));
  EXPECT_FALSE(ReadFile(dir + "taviron4.029").empty()) << "M on the first title";
  EXPECT_EQ(ReadFile(dir + "descript.ion"),
            "taviron4.031 Hardverteszt: 3D-k\xA0rty\xA0k\r\n"
            "taviron4.030 Assembly-sarok: plazma\r\n"
            "taviron4.029 Pascal-tanfolyam (4. r\x82sz)\r\n");
}

// In the magazine's own format the saved article is its text as stored,
// and the pictures come with it although the list loads it without its
// lines.
TEST_F(SaveScenario, TheOwnFormatSavesTheArticleAsStoredWithItsPictures) {
  DemoReader reader(SavingSettings(2));
  auto run = reader.Run(OpenWorkshop() + Keys({"Right", "Down", "Down", "m"}) +
                        "wait 5\nshot box\n" + Keys({"LShift"}) + "wait 5\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ShowsMessage(reader.ShotNamed("box"),
                           "A teljes cikk TAVIRON form\xA0tumba+2 db k\x82p LBM form\xA0tumba "
                           "elmentve."));
  const std::string dir = reader.Directory();
  const std::string article = ReadFile(dir + "taviron4.031");
  EXPECT_TRUE(StoredInIssue(reader, article, true));
  EXPECT_TRUE(
      article.starts_with("#hardver\r\n\x1D"
                          "2"))
      << "from its label line on";
  for (const char* picture : {"031_1.lbm", "031_2.lbm"})
    EXPECT_TRUE(StoredInIssue(reader, ReadFile(dir + picture), false)) << picture;
}

}  // namespace

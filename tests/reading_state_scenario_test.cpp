// The saved reading state as a reader meets it, headless: F2 or a right
// click on Kilép in an article of the demo issue writes the place and
// quits, and "/LOAD" opens the same page again; a saved page the section
// does not have opens its first page; a full disk keeps the older file,
// and an issue whose name makes no safe file name saves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "kernel/reading_state_file.h"
#include "tests/test_platform.h"
#include "tests/viewer_fixture.h"

namespace {

using namespace viewer_testing;
using main_loop_testing::ButtonRegion;

const std::string kSignature(kReadingStateSignature);
const std::string kClosing = "Viszontlátásra!";

std::string Lines(const std::string& article, const std::string& page, const std::string& label) {
  return kSignature + "\r\n" + article + "\r\n" + page + "\r\n" + label + "\r\n";
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Where the demo's first article opens, and its page 2 with the link to the
// novel, whose opening view links its chapters.
const std::string kOpenWelcome =
    "wait 40\nmoveto 320 300\nwait 2\n" + Keys({"Right", "Enter"}) + "wait 60\n";
const std::string kNextPage = Keys({"PageDown"}) + "wait 40\n";
const std::string kToSecondChapter =
    kNextPage + Click("left", 440, 150) + "wait 60\n" + Click("left", 90, 277) + "wait 60\n";
// The page a resumed run shows once its fade-in is over.
const std::string kResumed = "wait 60\n" + Park() + "shot resumed\n";

class ReadingStateScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FixturesAvailable()) GTEST_SKIP() << "the demo issue and its sources are not built";
  }
};

TEST_F(ReadingStateScenario, SavingQuitsAndLoadOpensTheSamePageAgain) {
  const struct {
    const char* what;
    std::string toPlace, trigger, load;
    std::string savedTail;  // the end of the file: the page and label lines
  } cases[] = {
      {"F2 on page 2 of an opening view", kOpenWelcome + kNextPage, Keys({"F2"}), "/LOAD",
       "\r\n2\r\n\r\n"},
      {"a right click on Kilép at a label reached by links, page 2",
       kOpenWelcome + kToSecondChapter + kNextPage, Click("right", 137, 463), "/load",
       "\r\n2\r\nr_fej2\r\n"},
  };
  for (const auto& c : cases) {
    DemoReader reader;
    auto saved = reader.Run(c.toPlace + Park() + "shot before\n" + c.trigger + "wait 20\n" +
                            "shot box\n" + Keys({"Enter"}) + "wait 40\n");
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_TRUE(ShowsMessage(reader.ShotNamed("box"),
                             "Az \xA0ll\xA0s kimentve. Visszat\x94lt\x82s: \x80taviron4 /load\""))
        << c.what;
    EXPECT_TRUE(Contains(saved.out, kClosing)) << c.what << ": the normal quit follows";
    const std::string file = testing_support::ReadFile(reader.Directory() + "taviron4.sav");
    EXPECT_EQ(file.substr(0, kSignature.size() + 2), kSignature + "\r\n") << c.what;
    EXPECT_TRUE(file.ends_with(c.savedTail)) << c.what << ": " << file;
    const Shot before = reader.ShotNamed("before");

    auto resumed = reader.Run(kResumed + Keys({"PageUp"}) + "shot turning\nwait 40\nshot turned\n" +
                                  Keys({"Esc"}) + "wait 40\n",
                              {c.load});
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    const Shot after = reader.ShotNamed("resumed");
    EXPECT_TRUE(SameRegion(after, before, AboveBottomBar())) << c.what;
    for (int button : {6, 7})
      EXPECT_TRUE(SameRegion(after, before, ButtonRegion(button))) << c.what << ", " << button;
    // The page-turn setting, parked for the fade-in, is back.
    EXPECT_TRUE(MidWipe(reader.ShotNamed("turning"), after, reader.ShotNamed("turned"))) << c.what;
    EXPECT_TRUE(Contains(resumed.out, kClosing)) << c.what << ": the resuming ended";
  }
}

// The contents screen after a resumed article, which the start-up drew
// without its lists: the first section's highlight stands before any input
// (also without Auto_Refresh, whose idle wait draws it). The bar (it
// pulses) is much brighter than the background right of the second
// section's title.
TEST_F(ReadingStateScenario, LeavingTheResumedArticleShowsTheContentsWithItsHighlight) {
  Settings settings = main_loop_testing::QuietSettings();
  settings.Auto_Refresh = false;
  DemoReader reader(settings);
  testing_support::WriteFile(reader.Directory() + "taviron4.sav", Lines("1", "2", ""));
  auto run = reader.Run(kResumed + Keys({"Space"}) + "wait 40\n" + Park() + "shot contents\n",
                        {"/LOAD"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot contents = reader.ShotNamed("contents");
  ASSERT_FALSE(contents.Empty());
  auto green = [&contents](int y) { return contents.At(170, y) >> 8 & 0xFF; };
  EXPECT_GT(green(195), 2 * green(216) + 32) << "the first section's bar";
}

// 84 rows of the opening view (4 pages), then the label "masik" with 50
// rows (3 pages); the second article has the label "mas2".
std::string Rows(const std::string& name, int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "{@pre}" + name + " " + std::to_string(i) + "\n";
  return text;
}

TEST_F(ReadingStateScenario, APlaceTheSectionDoesNotHaveOpensItsFirstPage) {
  const struct {
    std::string saved;
    const char* firstRow;
  } cases[] = {
      {Lines("1", "3", ""), "Sor 43"},
      {Lines("1", "5", ""), "Sor 1"},
      {Lines("1", "0", ""), "Sor 1"},
      {Lines("1", "2", "masik"), "Masik 22"},
      {Lines("1", "4", "masik"), "Masik 1"},
      {Lines("1", "2", "nincs"), "Sor 1"},
      {Lines("1", "2", "mas2"), "Sor 1"},  // a label of another article
  };
  DemoReader reader;
  BuildFixtureIssue(reader, {{"Hosszu", Rows("Sor", 84) + "#masik\n" + Rows("Masik", 50)},
                             {"Masodik", Rows("Elso", 3) + "#mas2\n" + Rows("Mas", 3)}});
  for (const auto& c : cases) {
    testing_support::WriteFile(reader.Directory() + "proba.sav", c.saved);
    auto run = reader.Run(kResumed, {"/LOAD"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ShowsText(reader.ShotNamed("resumed"), CellLeft(1), RowTop(1), c.firstRow))
        << c.saved;
  }
}

// A saved state may name an article that is a picture only (no viewer
// saves one): the picture shows, the contents screen follows, and the run
// ends with the usual closing, the resuming over.
TEST_F(ReadingStateScenario, APictureOnlyArticleResumesAsItsPicture) {
  DemoReader reader;
  BuildFixtureIssue(reader, {{"Kep", "{@xA8}092\n", "lines"}}, {{92, "art/092.lbm", ""}});
  testing_support::WriteFile(reader.Directory() + "proba.sav", Lines("1", "3", ""));
  auto run = reader.Run(
      "wait 40\nshot picture\n" + Keys({"Enter"}) + "wait 40\n" + Park() + "shot contents\n",
      {"/LOAD"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Shot picture = reader.ShotNamed("picture"), contents = reader.ShotNamed("contents");
  EXPECT_GT(picture.Brightness(), 0u);
  EXPECT_FALSE(SameRegion(picture, contents, {0, 0, 639, 479})) << "the contents screen followed";
  EXPECT_TRUE(Contains(run.out, kClosing));
}

// The names in directory, without the shots and the script of a run.
std::set<std::string> Files(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    if (entry.path().extension() != ".png" && entry.path().filename() != "script.txt")
      names.insert(entry.path().filename().string());
  return names;
}

TEST_F(ReadingStateScenario, AFullDiskKeepsTheOlderSavedState) {
  DemoReader reader;
  testing_support::WriteFile(reader.Directory() + "taviron4.sav", "the older state");
  const std::set<std::string> before = Files(reader.Directory());
  auto run =
      reader.Run(kOpenWelcome + Keys({"F2"}) + "wait 20\n", {"--disk-free", "10", "/nologo"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "A hiba kódja: 160")) << run.out;
  EXPECT_EQ(testing_support::ReadFile(reader.Directory() + "taviron4.sav"), "the older state");
  EXPECT_EQ(Files(reader.Directory()), before) << "a half written file was left behind";
}

TEST_F(ReadingStateScenario, AnIssueNameThatMakesNoSafeNameSavesNothing) {
  DemoReader reader;
  const std::string outside = reader.Directory() + "../kint.sav";
  std::filesystem::remove(outside);
  BuildFixtureIssue(reader, {{"Hosszu", Rows("Sor", 30)}}, {}, "../kint");
  auto run = reader.Run(kOpenWelcome + Park() + Keys({"F2"}) + "wait 20\nshot refused\n" +
                        Keys({"Enter"}) + "wait 20\nshot reading\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(
      ShowsMessage(reader.ShotNamed("refused"), "A file neve nem megengedett: \"../kint.sav\""));
  EXPECT_TRUE(ShowsText(reader.ShotNamed("reading"), CellLeft(1), RowTop(1), "Sor 1"))
      << "the reader reads on";
  EXPECT_FALSE(std::filesystem::exists(outside));
  for (const std::string& name : Files(reader.Directory()))
    EXPECT_FALSE(name.ends_with(".sav")) << name;
}

}  // namespace

// "/LOAD" at start-up: the saved state of the small issue read from the
// current directory, a label that is not the saved article's dropped, and
// every file that holds no saved state of this issue refused with its
// message before graphics, as is an IssueName that makes no safe name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/content_header.h"
#include "kernel/reading_state.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/files.h"
#include "settings/run_flags.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"

namespace {

const std::string kSignature(kReadingStateSignature);

std::string Lines(const std::string& article, const std::string& page, const std::string& label) {
  return kSignature + "\r\n" + article + "\r\n" + page + "\r\n" + label + "\r\n";
}

// The small issue's labels: "intro" in article 1, "middle" in 2, "end" in 5.
class LoadReadingStateTest : public content_testing::ContentLoadTest {
 protected:
  void SetUp() override {
    ContentLoadTest::SetUp();
    ASSERT_EQ(platform::CurrentDirectory(startDirectory_), 0);
    root = testing_support::MakeTempDir();
    std::filesystem::create_directories(root + "work");
    ASSERT_EQ(platform::ChangeDirectory(root + "work"), 0);
  }
  void TearDown() override {
    platform::ChangeDirectory(startDirectory_);
    std::filesystem::remove_all(root);
    EndRestoringState();
    ContentLoadTest::TearDown();
  }

  void LoadIssue(const std::string& issueName = "TAVIRON4") {
    IssueContents contents = testing_support::SmallIssue();
    contents.header.IssueName = issueName;
    ASSERT_EQ(Load(testing_support::BareIssueBytes(contents)), std::nullopt);
  }

  std::string root;

 private:
  std::string startDirectory_;
};

TEST_F(LoadReadingStateTest, TakesTheSavedPlaceAndDropsALabelOfAnotherArticle) {
  const struct {
    std::string issueName, fileName, text;
    uint16_t article, page;
    std::string label;
  } cases[] = {
      {"TAVIRON4", "TAVIRON4.sav", Lines("2", "3", "middle"), 2, 3, "middle"},
      {"TAVIRON4", "TAVIRON4.sav", Lines("1", "4", ""), 1, 4, ""},
      // The label is looked for as the viewer looks for a link's target.
      {"TAVIRON4", "TAVIRON4.sav", Lines("1", "4", "middle"), 1, 1, ""},
      {"TAVIRON4", "TAVIRON4.sav", Lines("2", "4", "MIDDLE"), 2, 1, ""},
      {"TAVIRON4", "TAVIRON4.sav", Lines("2", "4", "nowhere"), 2, 1, ""},
      // The name on disk is in UTF-8.
      {"\x8FRV\x8DZ", "ÁRVÍZ.sav", Lines("5", "2", "end"), 5, 2, "end"},
  };
  for (const auto& c : cases) {
    LoadIssue(c.issueName);
    testing_support::WriteFile(c.fileName, c.text);
    const ReadingState state = LoadReadingState();
    EXPECT_TRUE(Flags().restoringState) << c.text;
    EXPECT_EQ(state.article, c.article) << c.text;
    EXPECT_EQ(state.page, c.page) << c.text;
    EXPECT_EQ(state.label, c.label) << c.text;
    EndRestoringState();
    std::filesystem::remove(c.fileName);
  }
}

TEST_F(LoadReadingStateTest, AFileThatHoldsNoSavedStateEndsTheStartWithItsMessage) {
  const std::string unread = "Nem siker\x81lt bet\x94lteni a TAVIRON4.sav file-t!";
  const struct {
    std::string text;  // empty: no file
    std::string message;
  } cases[] = {
      {"", unread},
      {"taviron save game v1.0\r\n1\r\n1\r\n\r\n",
       "A TAVIRON4.sav file-b\xA2l nem lehet \xA0ll\xA0st t\x94lteni!"},
      {kSignature + "\r\n1\r\n1\r\n",
       "A TAVIRON4.sav file hi\xA0nyos, nem lehet bel\x93le \xA0ll\xA0st t\x94lteni!"},
      {Lines("1", "1", std::string(400, 'x')), "A TAVIRON4.sav file-ban t\xA3l hossz\xA3 sor van!"},
      {Lines("6", "1", ""), "A TAVIRON4.sav file-ban hib\xA0s a cikk sz\xA0ma!"},
      {Lines("1", "egy", ""), "A TAVIRON4.sav file-ban hib\xA0s az oldalsz\xA0m!"},
  };
  for (const auto& c : cases) {
    LoadIssue();  // the quit before gave the issue's tables back
    std::filesystem::remove("TAVIRON4.sav");
    if (!c.text.empty()) testing_support::WriteFile("TAVIRON4.sav", c.text);
    const auto ended = testing_support::RunUntilExit([] { LoadReadingState(); });
    ExpectRefusal(ended, c.message);
    EXPECT_EQ(content_testing::RowBytes(content_testing::RowOf(c.message) + 1), "")
        << "an empty line after the message";
    EXPECT_TRUE(Flags().restoringState) << "the quit before graphics";
    EndRestoringState();
  }
  // A directory of that name is no file to read.
  LoadIssue();
  std::filesystem::remove("TAVIRON4.sav");
  std::filesystem::create_directory("TAVIRON4.sav");
  ExpectRefusal(testing_support::RunUntilExit([] { LoadReadingState(); }), unread);
}

TEST_F(LoadReadingStateTest, AnIssueNameThatMakesNoSafeNameIsNotRead) {
  for (const char* name : {"../TAVIRON4", "sub/TAVIRON4", "C:TAVIRON4", ".TAVIRON4"}) {
    LoadIssue(name);
    std::filesystem::create_directories("sub");
    for (const std::string& path :
         {root + "TAVIRON4.sav", root + "work/sub/TAVIRON4.sav", root + "work/.TAVIRON4.sav"})
      testing_support::WriteFile(path, Lines("1", "1", ""));
    const auto ended = testing_support::RunUntilExit([] { LoadReadingState(); });
    ExpectRefusal(ended, "A file neve nem megengedett: \"" + std::string(name) + ".sav\"");
    EndRestoringState();
  }
}

}  // namespace

// LoadText in external mode, in-process: the file named by "/V" becomes
// article 1 with its title, its LineTable and its labels; a converted text
// is read through the window like a file; Linux twins of a code-page file
// give the same current text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/line_table.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "settings/run_flags.h"
#include "tests/article_fixture.h"
#include "tests/test_platform.h"

namespace {

using article_testing::ArticleTest;

// Each test starts with a one-article issue already loaded, so View has to replace article 1 and
// its tables rather than fill empty ones.
class ExternalLoadTest : public ArticleTest {
 protected:
  void SetUp() override {
    ArticleTest::SetUp();
    LoadArticles({"issue text\r\n"});
    dir = testing_support::MakeTempDir();
  }
  // External mode and the label table are undone before the base class tears down, so neither
  // reaches the next test.
  void TearDown() override {
    SetExternalMode(false, "");
    FreeLabelTable();
    ArticleTest::TearDown();
  }

  // Writes the file and loads it as "/V" does.
  void View(const std::string& name, const std::string& bytes) {
    // The path is plain concatenation, so dir has to end with its separator.
    testing_support::WriteFile(dir + name, bytes);
    SetExternalMode(true, dir + name);
    // LoadText fills the label table while it reads, so the table is reserved first.
    ReserveExternalLabelTable();
    LoadText(1, true, true);
  }

  // The current text's displayed lines, each as its bytes.
  static std::vector<std::string> ShownLines() {
    std::vector<std::string> lines;
    // LineCount() is one past the last line: a text of 4000 lines gives 4001.
    for (int n = 1; n < LineCount(); ++n) {
      std::string line;
      // Text positions count from 1 and LineEnd is the last byte before the CR LF, so the loop
      // includes it.
      for (uint32_t p = LineStart(n); p <= LineEnd(n); ++p)
        line += static_cast<char>(ReadTextByte(p));
      lines.push_back(line);
    }
    return lines;
  }

  std::string dir;
};

TEST_F(ExternalLoadTest, TheFileBecomesArticleOneWithItsLabels) {
  View("cikk.txt", "#eleje\r\nelso\r\nmasodik\r\n#a\r\n#b\r\nharmadik\r\n");
  EXPECT_EQ(CurrentArticle(), 1);
  EXPECT_TRUE(ArticleLoaded(1));
  EXPECT_EQ(ArticleTitle(1), ("File Name : " + dir + "cikk.txt").substr(0, 40));
  EXPECT_EQ(ShownLines(), (std::vector<std::string>{"elso", "masodik", "harmadik"}));
  ASSERT_EQ(LabelCount(), 3);
  const LabelTable& table = Labels();
  // Label lines are not displayed and take no number; a label points at the next shown line. Both
  // #a and #b stand before "harmadik", the third shown line, so both give 3.
  const std::vector<std::pair<std::string, uint16_t>> expected = {{"eleje", 1}, {"a", 3}, {"b", 3}};
  for (uint16_t k = 1; k <= 3; ++k) {
    EXPECT_EQ(table.names[k], expected[k - 1].first);
    EXPECT_EQ(table.articles[k], 1);
    EXPECT_EQ(table.lines[k], expected[k - 1].second);
  }
  EXPECT_EQ(table.articles[4], 0) << "the end marker";
  EXPECT_EQ(table.lines[4], 0);
  EXPECT_EQ(FindLabel("b"), 3);
}

TEST_F(ExternalLoadTest, LinuxTwinsGiveTheCurrentTextOfTheCodePageFile) {
  const std::string codePage = "#fej\r\n\x8Frv\xA1zt\x96r\x93\r\n\r\n#lab\r\nv\x82ge\r\n";
  View("dos.txt", codePage);
  const std::vector<std::string> lines = ShownLines();
  // Copied now, because the next View loads another text into the same tables.
  const std::vector<uint16_t> labelLines = {Labels().lines[1], Labels().lines[2]};
  for (const std::string& twin :
       {std::string("#fej\n\x8Frv\xA1zt\x96r\x93\n\n#lab\nv\x82ge\n"),
        std::string("#fej\nÁrvíztűrő\n\n#lab\nvége\n"),
        std::string("\xEF\xBB\xBF#fej\r\nÁrvíztűrő\r\n\r\n#lab\r\nvége")}) {
    View("linux.txt", twin);
    // Every twin must come to the 31 bytes of the code-page file: LF grows to CR LF, two-byte
    // letters shrink to one, the byte order mark goes and the missing last line end is added.
    EXPECT_EQ(CurrentText().Length(), codePage.size()) << twin;
    EXPECT_EQ(ShownLines(), lines) << twin;
    EXPECT_EQ(LabelCount(), 2) << twin;
    EXPECT_EQ(Labels().lines[1], labelLines[0]) << twin;
    EXPECT_EQ(Labels().lines[2], labelLines[1]) << twin;
  }
}

TEST_F(ExternalLoadTest, AConvertedTextRefillsTheWindowFromMemory) {
  std::string source;
  std::string expected;
  for (int n = 1; n <= 4000; ++n) {
    source +=
        "sor " + std::to_string(n) +
        " \xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p\n";
    expected +=
        "sor " + std::to_string(n) + " \xA0rv\xA1zt\x96r\x93 t\x81k\x94rf\xA3r\xA2g\x82p\r\n";
  }
  // With more than two windows of text, the end and the start cannot be in the window together.
  ASSERT_GT(expected.size(), 2 * kTextWindowBytes);
  View("hosszu.txt", source);
  ASSERT_EQ(CurrentText().Length(), expected.size());
  EXPECT_EQ(LineCount(), 4001);
  EXPECT_EQ(ReadTextByte(static_cast<uint32_t>(expected.size())), '\n');
  EXPECT_GT(CurrentText().Base(), 0u) << "a refill";
  // Going backwards in steps of 997 reads positions all over the text, from the last byte down; p
  // becomes 0 once it is 997 or less, which ends the loop.
  for (size_t p = expected.size(); p >= 1; p = p > 997 ? p - 997 : 0)
    ASSERT_EQ(ReadTextByte(static_cast<uint32_t>(p)), static_cast<uint8_t>(expected[p - 1])) << p;
  SaveTextWindow();
  RestoreTextWindow();
  EXPECT_EQ(ReadTextByte(1), 's');
}

TEST_F(ExternalLoadTest, LargeTablesTakeWhatTheNormalOnesRefuse) {
  // The large tables must be in place before the load: 5000 numbered lines and "utolso" make 5001,
  // more than the normal tables take.
  ReserveLineTables(true);
  View("nagy.txt", article_testing::NumberedLines(5000) + "#vege\r\nutolso\r\n");
  EXPECT_EQ(LineCount(), 5002);
  EXPECT_EQ(Labels().lines[1], 5001);
  // Puts the normal tables back for the tests that follow.
  ReserveLineTables(false);
}

}  // namespace

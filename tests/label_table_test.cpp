// The hypertext database: parsing the label list, the LabelTable with its
// end marker, the refusals, and the empty table of external mode.
#include "content/label_table.h"

#include <gtest/gtest.h>

#include "content/content_writer.h"
#include "platform/console.h"
#include "tests/content_fixture.h"
#include "tests/issue_fixture.h"

namespace {

using content_testing::ContentLoadTest;
using testing_support::LabelDatabase;
using testing_support::SmallIssue;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The second argument is the highest article a label may name: with 3, the two labels on article 3
// still pass. The 17-character name loses its last letter, and 65535 must come back without
// turning negative.
TEST(LabelDatabaseTest, ParsesNamesArticlesAndLines) {
  std::vector<LabelEntry> labels;
  std::string error;
  ASSERT_TRUE(ParseLabelDatabase(
      LabelDatabase({{"intro", 1, 0}, {"abcdefghijklmnopq", 3, 12}, {"x", 3, 65535}}), 3, labels,
      error));
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].name, "intro");
  EXPECT_EQ(labels[1].name, "abcdefghijklmnop");   // cut to 16
  EXPECT_EQ(labels[1].article, 3);
  EXPECT_EQ(labels[1].line, 12);
  EXPECT_EQ(labels[2].line, 65535);

  // The vector still holds the three labels from above, so this also shows that a parse replaces
  // old entries. No label means no article is needed, and a count of 0 is accepted.
  ASSERT_TRUE(ParseLabelDatabase(Bytes("0\r\n"), 0, labels, error));
  EXPECT_TRUE(labels.empty());
}

TEST(LabelDatabaseTest, RefusesABrokenDatabase) {
  const std::string refusal = "Hib\xA0s hipertext adatb\xA0zis: ";
  const std::string runOut = "hi\xA0nyos, kevesebb a c\xA1mke a megadottn\xA0l.";
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"empty", "", runOut},
      {"fewer groups than N", "2\r\nintro\r\n00001\r\n00000\r\n", runOut},
      {"N beyond the file", "65535\r\na\r\n1\r\n1\r\n", runOut},
      {"negative N", "-1\r\na\r\n1\r\n1\r\n", runOut},
      {"last line without CR LF", "1\r\nintro\r\n00001\r\n00000", runOut},
      {"malformed N", "x\r\n", "hib\xA0s sz\xA0m (1. sor)."},
      {"malformed line number", "1\r\nintro\r\n00001\r\n0o\r\n", "hib\xA0s sz\xA0m (4. sor)."},
      {"article 0", "1\r\nnowhere\r\n00000\r\n00001\r\n",
       "nem l\x82tez\x93 cikkre mutat\xA2 c\xA1mke: nowhere."},
      {"article beyond A", "2\r\nok\r\n00005\r\n00001\r\nfar\r\n00006\r\n00001\r\n",
       "nem l\x82tez\x93 cikkre mutat\xA2 c\xA1mke: far."},
  };
  // Five articles for every case; the whole message is compared, so a refusal for another reason
  // fails too.
  for (const Case& c : cases) {
    std::vector<LabelEntry> labels;
    std::string error;
    EXPECT_FALSE(ParseLabelDatabase(Bytes(c.bytes), 5, labels, error)) << c.what;
    EXPECT_EQ(error, refusal + c.message) << c.what << ": " << platform::Cp437ToUtf8(error);
  }
}

using LabelTableTest = ContentLoadTest;

TEST_F(LabelTableTest, LoadsTheTableWithItsEndMarker) {
  IssueContents c = SmallIssue();
  c.files[19] = LabelDatabase({{"intro", 1, 0}, {"seventeen-chars-x", 2, 5}, {"end", 5, 3}});
  ASSERT_EQ(Load(testing_support::BareIssueBytes(c)), std::nullopt) << platform::ConsoleText();
  EXPECT_EQ(LabelCount(), 3);
  // Slot 0 is no label, so three labels need four names. Articles and lines have one slot more,
  // index 4, for the end marker. The sizes are asserted first because the checks below index
  // straight into the vectors.
  ASSERT_EQ(Labels().names.size(), 4u);
  ASSERT_EQ(Labels().articles.size(), 5u);
  ASSERT_EQ(Labels().lines.size(), 5u);
  EXPECT_EQ(Labels().names[1], "intro");
  EXPECT_EQ(Labels().names[2], "seventeen-chars-");
  EXPECT_EQ(Labels().articles[3], 5);
  EXPECT_EQ(Labels().lines[3], 3);
  // Behind the last label: article 0, line 0.
  EXPECT_EQ(Labels().articles[4], 0);
  EXPECT_EQ(Labels().lines[4], 0);
}

// A database with N = 0 is a valid file of one line, unlike a file of no bytes, which is refused
// as missing. Slot 0 and the marker at index 1 make up the two entries.
TEST_F(LabelTableTest, AnEmptyDatabaseHasOnlyTheEndMarker) {
  IssueContents c = SmallIssue();
  c.files[19] = LabelDatabase({});
  ASSERT_EQ(Load(testing_support::BareIssueBytes(c)), std::nullopt) << platform::ConsoleText();
  EXPECT_EQ(LabelCount(), 0);
  ASSERT_EQ(Labels().articles.size(), 2u);
  EXPECT_EQ(Labels().articles[1], 0);
  EXPECT_EQ(Labels().lines[1], 0);
  EXPECT_NE(content_testing::RowOf("Loading Hyper Text Database... OK"), 0);
}

TEST_F(LabelTableTest, RefusesADatabaseItCannotUse) {
  const std::string refusal = "Hib\xA0s hipertext adatb\xA0zis: ";
  struct Case {
    const char* what;
    std::vector<uint8_t> database;
    std::string message;
  };
  // A valid label at the front and one byte over the 65510 limit, so that the size is what gets
  // refused.
  std::vector<uint8_t> huge = LabelDatabase({{"a", 1, 1}});
  huge.resize(65511, 'x');
  const Case cases[] = {
      {"missing", {}, "Hi\xA0nyzik a hipertext adatb\xA0zis (20. file)."},
      {"larger than the work buffer", huge, refusal + "nagyobb, mint 65510 b\xA0jt."},
      {"fewer groups than N", Bytes("2\r\nintro\r\n00001\r\n00000\r\n"),
       refusal + "hi\xA0nyos, kevesebb a c\xA1mke a megadottn\xA0l."},
      {"label to a missing article", LabelDatabase({{"lost", 6, 0}}),
       refusal + "nem l\x82tez\x93 cikkre mutat\xA2 c\xA1mke: lost."},
  };
  // Each case replaces only the database of an otherwise valid issue. That issue has five
  // articles, so 6 is the first number a label cannot use.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    IssueContents c = SmallIssue();
    c.files[19] = k.database;
    ExpectRefusal(Load(testing_support::BareIssueBytes(c)), k.message);
    // The refusal has to stand on the console row directly below the loading line.
    EXPECT_EQ(content_testing::RowOf(k.message),
              content_testing::RowOf("Loading Hyper Text Database...") + 1);
  }
}

// 501 is 500 labels plus the unused slot 0. Unlike a loaded table, articles and lines get no extra
// slot here; with no labels, the zero at index 1 already stands where the end marker would.
TEST_F(LabelTableTest, ExternalModeReservesAnEmptyTableOf500) {
  ReserveExternalLabelTable();
  EXPECT_EQ(LabelCount(), 0);
  EXPECT_EQ(Labels().names.size(), 501u);
  EXPECT_EQ(Labels().articles.size(), 501u);
  EXPECT_EQ(Labels().lines.size(), 501u);
  EXPECT_EQ(Labels().articles[1], 0);
}

}  // namespace

// The saved-state file's four lines as written, and as read back: the
// signature compared exactly, the numbers as digits only, the label cut to
// 20 characters, and what a broken or foreign file is refused for.
#include "kernel/reading_state_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"

namespace {

constexpr uint16_t kArticles = 5;
const std::string kSignature(kReadingStateSignature);

std::string Lines(const std::string& article, const std::string& page, const std::string& label) {
  return kSignature + "\r\n" + article + "\r\n" + page + "\r\n" + label + "\r\n";
}

TEST(ReadingStateFile, FourLinesEachEndedByCrLf) {
  EXPECT_EQ(ReadingStateText({3, 12, "intro"}), "TAVIRON SAVE GAME v1.0\r\n3\r\n12\r\nintro\r\n");
  EXPECT_EQ(ReadingStateText({1, 1, ""}), "TAVIRON SAVE GAME v1.0\r\n1\r\n1\r\n\r\n")
      << "an opening view has an empty label line";
}

TEST(ReadingStateFile, OnlyTheExactSignatureIsTaken) {
  const std::string rest = "\r\n1\r\n1\r\n\r\n";
  const struct {
    std::string first;
    ReadingStateFault fault;
  } cases[] = {
      {kSignature, ReadingStateFault::None},
      {"taviron save game v1.0", ReadingStateFault::Signature},
      {"TAVIRON SAVE GAME V1.0", ReadingStateFault::Signature},
      {kSignature + " ", ReadingStateFault::Signature},
      {kSignature + "\t", ReadingStateFault::Signature},
      {" " + kSignature, ReadingStateFault::Signature},
      {kSignature + "\r", ReadingStateFault::Signature},  // CR CR LF
      {"TAVIRON SAVE GAME v1.1", ReadingStateFault::Signature},
      {"", ReadingStateFault::Signature},
  };
  for (const auto& c : cases) {
    ReadingState state;
    EXPECT_EQ(ParseReadingState(c.first + rest, kArticles, state), c.fault) << c.first;
  }
  ReadingState state;
  EXPECT_EQ(ParseReadingState("", kArticles, state), ReadingStateFault::Signature) << "empty file";
}

TEST(ReadingStateFile, LinesTwoToFourAreReadWithCare) {
  using F = ReadingStateFault;
  const std::string twenty = "abcdefghijklmnopqrst";
  const struct {
    std::string text;
    F fault;
    uint16_t article = 0, page = 0;
    std::string label = {};
  } cases[] = {
      {Lines("3", "12", "intro"), F::None, 3, 12, "intro"},
      {Lines("5", "1", ""), F::None, 5, 1, ""},
      {Lines("05", "007", "x"), F::None, 5, 7, "x"},
      // As an editor on Linux leaves it, and without the last line end.
      {kSignature + "\n3\n12\nintro\n", F::None, 3, 12, "intro"},
      {kSignature + "\r\n3\r\n12\r\nintro", F::None, 3, 12, "intro"},
      {Lines("3", "12", "intro") + "more lines\r\nafter\r\n", F::None, 3, 12, "intro"},
      // The label keeps 20 characters.
      {Lines("2", "4", twenty + "uvwxy"), F::None, 2, 4, twenty},
      {Lines("2", "4", twenty + std::string(235, 'z')), F::None, 2, 4, twenty},
      // A page the section may not have is the viewer's to refuse; one of
      // no 16-bit number is 0.
      {Lines("1", "0", ""), F::None, 1, 0, ""},
      {Lines("1", "65535", ""), F::None, 1, 65535, ""},
      {Lines("1", "65536", ""), F::None, 1, 0, ""},
      {Lines("1", "123456789012345678901234567890", ""), F::None, 1, 0, ""},
      // Missing lines.
      {kSignature + "\r\n3\r\n12\r\n", F::MissingLine},
      {kSignature + "\r\n3\r\n", F::MissingLine},
      {kSignature + "\r\n", F::MissingLine},
      {kSignature, F::MissingLine},
      // Overlong lines, the longest that is read cut off by the read.
      {Lines("2", "4", std::string(256, 'z')), F::LongLine},
      {Lines(std::string(300, '1'), "4", ""), F::LongLine},
      {Lines("2", std::string(256, '1'), ""), F::LongLine},
      {(kSignature + "\r\n1\r\n1\r\n" + std::string(5000, 'z')).substr(0, kReadingStateFileBytes),
       F::LongLine},
      // No article of the issue.
      {Lines("0", "1", ""), F::Article},
      {Lines("6", "1", ""), F::Article},
      {Lines("65537", "1", ""), F::Article},
      {Lines("", "1", ""), F::Article},
      {Lines("-1", "1", ""), F::Article},
      {Lines("+2", "1", ""), F::Article},
      {Lines(" 2", "1", ""), F::Article},
      {Lines("2 ", "1", ""), F::Article},
      {Lines("zwei", "1", ""), F::Article},
      // No page number.
      {Lines("2", "", ""), F::Page},
      {Lines("2", "x", ""), F::Page},
      {Lines("2", "-3", ""), F::Page},
      {Lines("2", "3.5", ""), F::Page},
  };
  for (const auto& c : cases) {
    ReadingState state;
    const std::string shown = platform::Cp437ToUtf8(c.text.substr(0, 80));
    ASSERT_EQ(ParseReadingState(c.text, kArticles, state), c.fault) << shown;
    if (c.fault != F::None) continue;
    EXPECT_EQ(state.article, c.article) << shown;
    EXPECT_EQ(state.page, c.page) << shown;
    EXPECT_EQ(state.label, c.label) << shown;
  }
}

}  // namespace

/*
 * Builds one small issue in memory and turns it into the bytes and the file that loading tests
 * read. SmallIssue fills the contents and embeds a database made by LabelDatabase; a test may
 * change a part before BareIssueBytes serialises it, and WriteTempIssue puts such bytes on disk.
 * Texts are CP437, hence the hex escapes.
 */
#include "tests/issue_fixture.h"

#include <gtest/gtest.h>

#include "content/content_writer.h"
#include "platform/console.h"
#include "tests/test_platform.h"

namespace testing_support {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Pads on the left, so 12 gives 00012. The size test keeps the unsigned subtraction from wrapping;
// a longer number passes whole.
std::string FiveDigits(int n) {
  std::string digits = std::to_string(n);
  return std::string(digits.size() < 5 ? 5 - digits.size() : 0, '0') + digits;
}

}  // namespace

std::vector<uint8_t> LabelDatabase(const std::vector<TestLabel>& labels) {
  std::string text = std::to_string(labels.size()) + "\r\n";
  for (const TestLabel& label : labels)
    text += label.name + "\r\n" + FiveDigits(label.article) + "\r\n" + FiveDigits(label.line) +
            "\r\n";
  return Bytes(text);
}

IssueContents SmallIssue() {
  IssueContents c;
  ContentHeader& h = c.header;
  h.IssueName = "TAVIRON4";
  h.FileStem = "TAV";
  h.SectionListWidth = 16;
  h.ArticleListWidth = 30;
  h.CentreTitles = 1;
  h.IssueCaption = "Tesztsz\xA0m";
  h.MusicTitles = {"Els\x93 zene", "Zene ki"};
  h.Sections = {{"H\xA1rek", 1}, {"Cikkek\xFA\xF9", 3}, {"Titkos", 5}};
  c.AddArticle("Bevezet\x93", Bytes("Els\x93 cikk.\r\n"));
  c.AddArticle("M\xA0sodik", Bytes("Sz\x94veg\r\nm\xA0sodik sor\r\n"));
  c.AddArticle("Harmadik cikk", Bytes("H\r\n"));
  c.AddArticle("\x9Ares", {});
  c.AddArticle("Titok", Bytes("Titkos sz\x94veg\r\n"));
  for (size_t i = 0; i < c.palette.size(); ++i) c.palette[i] = static_cast<uint8_t>(i % 64);
  // The shape's number from 1, plus 0, 16 or 32 by position: index 325 gives 2 + 16 = 18.
  for (size_t i = 0; i < c.cursors.size(); ++i)
    c.cursors[i] = static_cast<uint8_t>(i / 324 + 1 + 16 * (i % 3));
  // Indexes run one below the file numbers, so files[19] is file 20.
  c.files.assign(21, {});
  c.files[12] = Bytes("PICTURE13");
  c.files[19] = LabelDatabase({{"intro", 1, 0}, {"middle", 2, 5}, {"end", 5, 3}});
  c.files[20] = Bytes("B013.DAT 2\r\n");
  return c;
}

std::vector<uint8_t> BareIssueBytes(const IssueContents& contents) {
  std::vector<uint8_t> block;
  std::string error;
  // EXPECT rather than ASSERT, which cannot return from a function that answers a value.
  EXPECT_TRUE(WriteContentBlock(contents, block, error)) << platform::Cp437ToUtf8(error);
  return WriteIssueFile({}, block);
}

std::string WriteTempIssue(const std::vector<uint8_t>& bytes) {
  std::string path = MakeTempDir() + "issue.bin";
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
  return path;
}

}  // namespace testing_support

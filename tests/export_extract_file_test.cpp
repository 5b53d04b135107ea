// Saving an embedded file into the current directory: the bytes copied in
// 64,000-byte blocks, the text window kept, the link form with its
// confirmation and the name in UTF-8 on disk, and the refusals of names and
// numbers (empty slots too) that must not be written, with nothing left on
// the disk.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "article/text_window.h"
#include "export/extract_file.h"
#include "platform/console.h"
#include "platform/files.h"
#include "tests/export_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"

namespace {

namespace fs = std::filesystem;
using export_testing::AsString;
using export_testing::Bytes;

constexpr uint16_t kNotesFile = 7;
constexpr uint16_t kEmptyFile = 8;
constexpr uint16_t kOneBlockFile = 22;
constexpr uint16_t kTwoBlockFile = 23;
constexpr uint16_t kFileCount = 23;

// Bytes that differ from block to block, so a block read from the wrong
// place shows.
Bytes Filled(size_t count, uint32_t seed) {
  Bytes bytes(count);
  for (size_t i = 0; i < count; ++i)
    bytes[i] = static_cast<uint8_t>(((i + seed) * 2654435761u) >> 24);
  return bytes;
}

// A link target saving a file: 0xFB, then digits and name.
std::string SaveTarget(const std::string& rest) { return '\xFB' + rest; }

class ExtractFileTest : public export_testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    IssueContents contents = testing_support::SmallIssue();
    articleText = article_testing::NumberedLines(4000);
    contents.texts[0].assign(articleText.begin(), articleText.end());
    contents.files.resize(kFileCount);
    contents.files[kNotesFile - 1] = Bytes{'J', 'e', 'g', 'y', 'z', 'e', 't', '\r', '\n', 0, 0xFF};
    contents.files[kOneBlockFile - 1] = Filled(64000, 1);
    contents.files[kTwoBlockFile - 1] = Filled(64001, 2);
    embedded = contents.files;
    Start(contents);
  }

  std::string articleText;
  std::vector<Bytes> embedded;
};

TEST_F(ExtractFileTest, CopiesTheFileByteForByteAndKeepsTheTextWindow) {
  const TextWindow windowBefore = CurrentText();
  struct Case {
    uint16_t file;
    std::string name, onDisk;
  } cases[] = {
      {kNotesFile, "NOTES.TXT", "NOTES.TXT"},     // a few bytes
      {kOneBlockFile, "ONE.DAT", "ONE.DAT"},      // one whole block
      {kTwoBlockFile, "TWO.DAT", "TWO.DAT"},      // one byte into a second block
      {kNotesFile, "K\x82p a.txt", "Kép a.txt"},  // code-page letters, a space
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ExtractFile(c.file, c.name)) << c.onDisk;
    EXPECT_TRUE(testing_support::ReadFile(c.onDisk) == AsString(embedded[c.file - 1])) << c.onDisk;
    EXPECT_EQ(TakeBoxCount(), 0u) << c.onDisk << ": a box after a good copy";

    EXPECT_EQ(CurrentText().Base(), windowBefore.Base()) << c.name;
    EXPECT_EQ(CurrentText().Count(), windowBefore.Count()) << c.name;
    std::string read;
    for (uint32_t p = 1; p <= CurrentText().Count(); ++p)
      read += static_cast<char>(ReadTextByte(p));
    EXPECT_TRUE(read == articleText.substr(0, windowBefore.Count()))
        << c.name << ": the text window was not put back";
  }
}

TEST_F(ExtractFileTest, ALinkSavesUnderItsNameOverwritingAndConfirms) {
  struct Case {
    std::string name, onDisk;
  } cases[] = {
      {"NOTES.TXT", "NOTES.TXT"},
      {"\x8FRV\x8DZ.TXT", "ÁRVÍZ.TXT"},  // shown in the code page, stored in UTF-8
  };
  for (const Case& c : cases) {
    testing_support::WriteFile(c.onDisk, std::string(100, 'x'));
    const std::set<std::string> before = Tree();
    ExtractFileLink(SaveTarget("007" + c.name));
    EXPECT_TRUE(testing_support::ReadFile(c.onDisk) == AsString(embedded[kNotesFile - 1]))
        << c.onDisk;
    EXPECT_EQ(Tree(), before) << c.onDisk << ": written under another name";
    ExpectBox("A file a lemezre kimentve \x80" + c.name + "\" n\x82ven.", 184, c.onDisk);
  }
}

TEST_F(ExtractFileTest, NamesThatLeaveTheDirectoryOrAreNoNamesAreRefused) {
  const std::set<std::string> before = Tree();
  const std::string names[] = {
      "../UP.TXT",   "sub/IN.TXT", "/tmp/ABS.TXT", "sub\\IN.TXT",
      "C:NOTES.TXT", ".",          "..",           "",
      "   ",         ". .",        "...",          ".profile",
      "a\001b",      "tab\tx",     "del\x7F",      std::string("nul\0.txt", 8),
  };
  for (const std::string& name : names) {
    EXPECT_FALSE(ExtractFile(kNotesFile, name)) << platform::Cp437ToUtf8(name);
    ExpectBox("A file neve nem megengedett: \"" + name + "\"", 68, platform::Cp437ToUtf8(name));
    EXPECT_EQ(Tree(), before) << platform::Cp437ToUtf8(name) << ": something was written";
  }
  EXPECT_FALSE(fs::exists("/tmp/ABS.TXT"));
}

TEST_F(ExtractFileTest, NumbersThatNameNoFileAreRefused) {
  const std::set<std::string> before = Tree();
  for (uint16_t file : {uint16_t{0}, kEmptyFile, uint16_t{kFileCount + 1}, uint16_t{300}}) {
    EXPECT_FALSE(ExtractFile(file, "NOTES.TXT")) << file;
    ExpectBox("Nincs ilyen file az \xA3js\xA0gban: " + std::to_string(file), 68,
              std::to_string(file));
  }
  struct Case {
    std::string target, shown;
  } links[] = {
      {SaveTarget("999NOTES.TXT"), "999"},
      {SaveTarget("008EMPTY.DAT"), "8"},    // a slot of the file section that holds nothing
      {SaveTarget("0x7NOTES.TXT"), "0x7"},  // no number
      {SaveTarget("12"), "12"},             // too short
      {SaveTarget(""), ""},
  };
  for (const Case& c : links) {
    ExtractFileLink(c.target);
    ExpectBox("Nincs ilyen file az \xA3js\xA0gban: " + c.shown, 68, c.shown);  // no confirmation
  }
  EXPECT_EQ(Tree(), before);
}

// The disk fills in the middle of the first block: the stop reports it, and
// the older file of that name is still whole, with no half copy beside it.
TEST_F(ExtractFileTest, AFullDiskEndsThroughTheIoErrorStopAndKeepsTheOlderFile) {
  testing_support::WriteFile("FULL.DAT", "the older file");
  platform::LimitDiskSpace(40000);
  const auto ended = testing_support::RunUntilExit([] { ExtractFile(kTwoBlockFile, "FULL.DAT"); });
  platform::LimitDiskSpace(-1);
  EXPECT_EQ(ended, 0);
  EXPECT_NE(platform::ConsoleText().find("160"), std::string::npos) << platform::ConsoleText();
  EXPECT_EQ(testing_support::ReadFile("FULL.DAT"), "the older file");
  EXPECT_EQ(Tree(), (std::set<std::string>{"work", "work/sub", "work/FULL.DAT"}));
}

}  // namespace

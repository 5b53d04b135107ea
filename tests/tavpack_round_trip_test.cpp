// tavpack on whole source folders: build is deterministic, unpack gives a
// folder that builds the same bytes again, a full build is the reader with
// the content and trailer behind it, and list shows what the issue holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_layout.h"
#include "content/content_writer.h"
#include "tests/run_reader.h"
#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"
#include "tools/tavpack/file_catalogue.h"

namespace {

namespace fs = std::filesystem;
using namespace tavpack_testing;
using testing_support::ReadFile;

// A copy of the documented example, so that the test writes nothing beside it.
std::string ExampleCopy(const std::string& dir) {
  fs::copy(TAVPACK_EXAMPLE_DIR, dir + "example", fs::copy_options::recursive);
  return dir + "example";
}

// Sources that take the other paths of unpack: a raw article whose last
// bytes have no line end, a hand-made hypertext database and a catalogue
// in a form of its own, a lines article, an empty file slot at the end and
// no animations.
std::string OddSources(const std::string& dir) {
  SourceFiles files = MinimalSources();
  files["issue.txt"] =
      "[issue]\nname = {@x20}Furcsa{@x20}\nstem = f\ncaption = C\nsection-list-width = 0\n"
      "article-list-width = 40\ncentre-titles = 7\npalette = palette.pal\ncursors = cursors.bin\n"
      "file-count = 45\nleave-empty = 57 58 59\n"
      "[music]\ntitle = Ki\n"
      "[section]\ntitle = {@xFA}Rovat{@xFA}\n"
      "[article]\ntitle = Nyers\nsource = raw.bin\nformat = raw\n"
      "[article]\ntitle = Sorok\nsource = lines.txt\nformat = lines\n"
      "[section]\ntitle = Üres rovat\n"
      "[file 20]\nsource = labels.dat\n"
      "[file 21]\nsource = catalogue.dat\n"
      "[file 31]\nsource = data.bin\n";
  files["raw.bin"] =
      "\x9D"
      "000800Sor\r\n#cimke\r\nmaradek\r";
  files["lines.txt"] = "{@J000800}Egy sor {@x0D} benne\n\n#masik\nkettő\n";
  files["labels.dat"] = "1\r\ncimke\r\n1\r\n1\r\n";
  files["catalogue.dat"] = "B031.DAT\tleírás\r\nvalami más\r\n";
  files["data.bin"] = std::string("\0\1\2FORM", 7);
  WriteSources(dir + "odd/", files);
  return dir + "odd";
}

TEST(TavpackRoundTrip, UnpackThenBuildGivesTheSameBytes) {
  for (auto sources : {ExampleCopy, OddSources}) {
    std::string dir = testing_support::MakeTempDir();
    std::string source = sources(dir);
    SCOPED_TRACE(source);
    CommandResult first = Build(source, dir + "first");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    CommandResult again = Build(source, dir + "again");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(ReadFile(dir + "first"), ReadFile(dir + "again")) << "two builds differ";

    CommandResult unpacked = Unpack(dir + "first", dir + "unpacked");
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    CommandResult rebuilt = Build(dir + "unpacked", dir + "rebuilt");
    ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.err;
    EXPECT_TRUE(ReadFile(dir + "first") == ReadFile(dir + "rebuilt")) << "rebuild differs";
  }
}

TEST(TavpackRoundTrip, UnpackWritesReadableArticles) {
  std::string dir = testing_support::MakeTempDir();
  ASSERT_EQ(Build(ExampleCopy(dir), dir + "issue").exitCode, 0);
  ASSERT_EQ(Unpack(dir + "issue", dir + "src").exitCode, 0);
  std::string manifest = ReadFile(dir + "src/issue.txt");
  EXPECT_NE(manifest.find("title = Köszöntő"), std::string::npos);
  EXPECT_NE(manifest.find("description = A szerkesztőség jele"), std::string::npos);
  EXPECT_EQ(manifest.find("[file 20]"), std::string::npos) << "the labels make file 20 again";
  EXPECT_EQ(manifest.find("checks ="), std::string::npos) << "the example shows nothing badly";
  std::string article = ReadFile(dir + "src/articles/001.txt");
  EXPECT_NE(article.find("#alairas\n"), std::string::npos);
  EXPECT_NE(article.find("{@J000800}„Jó olvasást"), std::string::npos);

  CommandResult again = Unpack(dir + "issue", dir + "src");
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err.find("not an empty folder"), std::string::npos);
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string IssueBytes(const IssueContents& contents) {
  std::vector<uint8_t> block;
  std::string error;
  EXPECT_TRUE(WriteContentBlock(contents, block, error)) << error;
  std::vector<uint8_t> issue = WriteIssueFile({}, block);
  return {issue.begin(), issue.end()};
}

// The example's issue as the reader loads it, built in dir.
IssueContents ExampleContents(const std::string& dir) {
  EXPECT_EQ(Build(ExampleCopy(dir), dir + "example-issue").exitCode, 0);
  return ReadIssue(dir + "example-issue");
}

// What the reader loads but lists over its bottom bar and stops on: 17
// sections, one titled with digits the title fonts lack, and a link in the
// last article from the foot of its first page onto the next.
void ShowBadly(IssueContents& c) {
  for (int s = 0; s < 14; ++s)
    c.header.Sections.push_back({s == 0 ? "R01" : "R", static_cast<uint16_t>(c.texts.size() + 1)});
  std::string text;
  for (int line = 0; line < 20; ++line) text += "sor\r\n";
  c.texts.back() = Bytes(text + "{{\xA0t\r\nny\xA3l\xA2\\alairas}}\r\n");
}

// Issues the reader loads whose sources, written as they stand, build
// would refuse: unpack writes sources that build takes, and the rebuilt
// issue is the same but for what the manifest notes it repaired.
TEST(TavpackRoundTrip, WhatTheReaderLoadsUnpacksIntoSourcesBuildTakes) {
  struct Case {
    std::string name;
    std::function<void(IssueContents&)> change;  // from the example's issue
    std::function<void(IssueContents&)> repair;  // what the rebuilt one holds instead
    std::string note;                            // in the unpacked manifest
  };
  const Case cases[] = {
      {"palette components above 63",
       [](IssueContents& c) { c.palette[3 * 5 + 1] = 64, c.palette[767] = 255; },
       [](IssueContents& c) { c.palette[3 * 5 + 1] = 63, c.palette[767] = 63; },
       "components above 63 in colours 5 255"},
      {"a music title whose module is missing",
       [](IssueContents& c) {
         c.header.MusicTitles = {"Egy", "Kett\x93", "H\xA0rom", "Ki"};
         c.files[25 - 1] = Bytes("modul");
         c.files[27 - 1] = Bytes("harmadik");
       },
       [](IssueContents& c) {
         c.header.MusicTitles = {"Egy", "Ki"};
       },
       "# title = Kettő"},
      {"fixed-role files missing",
       [](IssueContents& c) {
         c.files[1 - 1].clear();
         c.files.resize(40);
       },
       nullptr, "leave-empty = 1 57 58 59"},
      {"a description that jumps to no label",
       [](IssueContents& c) {
         c.files[21 - 1] = EncodeFileCatalogue({{31, "#nincs"}});
       },
       nullptr, "[file 21]"},
      {"a description that jumps to a label of a hand-made database",
       [](IssueContents& c) {
         c.files[20 - 1] = Bytes("1\r\nkezi\r\n00001\r\n00000\r\n");
         c.files[21 - 1] = EncodeFileCatalogue({{31, "#kezi"}});
       },
       nullptr, "description = #kezi"},
      {"seventeen sections and a link over a page break", ShowBadly, nullptr, "checks = warn"},
      {"a title over text and a picture the issue lacks",
       [](IssueContents& c) {
         c.texts.back() = Bytes(std::string("\x1D") + "2CIM\r\nSz\x94veg \x7FP099\r\n");
       },
       nullptr, "checks = warn"},
  };
  const IssueContents base = ExampleContents(testing_support::MakeTempDir());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string at = testing_support::MakeTempDir();
    IssueContents loaded = base;
    c.change(loaded);
    testing_support::WriteFile(at + "issue", IssueBytes(loaded));
    CommandResult unpacked = Unpack(at + "issue", at + "src");
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    EXPECT_NE(ReadFile(at + "src/issue.txt").find(c.note), std::string::npos);
    CommandResult rebuilt = Build(at + "src", at + "rebuilt");
    ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.err;
    IssueContents expected = loaded;
    if (c.repair) c.repair(expected);
    EXPECT_TRUE(ReadFile(at + "rebuilt") == IssueBytes(expected));
  }
}

// Sources unpacked from such an issue build with a warning for each place,
// naming file and line; without checks = warn they are refused like an
// editor's.
TEST(TavpackRoundTrip, UnpackedSourcesWarnWhereAnEditorsAreRefused) {
  struct Row {
    std::string name;
    std::string checks;  // the line that stands for "checks = warn"
    int exitCode;
    std::vector<std::string> messages;  // after "tavpack: <folder>/"
  };
  std::string dir = testing_support::MakeTempDir();
  IssueContents loaded = ExampleContents(dir);
  ShowBadly(loaded);
  testing_support::WriteFile(dir + "issue", IssueBytes(loaded));
  ASSERT_EQ(Unpack(dir + "issue", dir + "src").exitCode, 0);
  const std::string manifest = ReadFile(dir + "src/issue.txt");
  ASSERT_NE(manifest.find("checks = warn"), std::string::npos) << manifest;
  // The manifest line of the 17th [section].
  std::istringstream lines(manifest);
  std::string text;
  int line = 0, sections = 0;
  while (sections < 17 && std::getline(lines, text)) ++line, sections += text == "[section]";
  const std::string seventeenth = "issue.txt:" + std::to_string(line) + ": ";
  const Row rows[] = {
      {"as unpacked",
       "checks = warn",
       0,
       {seventeenth + "warning: section 17: the contents screen lists at most 16",
        "articles/004.txt:21: warning: the link that opens on displayed line 21 is still open"}},
      {"without checks = warn", "", 1, {seventeenth + "section 17: the contents screen"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string edited = manifest;
    edited.replace(edited.find("checks = warn"), 13, row.checks);
    testing_support::WriteFile(dir + "src/issue.txt", edited);
    CommandResult built = Build(dir + "src", dir + "rebuilt");
    EXPECT_EQ(built.exitCode, row.exitCode) << built.err;
    for (const std::string& message : row.messages)
      EXPECT_NE(built.err.find("tavpack: " + dir + "src/" + message), std::string::npos)
          << built.err;
  }
}

TEST(TavpackRoundTrip, AFullBuildIsTheReaderWithTheContentBehind) {
  std::string dir = testing_support::MakeTempDir();
  std::string source = ExampleCopy(dir);
  ASSERT_EQ(Build(source, dir + "bare").exitCode, 0);
  CommandResult full = Build(source, dir + "pelda", false, TAVIRON_BINARY);
  ASSERT_EQ(full.exitCode, 0) << full.err;

  std::string reader = ReadFile(TAVIRON_BINARY);
  std::string bare = ReadFile(dir + "bare");
  std::string issue = ReadFile(dir + "pelda");
  ASSERT_EQ(issue.size(), reader.size() + bare.size());
  EXPECT_TRUE(issue.compare(0, reader.size(), reader) == 0);
  // The same block; only the trailer's ContentOffset differs.
  EXPECT_TRUE(issue.compare(reader.size(), bare.size() - kTrailerBytes, bare, 0,
                            bare.size() - kTrailerBytes) == 0);
  uint32_t offset = 0;
  std::string trailer = issue.substr(issue.size() - kTrailerBytes);
  ASSERT_TRUE(
      DecodeTrailer({reinterpret_cast<const uint8_t*>(trailer.data()), trailer.size()}, offset));
  EXPECT_EQ(offset, reader.size());
  EXPECT_NE(fs::status(dir + "pelda").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(fs::status(dir + "bare").permissions() & fs::perms::owner_exec, fs::perms::none);
}

// The example's issue loads in the reader, as --issue and as the
// self-contained executable that reads its own file.
TEST(TavpackRoundTrip, TheReaderLoadsTheExample) {
  const char* kLog =
      "Loading Content... OK\nLoading Palette... OK\n"
      "Loading Mouse cursors... OK\nLoading Hyper Text Database... OK";
  std::string dir = testing_support::MakeTempDir();
  std::string source = ExampleCopy(dir);
  ASSERT_EQ(Build(source, dir + "issue").exitCode, 0);
  testing_support::WriteFile(dir + "script.txt", "wait 3\nkey Right\nkey Enter\n");
  auto bare =
      testing_support::RunReader({"--issue", dir + "issue", "--script", dir + "script.txt"}, dir);
  EXPECT_NE(bare.out.find(kLog), std::string::npos) << bare.out << bare.err;

  ASSERT_EQ(Build(source, dir + "pelda", false, TAVIRON_BINARY).exitCode, 0);
  std::string run =
      dir + "pelda --headless --max-ticks 2000 --script " + dir + "script.txt > " + dir + "log.txt";
  std::system(run.c_str());
  EXPECT_NE(ReadFile(dir + "log.txt").find(kLog), std::string::npos) << ReadFile(dir + "log.txt");
}

TEST(TavpackRoundTrip, ListShowsSectionsArticlesFilesAndLabels) {
  std::string dir = testing_support::MakeTempDir();
  ASSERT_EQ(Build(ExampleCopy(dir), dir + "issue").exitCode, 0);
  CommandResult list = List(dir + "issue");
  ASSERT_EQ(list.exitCode, 0) << list.err;
  for (const char* expected :
       {"name                Példa", "sections: 3", "BEVEZETŐ", "articles 1-2", "articles: 4",
        "Köszöntő", "files: 22 of 59", "frame", "contents background", "hypertext database",
        "file catalogue", "catalogue: A szerkesztőség jele", "labels: 2", "alairas",
        "reszletek         article   3  line 15"})
    EXPECT_NE(list.out.find(expected), std::string::npos) << expected << "\n" << list.out;

  testing_support::WriteFile(dir + "junk", "no issue here");
  CommandResult junk = List(dir + "junk");
  EXPECT_EQ(junk.exitCode, 1);
  EXPECT_NE(junk.err.find(dir + "junk: not an issue"), std::string::npos) << junk.err;
}

}  // namespace

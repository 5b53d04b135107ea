// "/V" with the real reader and the demo issue: the messages of the files
// it refuses and of those it shows with a warning, the line limits with and
// without /LARGE, and texts written on Linux or unpacked from the issue
// showing the pages of the text they stand for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "article/shown_text.h"
#include "tests/article_fixture.h"
#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"
#include "tests/viewer_fixture.h"

namespace {

using article_testing::NumberedLines;
using main_loop_testing::DemoReader;
using viewer_testing::CellLeft;
using viewer_testing::RowTop;
using viewer_testing::SameRegion;
using viewer_testing::ShowsMessage;
using viewer_testing::ShowsText;
using viewer_testing::TextBand;

// The file name follows exactly as it was given after "/V".
const std::string kCannotOpen = "Nem siker\x81lt megnyitni a file-t : ";
const std::string kNothingToShow = "Mit n\x82zzek ezen? Hiszen ez a file csak 0 byte-os!";
// The literal is split because a hex escape takes every hex digit after it: joined, \xA2 and the
// "b" would be read as one escape. The other split literals here have the same reason.
const std::string kTryLarge =
    "Pr\xA2"
    "b\xA0ld \xA3jra a /LARGE kapcsol\xA2val.";

// The first shot once the file is loaded, the second after a key.
const std::string kTwoShots = "wait 60\nshot first\nkey Enter\nwait 20\nshot second\n";

// The page the viewer opens with, then Space to end the run.
const std::string kOpeningPage = "wait 60\nmoveto 185 455\nwait 2\nshot page\nkey Space\nwait 20\n";

// Each refused file runs the reader once. The first message must be up at the first shot, the
// second shot shows whether Enter brought another, and the output must hold the closing words, so
// that a message which never lets go fails the test.
TEST(ExternalTextScenario, FilesThatCannotBeShownEndTheRunWithTheirMessages) {
  if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  DemoReader reader;
  const std::string& dir = reader.Directory();
  testing_support::WriteFile(dir + "empty.txt", "");
  // A byte order mark alone is three bytes of file but no text, so it gets the same message as the
  // empty file.
  testing_support::WriteFile(dir + "bom.txt", "\xEF\xBB\xBF");
  testing_support::WriteFile(dir + "lines5000.txt", NumberedLines(5000));
  testing_support::WriteFile(dir + "lines16000.txt", NumberedLines(16000));
  std::filesystem::create_directory(dir + "folder");
  // resize_file needs a file that exists, so the comma expression writes one byte first and then
  // yields the path. 65u << 20 is 65 MB, one more than the message allows.
  std::filesystem::resize_file(
      (testing_support::WriteFile(dir + "huge.txt", "x"), dir + "huge.txt"), 65u << 20);
  struct Case {
    std::vector<std::string> args;
    std::string first;
    std::string second;  // empty: the run ends after the first
  };
  // The lower-case /v shows that the switch is accepted in either case. Only the file refused with
  // the normal tables gets the advice to use /LARGE; the one refused with /LARGE already on must
  // not.
  const Case cases[] = {
      {{"/Vnothing.txt"}, kCannotOpen + "nothing.txt", ""},
      {{"/Vfolder"}, kCannotOpen + "folder", ""},
      {{"/V/dev/zero"}, kCannotOpen + "/dev/zero", ""},
      {{"/Vempty.txt"}, kNothingToShow, ""},
      {{"/Vbom.txt"}, kNothingToShow, ""},
      {{"/Vhuge.txt"}, "A file t\xA3l nagy, legfeljebb 64 MB-os lehet!", ""},
      {{"/vlines5000.txt"},
       "A file t\x94"
       "bb, mint 5000 soros!",
       kTryLarge},
      {{"/Vlines16000.txt", "/LARGE"},
       "A file t\x94"
       "bb, mint 16000 soros!",
       ""},
  };
  for (const Case& c : cases) {
    // The last Enter closes a second message where there is one.
    const auto run = reader.Run(kTwoShots + "key Enter\nwait 20\n", c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args[0];
    EXPECT_TRUE(ShowsMessage(reader.ShotNamed("first"), c.first)) << c.args[0];
    // Where no second message is expected, the /LARGE advice is looked for all the same and must
    // be absent, so ShowsMessage has to return false.
    const std::string next = c.second.empty() ? kTryLarge : c.second;
    EXPECT_EQ(ShowsMessage(reader.ShotNamed("second"), next), !c.second.empty()) << c.args[0];
    EXPECT_NE(run.out.find("Taviront olvastad!"), std::string::npos)
        << c.args[0] << ": the run did not end";
  }
}

TEST(ExternalTextScenario, WarningsLeaveTheTextShown) {
  if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  DemoReader reader;
  const std::string& dir = reader.Directory();
  std::string labels;
  // 500 labels are one more than the table keeps, which is what brings the warning.
  for (int k = 1; k <= 500; ++k)
    labels += "#c" + std::to_string(k) + "\r\nsor " + std::to_string(k) + "\r\n";
  testing_support::WriteFile(dir + "labels.txt", "elso sor\r\n" + labels);
  // The warning counts characters, not bytes: in the second line the two-byte letter is one
  // column, so the character with no code-page equivalent is in column 9, although it starts at
  // byte 10.
  testing_support::WriteFile(dir + "utf8.txt", "elso sor\nm\xC3\xA1sodik \xE6\x97\xA5 sor\n");
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"labels.txt",
       "A file-ban t\x94"
       "bb, mint 499 c\xA1mke van; csak az els\x93 499 haszn\xA0lhat\xA2."},
      {"utf8.txt",
       "K\xA2"
       "dlapon k\xA1v\x81li karakter: 2. sor, 9. oszlop; helyette ? \xA0ll."},
  };
  for (const Case& c : cases) {
    // Enter closes the warning after the first shot. The third shot is taken with the message
    // gone, and the first text line must then stand in row 1.
    const auto run = reader.Run(
        kTwoShots + "moveto 185 455\nwait 2\nshot third\nkey Space\nwait 20\n", {"/V" + c.file});
    EXPECT_EQ(run.exitCode, 0) << c.file;
    EXPECT_TRUE(ShowsMessage(reader.ShotNamed("first"), c.message)) << c.file;
    EXPECT_TRUE(ShowsText(reader.ShotNamed("third"), CellLeft(1), RowTop(1), "elso sor")) << c.file;
  }
}

// The accepted side of both limits: 4999 lines fit the normal tables, and the 5000 refused without
// /LARGE fit with it.
TEST(ExternalTextScenario, TheLineLimitsAndTheLargeTables) {
  if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  DemoReader reader;
  testing_support::WriteFile(reader.Directory() + "lines4999.txt", NumberedLines(4999));
  testing_support::WriteFile(reader.Directory() + "lines5000.txt", NumberedLines(5000));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/Vlines4999.txt"}, {"/Vlines5000.txt", "/LARGE"}}) {
    const auto run = reader.Run(kOpeningPage, args);
    EXPECT_EQ(run.exitCode, 0) << args[0];
    EXPECT_TRUE(ShowsText(reader.ShotNamed("page"), CellLeft(1), RowTop(1), "line 1")) << args[0];
  }
}

TEST(ExternalTextScenario, LinuxTwinsShowThePagesOfTheCodePageFile) {
  if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  DemoReader reader;
  const std::string& dir = reader.Directory();
  // The three files differ only in how they are written. The first two hold the highlight codes as
  // byte 7Fh and a letter, the UTF-8 one spells them {@Y} and {@N}; conversion has to bring both
  // forms to the same page.
  testing_support::WriteFile(dir + "dos.txt",
                             "\x8Frv\xA1zt\x96r\x93 t\x81k\x94rf\xA3r\xA2g\x82p\r\n\r\n"
                             "{_ugras\\lab}} \x7FYkiemelt\x7FN\r\n#lab\r\nv\x82ge\r\n");
  testing_support::WriteFile(dir + "lf.txt",
                             "\x8Frv\xA1zt\x96r\x93 t\x81k\x94rf\xA3r\xA2g\x82p\n\n"
                             "{_ugras\\lab}} \x7FYkiemelt\x7FN\n#lab\nv\x82ge\n");
  testing_support::WriteFile(
      dir + "utf8.txt", "Árvíztűrő tükörfúrógép\n\n{_ugras\\lab}} {@Y}kiemelt{@N}\n#lab\nvége\n");
  std::vector<main_loop_testing::Shot> pages;
  for (const char* file : {"dos.txt", "lf.txt", "utf8.txt"}) {
    ASSERT_EQ(reader.Run(kOpeningPage, {std::string("/V") + file}).exitCode, 0) << file;
    pages.push_back(reader.ShotNamed("page"));
    // Two empty shots could compare as equal, so a missing one stops the test here.
    ASSERT_FALSE(pages.back().Empty()) << file;
  }
  // Equality alone would also hold for three pages that are wrong in the same way, so the first is
  // checked for its words.
  EXPECT_TRUE(ShowsText(pages[0], CellLeft(1), RowTop(1), "\x8Frv\xA1zt\x96r\x93"));
  // Only the text band is compared, since an external text takes its title from its file name,
  // which differs from run to run.
  EXPECT_TRUE(SameRegion(pages[0], pages[1], TextBand())) << "LF only";
  EXPECT_TRUE(SameRegion(pages[0], pages[2], TextBand())) << "UTF-8";
}

TEST(ExternalTextScenario, UnpackedArticlesAreTheIssuesBytesAndPages) {
  if (!DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  DemoReader reader;
  const std::string& dir = reader.Directory();
  ASSERT_EQ(tavpack_testing::Unpack(dir + "taviron4", dir + "unpacked").exitCode, 0);
  const IssueContents issue = tavpack_testing::ReadIssue(dir + "taviron4");
  for (size_t k = 1; k <= issue.texts.size(); ++k) {
    // Adding 1000 and dropping the first digit pads the number to three digits: article 2 gives
    // 1002, then "002".
    const std::string name = "unpacked/articles/" + std::to_string(1000 + k).substr(1) + ".txt";
    const std::string file = testing_support::ReadFile(dir + name);
    const ShownText shown = ShownTextOf(file);
    const std::string stored(issue.texts[k - 1].begin(), issue.texts[k - 1].end());
    // An unpacked file may need converting to get back the issue's bytes; where it does not, the
    // file itself must already equal the stored text.
    EXPECT_EQ(shown.converted ? shown.bytes : file, stored) << name;
    // No character of an unpacked article may lack a code-page equivalent, or the text would hold
    // a replacement.
    EXPECT_FALSE(shown.firstUnshown) << name;
  }

  // The same article is shot twice, first opened from the issue and then, as 002.txt, through
  // "/V". The keys after the shot leave the article and end the run.
  ASSERT_EQ(reader
                .Run(viewer_testing::OpenArticle(2) +
                     "moveto 185 455\nwait 2\nshot page\n"
                     "key Esc\nwait 20\nkey Esc\nwait 5\nkey Enter\nwait 40\n")
                .exitCode,
            0);
  const main_loop_testing::Shot inIssue = reader.ShotNamed("page");
  ASSERT_EQ(reader.Run(kOpeningPage, {"/Vunpacked/articles/002.txt"}).exitCode, 0);
  const main_loop_testing::Shot external = reader.ShotNamed("page");
  // Either shot being empty fails, before the comparison could pass on nothing.
  ASSERT_FALSE(inIssue.Empty() || external.Empty());
  EXPECT_TRUE(main_loop_testing::SameOverBlack(external, inIssue, TextBand()));
}

}  // namespace

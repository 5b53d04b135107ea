// What the reader would show badly or stop on is refused at build time,
// with the file and line: more sections than the contents screen lists
// above its bottom bar, section titles with letters the title fonts lack,
// links over a page break, and screens whose pictures need more colours
// than the reader lends them. Just inside each limit the issue builds;
// under checks = warn each is a warning. A title line whose letters run
// into what the line below draws is a warning in every mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "picture/lbm_encoder.h"
#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"

namespace {

using namespace tavpack_testing;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// An 8 x 8 picture whose palette has `colours` entries that are not black.
std::string PictureOfColours(int colours) {
  std::vector<uint8_t> pixels(64, 0);
  std::vector<uint8_t> palette;
  for (int i = 0; i < colours; ++i) palette.insert(palette.end(), {200, 120, 40});
  if (palette.empty()) palette.assign(3, 0);
  std::vector<uint8_t> lbm;
  std::string message;
  EXPECT_TRUE(EncodePicture(8, 8, pixels, palette, lbm, message)) << message;
  return {lbm.begin(), lbm.end()};
}

// Embedded files that are pictures: file number, its colours.
void AddPictures(SourceFiles& f, std::initializer_list<std::pair<int, int>> pictures) {
  for (auto [number, colours] : pictures) {
    std::string name = "p" + std::to_string(number) + ".lbm";
    f["issue.txt"] += "\n[file " + std::to_string(number) + "]\nsource = " + name + "\n";
    f[name] = PictureOfColours(colours);
  }
}

// b.txt, the last article of the fixture (its [article] block ends the
// manifest until AddPictures appends files), with these lines after its label.
void SecondArticle(SourceFiles& f, const std::string& lines, const std::string& keys = "") {
  f["b.txt"] = "#masodik\n" + lines;
  f["issue.txt"] += keys;
}

// Lines that the text format takes as they stand.
std::string Pre(const std::string& line, int times = 1) {
  return Repeat("{@pre}" + line + "\n", times);
}

void RenameSection(SourceFiles& f, const std::string& title) {
  const std::string old = "title = ELSŐ ROVAT";
  std::string& issue = f["issue.txt"];
  issue.replace(issue.find(old), old.size(), "title = " + title);
}

struct Case {
  std::string name;
  std::function<void(SourceFiles&)> change;
  std::string where = "";    // "file:line:" as the message starts; empty for a build
  std::string message = "";  // a part of the message
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"seventeen sections",
       [](SourceFiles& f) { f["issue.txt"] += Repeat("\n[section]\ntitle = R\n", 16); },
       "issue.txt:66:", "lists at most 16 sections"},
      {"sixteen sections",
       [](SourceFiles& f) { f["issue.txt"] += Repeat("\n[section]\ntitle = R\n", 15); }},
      {"digits in a section title", [](SourceFiles& f) { RenameSection(f, "R01"); },
       "issue.txt:10:", "section list's title font has no glyph for '0' '1'"},
      {"a letter only the list's font has", [](SourceFiles& f) { RenameSection(f, "ÄRAK"); },
       "issue.txt:10:", "caption's title font has no glyph for 'Ä'"},
      {"a mark the reader draws as 1Ah", [](SourceFiles& f) { RenameSection(f, "RAK{@xF9}"); },
       "issue.txt:10:", "has no glyph for '∙'"},
      {"the letters the title fonts have",
       [](SourceFiles& f) { RenameSection(f, "ÁÉÍÓÖŐÚÜŰ ázó, tú-kar"); }},

      {"a link from line 21 onto line 22",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("sor", 20) + Pre("{{át") + Pre("nyúló\\elso}}"));
       },
       "b.txt:22:", "still open at the end of the screen of displayed lines 1 to 21"},
      {"the same link a line earlier",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("sor", 19) + Pre("{{át") + Pre("nyúló\\elso}}"));
       }},
      {"a link over a page break of a labelled part",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("sor", 3) + "#harmadik\n" + Pre("sor", 20) + Pre("{{át") +
                              Pre("nyúló\\elso}}"));
       },
       "b.txt:26:", "displayed lines 4 to 24"},
      {"a link into the right column, with a third page to come",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("sor", 20) + Pre("{{át") + Pre("nyúló\\elso}}") + Pre("sor", 25),
                       "columns = 2\n");
       },
       "b.txt:22:", "starts with its rest"},
      {"a link into the right column of the only screen",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("sor", 20) + Pre("{{át") + Pre("nyúló\\elso}}") + Pre("sor", 20),
                       "columns = 2\n");
       }},
      {"the same link in a part shown as a pop-up",
       [](SourceFiles& f) {
         SecondArticle(f,
                       Pre("sor", 2) + "#harmadik\n" + Pre("sor", 20) + Pre("{{át") +
                           Pre("nyúló\\elso}}") + Pre("sor", 5),
                       "columns = 2\n");
         f["a.txt"] += "\nLásd {{itt\\!!harmadik}}.\n";
       },
       "b.txt:25:", "the pop-up of label 'harmadik' (displayed lines 3 to 23)"},
      {"a link over four lines of a lines article",
       [](SourceFiles& f) {
         SecondArticle(f, "{{egy\nkettő\nhárom\nnégy\\elso}}\n", "format = lines\n");
       },
       "b.txt:2:", "still open after three lines"},
      {"a line too long to lay out",
       [](SourceFiles& f) {
         SecondArticle(f, "", "format = raw\n");
         f["b.txt"] = "#masodik\r\n" + std::string(64000, 'x') + "\r\n";
       },
       "b.txt:2:", "lines of at most 63981"},

      {"pictures of 70 colours on one page",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}") + Pre("{@P071}"));
         AddPictures(f, {{70, 40}, {71, 30}});
       },
       "b.txt:3:", "needs 70 colours"},
      {"pictures of 64 colours on one page",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}") + Pre("{@P071}"));
         AddPictures(f, {{70, 40}, {71, 24}});
       }},
      {"a picture shown twice",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}{@P070}"));
         AddPictures(f, {{70, 40}});
       },
       "b.txt:2:", "needs 80 colours"},
      {"an initial letter beside a picture",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}") + "{@initial A}\nAlma.\n");
         AddPictures(f, {{70, 40}, {100, 30}});
       },
       "b.txt:3:", "needs 70 colours"},
      {"pictures on two pages of one column",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}") + Pre("sor", 20) + Pre("{@P071}"));
         AddPictures(f, {{70, 40}, {71, 30}});
       }},
      {"pictures on the two pages of a two-column screen",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}") + Pre("sor", 20) + Pre("{@P071}"), "columns = 2\n");
         AddPictures(f, {{70, 40}, {71, 30}});
       },
       "b.txt:23:", "displayed lines 1 to 22 needs 70 colours"},
      {"a picture with an all-black palette",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}"));
         AddPictures(f, {{70, 0}});
       },
       "b.txt:2:", "all-black palette"},
      {"a file too short to be a picture",
       [](SourceFiles& f) {
         SecondArticle(f, Pre("{@P070}"));
         f["issue.txt"] += "\n[file 70]\nsource = x.dat\n";
         f["x.dat"] = "adat";
       },
       "b.txt:2:", "too short to be a picture"},
      {"a missing picture in a lines article",
       [](SourceFiles& f) { SecondArticle(f, "{@P099}\n", "format = lines\n"); },
       "b.txt:2:", "shows picture 99, which the issue does not have"},
  };
  return cases;
}

TEST(TavpackScreenRefusal, WhatTheReaderShowsBadlyIsNamedAndJustInsideBuilds) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::string dir;
    // As the lines fall: balanced, some of these would move to the next page.
    CommandResult result = BuildChanged(c.change, dir, false);
    if (c.where.empty()) {
      EXPECT_EQ(result.exitCode, 0) << result.err;
      continue;
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(dir + "src/" + c.where), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

// An unpacked issue says checks = warn: each of these is then a warning
// with its file and line, and the issue is built as it stands.
TEST(TavpackScreenRefusal, UnderChecksWarnEachIsAWarningAndTheBuildGoesOn) {
  for (const Case& c : Cases()) {
    if (c.where.empty()) continue;
    SCOPED_TRACE(c.name);
    std::string dir;
    CommandResult result = BuildChanged(
        [&](SourceFiles& f) {
          c.change(f);
          WarnOnly(f);
        },
        dir, false);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("tavpack: " + dir + "src/" + c.where + " warning: "),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::exists(dir + "issue"));
  }
}

// The title fonts are 20 and 24 pixels high: where the letters of a title
// line reach into the line below and meet what it draws, pixel by pixel,
// build warns, naming the title's line and letter, and builds the issue.
TEST(TavpackScreenRefusal, TitlesThatRunIntoTheLineBelowAreWarnedOf) {
  struct TitleCase {
    std::string name;
    std::string lines;  // b.txt after its label
    std::string warning = "";  // a part of the warning at b.txt:2; empty for none
  };
  const std::vector<TitleCase> cases = {
      {"a tall title over text", "{@title2}CIM\nSzöveg.\n", "the 'I' of this title line"},
      {"a descender over text", "{@title1}Gyors\n{@pre}ŐŐŐŐŐŐŐŐ\n", "the 'y' of this title line"},
      {"text beside the title's letters, not under them",
       "{@title1}Gyors\n{@pre}                    ŐŐŐŐŐ\n"},
      {"an empty line under the title", "{@title2}Gyors\n\nSzöveg.\n"},
      {"a title whose letters stay in their row", "{@title1}CIM\nŐŐŐŐŐŐ.\n"},
      {"a title at the foot of a page", Pre("sor", 20) + "{@title2}Gyors\nSzöveg.\n"},
      {"a picture under the title", "{@title2}CIM\n{@pre}{@P070}\n", "over what displayed line 2 draws"},
      {"a picture right of it", "{@title2}CIM\n{@pre}                    {@P070}\n"},
      {"a button link's shading", "{@title1}Gyors\n{{i i i\\masodik}}\n", "the 'y'"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir;
    CommandResult result = BuildChanged(
        [&](SourceFiles& f) {
          SecondArticle(f, c.lines);
          AddPictures(f, {{70, 8}});
        },
        dir, false);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string where = "tavpack: " + dir + "src/b.txt:2: warning: ";
    if (c.warning.empty()) {
      EXPECT_EQ(result.err.find("title line"), std::string::npos) << result.err;
      continue;
    }
    EXPECT_NE(result.err.find(where), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.warning), std::string::npos) << result.err;
  }
}

}  // namespace

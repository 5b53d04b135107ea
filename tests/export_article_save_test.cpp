// Saving an article in-process over small issues: the names of the files,
// the header's range line and the confirmation, the label boxes of a whole
// article, the magazine's own format, the pictures beside the article,
// picture-only articles, names the issue makes unsafe, and a full disk;
// one small article compared byte for byte with the file it must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "article/line_table.h"
#include "article/markup.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "export/article_save.h"
#include "export/save_header.h"
#include "platform/console.h"
#include "platform/files.h"
#include "settings/settings_file.h"
#include "settings/settings_state_writers.h"
#include "tests/export_fixture.h"
#include "tests/issue_fixture.h"
#include "tests/test_platform.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TestLabel;

constexpr uint8_t kSavedColour = 184;
constexpr uint8_t kRefusalColour = 68;
constexpr uint16_t kPictureFile = 13;  // "PICTURE13" in the small issue
constexpr int kWholeArticle = -1;      // a save from the contents screen
constexpr int kOpeningView = 0;        // a section save of the article's opening view

const std::string kPicture = "PICTURE13";
const std::string kTextSaved = "A teljes cikk TXT form\xA0tumba elmentve.";

struct Article {
  std::string title;
  std::string text;
};

// The small issue with these articles first and these labels.
IssueContents Issue(const std::vector<Article>& articles,
                    const std::vector<TestLabel>& labels = {}) {
  IssueContents contents = testing_support::SmallIssue();
  for (size_t i = 0; i < articles.size(); ++i) {
    if (i >= contents.texts.size()) contents.AddArticle("", {});
    contents.header.Articles[i].title = articles[i].title;
    contents.texts[i].assign(articles[i].text.begin(), articles[i].text.end());
  }
  contents.files[19] = testing_support::LabelDatabase(labels);
  return contents;
}

// The lines of a saved file.
std::vector<std::string> FileLines(const std::string& name) {
  return export_testing::CrLfLines(ReadFile(name));
}

// The text of the header's range line.
std::string RangeLine(bool wholeArticle) {
  return wholeArticle ? "\xBATartom\xA0ny : Teljes cikk                 \xBA"
                      : "\xBATartom\xA0ny : Linkelt sz\x94vegr\x82sz          \xBA";
}

class ArticleSaveTest : public export_testing::SaveTest {
 protected:
  // Saves article the way the reader's screens do: from the contents
  // screen (kWholeArticle), or from the viewer at the opening view or at
  // label k's section.
  void Save(uint16_t article, int view) {
    LoadText(article, true, true);
    if (view == kWholeArticle) {
      SaveArticle(true);
      return;
    }
    if (view == kOpeningView)
      SetArticleRange(1);
    else
      OpenLabel(static_cast<uint16_t>(view));
    SaveArticle(false);
  }

  // Removes what a save wrote into the working directory.
  void ClearWork() {
    for (const fs::directory_entry& entry : fs::directory_iterator(root + "work"))
      if (entry.path().filename() != "sub") fs::remove(entry.path());
  }

  // The bytes the text window holds, read without refilling it.
  static std::string WindowBytes() {
    const uint32_t base = CurrentText().Base();
    const uint32_t held = std::min(CurrentText().Count(), kTextWindowBytes - 1);
    std::string bytes;
    for (uint32_t p = base + 1; p <= base + held; ++p) bytes += static_cast<char>(ReadTextByte(p));
    return bytes;
  }

  std::set<std::string> With(std::set<std::string> tree,
                             const std::vector<std::string>& names) const {
    for (const std::string& name : names) tree.insert("work/" + name);
    return tree;
  }
};

TEST_F(ArticleSaveTest, FilesAreNamedByWhatIsSaved) {
  Start(Issue({{"Els\x93", article_testing::NumberedLines(12)},
               {"M\xA0sodik", article_testing::NumberedLines(6)},
               {"Harmadik", article_testing::NumberedLines(3)}},
              {{"a5", 1, 5}, {"a9", 1, 9}, {"b1", 2, 1}, {"b4", 2, 4}}));
  struct Case {
    const char* what;
    uint16_t article;
    int view;
    uint8_t format;
    std::string name;
  } cases[] = {
      {"a whole article", 1, kWholeArticle, 1, "TAVIRON4.001"},
      {"the opening view before the first label", 1, kOpeningView, 1, "TAV0.001"},
      {"the first label's section", 1, 1, 1, "TAV1.001"},
      {"the second label's section", 1, 2, 1, "TAV2.001"},
      {"a section in the magazine's own format", 1, 2, 2, "TAVIRON4.001"},
      {"an opening view that starts at a label on line 1", 2, kOpeningView, 1, "TAV1.002"},
      {"that article's second label", 2, 4, 1, "TAV2.002"},
      {"a section of an article without labels", 3, kOpeningView, 1, "TAVIRON4.003"},
  };
  const std::set<std::string> empty = Tree();
  for (const Case& c : cases) {
    WritableSettings().Article_Save_Format = c.format;
    Save(c.article, c.view);
    EXPECT_EQ(Tree(), With(empty, {c.name, "descript.ion"})) << c.what;
    EXPECT_EQ(TakeBoxCount(), 1u) << c.what;
    ClearWork();
  }

  WritableSettings().Article_Save_Format = 1;
  WritableSettings().Description_Save = false;
  Save(1, kWholeArticle);
  EXPECT_EQ(Tree(), With(empty, {"TAVIRON4.001"})) << "described without Description_Save";
  EXPECT_EQ(TakeBoxCount(), 1u);
}

// The header and the confirmation say "the whole article" exactly when the
// saved lines are all the article's.
TEST_F(ArticleSaveTest, TheRangeLineAndTheMessageTellWhetherTheWholeArticleWasSaved) {
  Start(Issue({{"Egy", article_testing::NumberedLines(8)},
               {"Kett\x93", article_testing::NumberedLines(8)},
               {"H\xA0rom", article_testing::NumberedLines(4)}},
              {{"s1", 1, 1}, {"s5", 2, 5}}));
  const std::string sectionSaved = "Az aktu\xA0lis link TXT form\xA0tumba elmentve.";
  struct Case {
    const char* what;
    uint16_t article;
    int view;
    std::string name;
    bool wholeArticle;
    std::string message;
    int first, last;  // the lines written
  } cases[] = {
      {"one label, on line 1: its opening view", 1, kOpeningView, "TAV1.001", true, kTextSaved, 1,
       8},
      {"the same section reached by its label", 1, 1, "TAV1.001", true, kTextSaved, 1, 8},
      {"the opening view before a label on line 5", 2, kOpeningView, "TAV0.002", false,
       sectionSaved, 1, 4},
      {"that label's section", 2, 2, "TAV1.002", false, sectionSaved, 5, 8},
      {"an article without labels", 3, kOpeningView, "TAVIRON4.003", true, kTextSaved, 1, 4},
  };
  for (const Case& c : cases) {
    Save(c.article, c.view);
    const std::vector<std::string> lines = FileLines(c.name);
    ASSERT_EQ(lines.size(), 10u + c.last - c.first + 1) << c.what;
    EXPECT_EQ(lines[6], RangeLine(c.wholeArticle)) << c.what;
    for (int line = c.first; line <= c.last; ++line)
      EXPECT_EQ(lines[10 + line - c.first], "line " + std::to_string(line)) << c.what;
    ExpectBox(c.message, kSavedColour, c.what);
    ClearWork();
  }

  WritableSettings().Article_Save_Format = 2;
  Save(2, kOpeningView);
  ExpectBox("A teljes cikk TAVIRON form\xA0tumba elmentve.", kSavedColour, "own format");
}

// Boxes 1 ... 12 before the lines their labels point at; a line that two
// labels point at gets one box, line 1 none, and another article's label
// none here.
TEST_F(ArticleSaveTest, AWholeArticleMarksItsLabelsWithNumberedBoxes) {
  std::vector<TestLabel> labels = {{"top", 1, 1}, {"l3b", 1, 3}};
  for (int line = 2; line <= 13; ++line) labels.push_back({"l" + std::to_string(line), 1, line});
  labels.push_back({"other", 2, 7});
  Start(Issue({{"Cimk\x82s", article_testing::NumberedLines(14)},
               {"M\xA0sik", article_testing::NumberedLines(9)}},
              labels));
  Save(1, kWholeArticle);

  std::string body;
  for (int line = 1; line <= 14; ++line) {
    body += "line " + std::to_string(line) + "\r\n";
    if (line + 1 >= 2 && line + 1 <= 13) body += LabelBox(line);
  }
  const std::string saved = ReadFile("TAVIRON4.001");
  ASSERT_GT(saved.size(), body.size());
  EXPECT_EQ(saved.substr(saved.size() - body.size()), body);
  EXPECT_NE(saved.find("\xC3\xC4\xC4> 12. LINK <\xC4\xC4\xB4\r\n\xC0" + std::string(16, '\xC4') +
                       "\xD9\r\nline 13\r\n"),
            std::string::npos);
  ExpectBox(kTextSaved, kSavedColour, "whole");
}

// The article as the issue stores it, unscrambled, in two blocks of the
// copy, whatever the wrapping mode and wherever the save starts; the text
// window still holds the text afterwards.
TEST_F(ArticleSaveTest, TheOwnFormatIsTheArticleByteForByte) {
  const std::string text =
      "\x9D"
      "312007Justified line\x02"
      "060\r\n" +
      article_testing::Pattern(70000) + "\r\n{_link\\l}}\r\ntail";
  Start(Issue({{"Saj\xA0t", text}}, {{"l3", 1, 3}}));
  WritableSettings().Article_Save_Format = 2;
  for (int16_t wrapping : {int16_t{1}, int16_t{2}}) {
    WritableSettings().Wraping_Mode = wrapping;
    for (int view : {kWholeArticle, kOpeningView, 1}) {
      const std::string what =
          "mode " + std::to_string(wrapping) + ", view " + std::to_string(view);
      LoadText(1, true, true);
      if (view == kOpeningView) SetArticleRange(1);
      if (view > 0) SetLabelRange(static_cast<uint16_t>(view), 1);
      SaveArticle(view == kWholeArticle);
      EXPECT_TRUE(ReadFile("TAVIRON4.001") == text) << what;
      const std::string held = WindowBytes();
      EXPECT_TRUE(held == text.substr(CurrentText().Base(), held.size()))
          << what << ": the text window was not put back";
      ExpectBox("A teljes cikk TAVIRON form\xA0tumba elmentve.", kSavedColour, what);
      ClearWork();
    }
  }
}

// Three P of one picture: three files of the picture as stored, counted in
// the confirmation; a number that names no file is refused and not
// counted. The text keeps the places whether or not pictures are saved.
TEST_F(ArticleSaveTest, ThePicturesOfASaveLieBesideIt) {
  Start(Issue({{"K\x82pes", "A\x7FP013 b\r\n\x7FP013\r\nc\x7FP013\x7FP099\r\n"}}));
  const std::set<std::string> empty = Tree();
  const std::vector<std::string> pictures = {"001_1.lbm", "001_2.lbm", "001_3.lbm"};
  struct Case {
    uint8_t format;
    bool pictureSave;
    std::string message;
  } cases[] = {
      {1, true, "A teljes cikk TXT form\xA0tumba+3 db k\x82p LBM form\xA0tumba elmentve."},
      {2, true, "A teljes cikk TAVIRON form\xA0tumba+3 db k\x82p LBM form\xA0tumba elmentve."},
      {1, false, kTextSaved},
  };
  for (const Case& c : cases) {
    const std::string what = "format " + std::to_string(c.format) +
                             (c.pictureSave ? " with pictures" : " without pictures");
    WritableSettings().Article_Save_Format = c.format;
    WritableSettings().Picture_Save = c.pictureSave;
    Save(1, kWholeArticle);
    std::vector<std::string> names = {"TAVIRON4.001", "descript.ion"};
    if (c.pictureSave) names.insert(names.end(), pictures.begin(), pictures.end());
    EXPECT_EQ(Tree(), With(empty, names)) << what;
    for (const std::string& name : pictures) {
      if (c.pictureSave) {
        EXPECT_EQ(ReadFile(name), kPicture) << what << ": " << name;
      }
    }
    if (c.format == 1) {
      const std::vector<std::string> lines = FileLines("TAVIRON4.001");
      ASSERT_EQ(lines.size(), 13u) << what;
      EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()),
                (std::vector<std::string>{"A[1.k\x82p] b", "[2.k\x82p]", "c[3.k\x82p][4.k\x82p]"}))
          << what;
    }
    std::vector<ShownBox> boxes;
    if (c.pictureSave) boxes.push_back({"Nincs ilyen file az \xA3js\xA0gban: 99", kRefusalColour});
    boxes.push_back({c.message, kSavedColour});
    ExpectBoxes(boxes, what);
    ClearWork();
  }
}

// The contents screen loads an article for the own format without its
// lines; the pictures are still those of this article.
TEST_F(ArticleSaveTest, TheOwnFormatFindsThePicturesOfAnArticleLoadedWithoutItsLines) {
  Start(
      Issue({{"K\x82pes", "first\r\nsecond\r\nthird \x7FP013\r\n"}, {"R\x94vid", "one line\r\n"}}));
  WritableSettings().Article_Save_Format = 2;
  WritableSettings().Picture_Save = true;
  LoadText(2, true, true);
  LoadText(1, false, true);
  SaveArticle(true);
  EXPECT_EQ(ReadFile("001_1.lbm"), kPicture);
  ExpectBox("A teljes cikk TAVIRON form\xA0tumba+1 db k\x82p LBM form\xA0tumba elmentve.",
            kSavedColour, "own format");
}

// Saved twice: the picture as stored and two equal lines in descript.ion,
// the file named in UTF-8 there as on disk, the title in the code page;
// and the article is still the picture it was.
TEST_F(ArticleSaveTest, APictureOnlyArticleIsSavedAsItsPicture) {
  IssueContents contents = Issue({{"K\x82p",
                                   "\xA8"
                                   "013"}});
  contents.header.FileStem = "K\x82p";
  Start(contents);
  for (int time = 1; time <= 2; ++time) {
    Save(1, kWholeArticle);
    ExpectBox("A k\x82p LBM form\xA0tumba elmentve", kSavedColour, std::to_string(time));
  }
  EXPECT_EQ(ReadFile("K\xC3\xA9p001.lbm"), kPicture);
  EXPECT_EQ(ReadFile("descript.ion"), "K\xC3\xA9p001.lbm K\x82p\r\nK\xC3\xA9p001.lbm K\x82p\r\n");
  int picture = 0;
  ASSERT_TRUE(PictureOnlyArticle(CurrentText(), picture));
  EXPECT_EQ(picture, kPictureFile);
}

TEST_F(ArticleSaveTest, NamesTheIssueMakesUnsafeAreRefusedAndNothingIsWritten) {
  struct Case {
    std::string issueName, fileStem, text;
    int view;
    std::string name;
  } cases[] = {
      {"../UP", "TAV", "text\r\n", kWholeArticle, "../UP.001"},
      {"sub/IN", "TAV", "text\r\n", kWholeArticle, "sub/IN.001"},
      {"/tmp/ABS", "TAV", "text\r\n", kWholeArticle, "/tmp/ABS.001"},
      {".hidden", "TAV", "text\r\n", kWholeArticle, ".hidden.001"},
      {"TAVIRON4", "C:", "text\r\nmore\r\n", kOpeningView, "C:0.001"},
      {"TAVIRON4", "a\\b",
       "\xA8"
       "013",
       kWholeArticle, "a\\b001.lbm"},
      {"TAVIRON4", "../",
       "\xA8"
       "013",
       kWholeArticle, "../001.lbm"},
  };
  const std::set<std::string> empty = Tree();
  bool started = false;
  for (const Case& c : cases) {
    IssueContents contents = Issue({{"Cikk", c.text}}, {{"l2", 1, 2}});
    contents.header.IssueName = c.issueName;
    contents.header.FileStem = c.fileStem;
    if (started)
      Reload(contents);
    else
      Start(contents);
    started = true;
    Save(1, c.view);
    ExpectBox("A file neve nem megengedett: \"" + c.name + "\"", kRefusalColour, c.name);
    EXPECT_EQ(Tree(), empty) << c.name;
  }
  EXPECT_FALSE(fs::exists("/tmp/ABS.001"));
}

TEST_F(ArticleSaveTest, TheSmallArticleIsSavedAsExpected) {
  const std::string text =
      "\x1D"
      "1Kis cikk\x02"
      "060\r\n"
      "\x7F\xDB"
      "E\r\n"
      "\x9D"
      "000000z az els\x93 bekezd\x82s, \x80id\x82zet\".\r\n"
      "#nem l\xA0tszik\r\n"
      "K\x82p: \x7FP013 \x7FYsz\x82p\x7FN.\r\n"
      "Ugr\xA0s: {{gomb\\masodik}} \x82s {#sima\\cel}}.\r\n"
      "\x7F"
      "F2Kisbet\x96s sor\r\n"
      "\r\n"
      "V\x82ge.\r\n";
  Start(Issue({{"Kis cikk", text}}, {{"elso", 1, 1}, {"masodik", 1, 4}, {"cel", 1, 6}}));
  Save(1, kWholeArticle);
  const std::string expected = ReadFile(TAVIRON_TEST_FILES "/export_saved_article.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_TRUE(ReadFile("TAVIRON4.001") == expected)
      << platform::Cp437ToUtf8(ReadFile("TAVIRON4.001"));
  EXPECT_EQ(ReadFile("descript.ion"), "TAVIRON4.001 Kis cikk\r\n");
  ExpectBox(kTextSaved, kSavedColour, "small article");
}

// The disk fills while the article is written: the stop reports it, and
// the older file is whole, with no half copy and no description beside it.
class FullDiskTest : public ArticleSaveTest, public testing::WithParamInterface<uint8_t> {};

TEST_P(FullDiskTest, AFullDiskKeepsTheOlderFile) {
  Start(Issue({{"Hossz\xA3", article_testing::NumberedLines(200)}}));
  WritableSettings().Article_Save_Format = GetParam();
  testing_support::WriteFile("TAVIRON4.001", "the older file");
  platform::LimitDiskSpace(1000);
  const auto ended = testing_support::RunUntilExit([] { SaveArticle(true); });
  platform::LimitDiskSpace(-1);
  EXPECT_EQ(ended, 0);
  EXPECT_NE(platform::ConsoleText().find("160"), std::string::npos) << platform::ConsoleText();
  EXPECT_EQ(ReadFile("TAVIRON4.001"), "the older file");
  EXPECT_EQ(Tree(), (std::set<std::string>{"work", "work/sub", "work/TAVIRON4.001"}));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, FullDiskTest, testing::Values(uint8_t{1}, uint8_t{2}));

// The file is written, then the disk is full for its description: the
// lines already in descript.ion stay whole.
TEST_F(ArticleSaveTest, AFailedDescriptionKeepsTheEarlierLines) {
  Start(Issue({{"Le\xA1rt", article_testing::NumberedLines(3)}}));
  Save(1, kWholeArticle);
  TakeBoxCount();
  const std::string saved = ReadFile("TAVIRON4.001");
  testing_support::WriteFile("descript.ion", "OLD.TXT a line before\r\n");
  platform::LimitDiskSpace(static_cast<int64_t>(saved.size()) + 5);
  const auto ended = testing_support::RunUntilExit([] { SaveArticle(true); });
  platform::LimitDiskSpace(-1);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(ReadFile("TAVIRON4.001"), saved);
  EXPECT_EQ(ReadFile("descript.ion"), "OLD.TXT a line before\r\n");
}

}  // namespace

// Interface sets: an issue whose manifest gives articles alone takes its
// frame, bars, dialogs, logos, animations, palette and cursors from the
// stock set installed with tavpack, or from a set it names; without a set
// build refuses, naming the roles left empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "tests/main_loop_fixture.h"
#include "tests/tavpack_fixture.h"
#include "tests/test_platform.h"
#include "tools/tavpack/interface_set.h"

namespace {

namespace fs = std::filesystem;
using namespace tavpack_testing;
using testing_support::ReadFile;

std::string TavpackDirectory() { return fs::path(TAVPACK_BINARY).parent_path().string(); }

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The documented example holds articles, a background and a picture only;
// the reader opens it to its contents screen and an article.
TEST(TavpackInterface, TheExampleOpensToItsContentsAndAnArticle) {
  if (!main_loop_testing::DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  main_loop_testing::DemoReader reader;
  std::string issue = reader.Directory() + "taviron4";
  fs::remove(issue);
  CommandResult built = Build(TAVPACK_EXAMPLE_DIR, issue, false, TAVIRON_BINARY);
  ASSERT_EQ(built.exitCode, 0) << built.err;

  // With the logos: both are shown before the contents screen.
  auto run = reader.Run(
      "wait 300\nshot contents\nkey Right\nwait 2\nkey Enter\nwait 40\nshot article\n", {});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  main_loop_testing::Shot contents = reader.ShotNamed("contents");
  main_loop_testing::Shot article = reader.ShotNamed("article");
  ASSERT_FALSE(contents.Empty());
  ASSERT_FALSE(article.Empty());
  // The frame's head between the pointer's rest and the save icon.
  const main_loop_testing::Rect frame{24, 0, 590, 40}, bottomBar{0, 422, 639, 479};
  const main_loop_testing::Rect textBand{16, 80, 616, 400};
  for (const main_loop_testing::Rect& part : {frame, bottomBar}) {
    bool drawn = false;
    for (int y = part.y1; y <= part.y2 && !drawn; ++y)
      for (int x = part.x1; x <= part.x2 && !drawn; ++x) drawn = contents.At(x, y) != 0;
    EXPECT_TRUE(drawn) << "the stock interface is drawn at y " << part.y1;
  }
  EXPECT_TRUE(main_loop_testing::SameRegion(contents, article, frame));
  EXPECT_FALSE(main_loop_testing::SameRegion(contents, article, textBand)) << "an article opened";
}

TEST(TavpackInterface, TheStockSetLiesBesideTavpackOrOneLevelUp) {
  std::string dir = testing_support::MakeTempDir();
  fs::create_directories(dir + "tree/" + kStockInterfaceDirectory);
  fs::create_directories(dir + "installed/bin");
  fs::create_directories(dir + "installed/" + kStockInterfaceDirectory);
  fs::create_directories(dir + "alone");
  struct Case {
    std::string programDirectory, expected;
  } cases[] = {
      {dir + "tree", dir + "tree/" + kStockInterfaceDirectory},
      {dir + "installed/bin", dir + "installed/" + kStockInterfaceDirectory},
      {dir + "alone", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StockInterfaceFolder(c.programDirectory), c.expected) << c.programDirectory;
}

// The tavpack executable moved to an installed layout finds the stock set
// there; moved anywhere else it refuses the example, naming what is missing.
TEST(TavpackInterface, AMovedTavpackFindsItsSetOrNamesTheRolesLeftEmpty) {
  std::string dir = testing_support::MakeTempDir();
  fs::create_directories(dir + "bin");
  fs::create_directories(dir + "share/taviron4");
  fs::copy_file(TAVPACK_BINARY, dir + "bin/tavpack");
  fs::copy(StockInterfaceFolder(TavpackDirectory()), dir + kStockInterfaceDirectory,
           fs::copy_options::recursive);
  std::string build = " build " + std::string(TAVPACK_EXAMPLE_DIR) + " --bare -o ";
  EXPECT_EQ(std::system((dir + "bin/tavpack" + build + dir + "issue > /dev/null").c_str()), 0);
  EXPECT_EQ(ReadIssue(dir + "issue").files[0],
            Bytes(ReadFile(dir + kStockInterfaceDirectory + "/001.lbm")));

  std::string elsewhere = testing_support::MakeTempDir();
  fs::copy_file(TAVPACK_BINARY, elsewhere + "tavpack");
  EXPECT_NE(std::system((elsewhere + "tavpack" + build + dir + "other 2> " + dir + "err").c_str()),
            0);
  std::string err = ReadFile(dir + "err");
  for (const char* part : {"does not give file 1 (frame), file 2 (bottom bar)",
                           "file 59 (opening animation 2) and the palette",
                           "the stock interface set is not installed"})
    EXPECT_NE(err.find(part), std::string::npos) << part << "\n" << err;
  EXPECT_FALSE(fs::exists(dir + "other"));
}

// What the manifest gives wins; then leave-empty; then the named set.
TEST(TavpackInterface, AManifestTakesWhatItLeavesOutFromTheSetItNames) {
  std::string dir = testing_support::MakeTempDir();
  fs::create_directories(dir + "src");
  fs::copy(StockInterfaceFolder(TavpackDirectory()), dir + "src/sajat",
           fs::copy_options::recursive);
  testing_support::WriteFile(dir + "src/sajat/057.ani", "zaro");
  testing_support::WriteFile(dir + "src/sajat/palette.pal", std::string(768, '\x07'));
  SourceFiles files = MinimalSources();
  std::string& manifest = files["issue.txt"];
  manifest.replace(manifest.find("palette = palette.pal\n"), 22,
                   "interface = sajat\nleave-empty = 15 8\n");
  manifest += "\n[file 58]\nsource = nyito.ani\n";
  files["nyito.ani"] = "nyito";
  WriteSources(dir + "src/", files);
  CommandResult built = Build(dir + "src", dir + "issue");
  ASSERT_EQ(built.exitCode, 0) << built.err;

  IssueContents issue = ReadIssue(dir + "issue");
  ASSERT_EQ(issue.files.size(), 59u);
  EXPECT_EQ(issue.files[57 - 1], Bytes("zaro"));
  EXPECT_EQ(issue.files[58 - 1], Bytes("nyito"));
  EXPECT_TRUE(issue.files[8 - 1].empty());
  EXPECT_TRUE(issue.files[15 - 1].empty());
  EXPECT_EQ(issue.files[11 - 1], Bytes(ReadFile(dir + "src/sajat/011.lbm")));
  EXPECT_EQ(issue.palette[0], 7);
  EXPECT_EQ(issue.cursors[0], 0x20) << "the manifest's own cursors";
}

}  // namespace

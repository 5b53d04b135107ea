// What the tests leave behind: the directories of a failing test stay with
// every shot its runs wrote, the others go.
#include "tests/temp_dirs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/main_loop_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(TempDirs, AFailedTestKeepsItsDirectoriesAndSaysWhereAPassedOneLosesThem) {
  const fs::path base = fs::temp_directory_path() / "taviron-temp-dirs-test";
  std::ostringstream report;
  std::string failed, passed;
  {
    // The inner scope ends before the checks because the removal happens in the destructor.
    testing_support::TempDirs dirs(base);
    failed = dirs.Make();
    dirs.EndTest(true, report);
    passed = dirs.Make();
    dirs.EndTest(false, report);
  }
  EXPECT_TRUE(fs::is_directory(failed));
  EXPECT_FALSE(fs::exists(passed));
  // Make() ends its path with the same '/' that EndTest writes after the directory, so the strings
  // match.
  EXPECT_EQ(report.str(), "kept for a look: " + failed + "\n");
  // The kept directory is still inside, so the destructor left the base in place.
  fs::remove_all(base);
}

TEST(TempDirs, ALaterRunKeepsTheShotsOfTheRunBefore) {
  if (!main_loop_testing::DemoReader::Available()) GTEST_SKIP() << "the demo issue is not built";
  main_loop_testing::DemoReader reader;
  // Both runs share one reader and its directory; with a reader for each, no run could overwrite
  // another's shots.
  for (int run = 0; run < 2; ++run) ASSERT_EQ(reader.Run("wait 40\nshot start\n").exitCode, 0);
  EXPECT_TRUE(fs::is_regular_file(reader.Directory() + "run-1/start.png"));
  EXPECT_FALSE(reader.ShotNamed("start").Empty());
}

}  // namespace

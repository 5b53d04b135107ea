// The reader run as a user runs it: headless, with a script, reading what
// it printed, the files it wrote and its screen dumps.
#include <gtest/gtest.h>

#include "tests/issue_fixture.h"
#include "tests/run_reader.h"
#include "tests/test_platform.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunReader;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A directory holding a small issue file "issue"; the settings file goes
// beside it.
std::string IssueDir() {
  // The temporary directory's name ends with a slash, so file names are appended to it directly
  // here and in the tests.
  std::string dir = testing_support::MakeTempDir();
  auto bytes = testing_support::BareIssueBytes(testing_support::SmallIssue());
  testing_support::WriteFile(dir + "issue", std::string(bytes.begin(), bytes.end()));
  return dir;
}

// With no settings file beside the issue the reader opens the sound card chooser, so the script
// has to answer it before the start-up can go on.
TEST(StartupScenario, FirstStartRunsTheSetupThenWritesTheLog) {
  std::string dir = IssueDir();
  // Both dumps are taken before Right moves the choice, so they show the chooser as it first
  // appears; Enter then confirms the new choice.
  testing_support::WriteFile(dir + "script.txt",
                             "wait 3\ntext chooser\nshot chooser\nkey Right\nkey Enter\n");
  auto run = RunReader({"--issue", dir + "issue", "--script", dir + "script.txt", "--shots", dir},
                       dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Contains(ReadFile(dir + "chooser.txt"), "Hangkártya beállítása"));
  EXPECT_FALSE(ReadFile(dir + "chooser.png").empty());
  EXPECT_TRUE(Contains(ReadFile(dir + "taviron4.ini"), "Sound_Device_Number=4"))
      << "Right chose no sound card";
  // The last entry holds four log lines joined by line ends, which also proves that they follow
  // one another with nothing in between.
  for (const char* line : {" TAVIRON #4  október  (kernel v2.11)", "Starting Taviron...",
                           "──────────────────-", "Total Free XMS Memory : 4096 KB",
                           "Free XMS Memory after allocations: 1344 KB",
                           "Loading Content... OK\nLoading Palette... OK\n"
                           "Loading Mouse cursors... OK\nLoading Hyper Text Database... OK"})
    EXPECT_TRUE(Contains(run.out, line)) << line << "\n" << run.out;
}

// One directory serves all the runs, and each later run lowers one budget, so a changed output can
// be put down to that budget.
TEST(StartupScenario, BudgetsReachTheLowMemoryModeAndTheMemoryMessage) {
  std::string dir = IssueDir();
  testing_support::WriteFile(dir + "script.txt", "key Enter\n");
  // This run answers the chooser and leaves a settings file behind. The runs below have no script
  // to press a key, so without it they would meet the chooser.
  ASSERT_EQ(RunReader({"--issue", dir + "issue", "--script", dir + "script.txt"}, dir).exitCode, 0);

  // In the log of the first test a full start takes 4096 - 1344 = 2752 KB. A budget of 2000 KB
  // cannot hold that, so the reader falls back to the low memory mode and still ends normally.
  auto low = RunReader({"--issue", dir + "issue", "--xms-kb", "2000"}, dir);
  EXPECT_EQ(low.exitCode, 0);
  EXPECT_TRUE(Contains(low.out, "- Low memory mode ENABLED")) << low.out;

  auto none = RunReader({"--issue", dir + "issue", "--no-xms"}, dir);
  EXPECT_TRUE(Contains(none.out, "A HIMEM.SYS nincs installálva.")) << none.out;

  // Too little conventional memory is reported on the output and not through the exit code, which
  // stays 0.
  auto small = RunReader({"--issue", dir + "issue", "--dos-kb", "100"}, dir);
  EXPECT_EQ(small.exitCode, 0);
  EXPECT_TRUE(Contains(small.out, "Nincs elég konvencionális memória a program futtatásához."))
      << small.out;
  EXPECT_FALSE(Contains(small.out, "Total Free XMS")) << "nothing after the failed check";
}

TEST(StartupScenario, AMissingOrForeignIssueFileIsRefused) {
  std::string dir = IssueDir();
  testing_support::WriteFile(dir + "script.txt", "key Enter\n");
  // The settings must exist first, so that the runs below get past the chooser to the opening of
  // the issue file.
  ASSERT_EQ(RunReader({"--issue", dir + "issue", "--script", dir + "script.txt"}, dir).exitCode, 0);
  auto missing = RunReader({"--issue", dir + "nothing"}, dir);
  EXPECT_EQ(missing.exitCode, 0);
  EXPECT_TRUE(Contains(missing.out, "Nem tudom elérni az .exe file-t.")) << missing.out;
  // A file that opens but holds only the letter x must give a different message from one that is
  // absent.
  testing_support::WriteFile(dir + "foreign", std::string(70000, 'x'));
  auto foreign = RunReader({"--issue", dir + "foreign"}, dir);
  EXPECT_TRUE(Contains(foreign.out, "Nem található a lapszám tartalma az .exe file-ban."))
      << foreign.out;
}

TEST(StartupScenario, OptionsAreCheckedBeforeAnythingRuns) {
  std::string dir = testing_support::MakeTempDir();
  auto help = RunReader({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--issue", "--headless", "--script", "--shots", "--scale",
                             "--xms-kb", "--dos-kb", "--no-big-video", "/SETUP", "/nologo"})
    EXPECT_TRUE(Contains(help.out, option)) << option;

  // A faulty option value ends with code 2 and names the option on the error stream, apart from
  // the code 0 of start-up failures.
  auto bad = RunReader({"--scale", "zero"}, dir);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(Contains(bad.err, "--scale")) << bad.err;

  // "press" is not a script command, so the script is refused with the number of its line.
  testing_support::WriteFile(dir + "bad.txt", "press Enter\n");
  auto script = RunReader({"--script", dir + "bad.txt"}, dir);
  EXPECT_EQ(script.exitCode, 2);
  EXPECT_TRUE(Contains(script.err, "line 1")) << script.err;
}

TEST(StartupScenario, AHeadlessRunThatNeverEndsIsStopped) {
  std::string dir = testing_support::MakeTempDir();
  // The chooser waits for a key that never comes while the script waits.
  testing_support::WriteFile(dir + "script.txt", "wait 100000\n");
  // The script would wait 100000 ticks, far beyond the limit of 50, so only the limit can end this
  // run; code 3 sets it apart from a normal end and from a usage fault.
  auto run = RunReader({"--issue", dir + "issue", "--script", dir + "script.txt",
                        "--max-ticks", "50"},
                       dir);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(Contains(run.err, "50 ticks")) << run.err;
}

}  // namespace

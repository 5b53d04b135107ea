// Writes that must not lose what was on the disk: a file replaced only when
// its new bytes are complete, an append that either lands whole or leaves
// the file as it was, and the simulated full disk that tests them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/files.h"
#include "tests/test_platform.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Each test writes into a temporary folder of its own, so Names() can compare the whole listing
// and a temporary file left behind shows up as one name too many.
class SafeWriteTest : public testing::Test {
 protected:
  void SetUp() override { directory = testing_support::MakeTempDir(); }
  void TearDown() override {
    // The limit belongs to no object of a test, so it is lifted here, also when an ASSERT has
    // ended the test early.
    platform::LimitDiskSpace(-1);
    // This must come before remove_all: files cannot be removed from a folder without write
    // permission, which is how the test of the unwritable folder would leave it if it stopped
    // halfway.
    fs::permissions(directory, fs::perms::owner_all);
    fs::remove_all(directory);
  }

  // Directory iteration has no fixed order; the set makes the listing comparable with ==.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
      names.insert(entry.path().filename().string());
    return names;
  }

  // Replaces path with bytes through a ReplacingFile; answers the first error.
  static int Replace(const std::string& path, const std::string& bytes) {
    // The object is local, so when a step fails it is destroyed without a commit, and the cleanup
    // the tests look for has to come from its destructor.
    platform::ReplacingFile file;
    int error = file.Create(path);
    if (error == platform::kFileOk)
      error = file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (error == platform::kFileOk) error = file.Commit();
    return error;
  }

  std::string directory;
};

TEST_F(SafeWriteTest, AReplacedFileChangesOnlyOnCommit) {
  const std::string path = directory + "SAVED.TXT";
  WriteFile(path, "old");
  {
    // The inner block ends the object's life before the final checks, so the listing shows what is
    // left after both the commit and the destructor.
    platform::ReplacingFile file;
    ASSERT_EQ(file.Create(path), platform::kFileOk);
    ASSERT_EQ(file.Write("new bytes", 9), platform::kFileOk);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(Names().size(), 2u) << "the new bytes wait beside the old file";
    ASSERT_EQ(file.Commit(), platform::kFileOk);
  }
  EXPECT_EQ(ReadFile(path), "new bytes");
  EXPECT_EQ(Names(), std::set<std::string>{"SAVED.TXT"});
}

// However the write ends without a commit, the old file stays and the
// temporary file goes.
TEST_F(SafeWriteTest, AWriteThatEndsWithoutCommitLeavesTheOldFile) {
  const std::string path = directory + "SAVED.TXT";
  // Way 0 leaves the cleanup to the destructor, way 1 calls Abandon, after which Commit must
  // answer kFileNotOpen, and way 2 runs out of disk during the write.
  for (int way = 0; way < 3; ++way) {
    WriteFile(path, "old");
    if (way == 0) {
      platform::ReplacingFile file;
      ASSERT_EQ(file.Create(path), platform::kFileOk);
      file.Write("half", 4);
    } else if (way == 1) {
      platform::ReplacingFile file;
      ASSERT_EQ(file.Create(path), platform::kFileOk);
      file.Write("half", 4);
      file.Abandon();
      EXPECT_EQ(file.Commit(), platform::kFileNotOpen);
    } else {
      // The 20 bytes meet a limit of 5, so the write fails and Replace never reaches Commit. The
      // limit then stays set until TearDown.
      platform::LimitDiskSpace(5);
      EXPECT_EQ(Replace(path, "more than five bytes"), platform::kDeviceWriteFault);
    }
    EXPECT_EQ(ReadFile(path), "old") << "way " << way;
    EXPECT_EQ(Names(), std::set<std::string>{"SAVED.TXT"}) << "way " << way;
  }
}

TEST_F(SafeWriteTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
  const std::string kept = directory + "KEPT";
  WriteFile(kept, "old");
  // Mode 0640 differs from the 0644 a new file gets under a umask of 022, so the old file's mode
  // must really be carried over.
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(Replace(kept, "new"), platform::kFileOk);
  EXPECT_EQ(fs::status(kept).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // The umask is shared by the whole process: it is fixed for this one call and put back at once.
  // 0666 without 022 gives the 0644 expected below.
  const mode_t mask = umask(022);
  ASSERT_EQ(Replace(directory + "NEW", "new"), platform::kFileOk);
  umask(mask);
  EXPECT_EQ(fs::status(directory + "NEW").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(SafeWriteTest, AFolderThatCannotBeWrittenRefusesAndKeepsTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const std::string path = directory + "SAVED.TXT";
  WriteFile(path, "old");
  // Only the folder loses its write permission, not the file. The refused append therefore shows
  // that AppendWhole needs a writable folder as well.
  fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(Replace(path, "new"), platform::kAccessDenied);
  EXPECT_EQ(platform::AppendWhole(path, "x", 1), platform::kAccessDenied);
  fs::permissions(directory, fs::perms::owner_all);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"SAVED.TXT"});
}

TEST_F(SafeWriteTest, AnAppendLandsWholeOrNotAtAll) {
  const std::string path = directory + "descript.ion";
  // The folder is still empty here, so the first append also has to create the file.
  ASSERT_EQ(platform::AppendWhole(path, "A.001 one\r\n", 11), platform::kFileOk);
  ASSERT_EQ(platform::AppendWhole(path, "A.002 two\r\n", 11), platform::kFileOk);
  EXPECT_EQ(ReadFile(path), "A.001 one\r\nA.002 two\r\n");

  // Only 4 of the 13 bytes would fit. An append that kept what it could would leave "A.00" behind
  // the second line.
  platform::LimitDiskSpace(4);
  EXPECT_EQ(platform::AppendWhole(path, "A.003 three\r\n", 13), platform::kDeviceWriteFault);
  EXPECT_EQ(ReadFile(path), "A.001 one\r\nA.002 two\r\n");
}

TEST_F(SafeWriteTest, TheSimulatedDiskFillsAcrossWrites) {
  // The first write uses 6 of the 10 bytes, the second gets its first 4 onto the disk and still
  // reports the fault, and the third finds nothing left. A plain File keeps such a partial write,
  // unlike AppendWhole.
  platform::LimitDiskSpace(10);
  platform::File file;
  ASSERT_EQ(file.Create(directory + "F"), platform::kFileOk);
  EXPECT_EQ(file.Write("123456", 6), platform::kFileOk);
  EXPECT_EQ(file.Write("789012", 6), platform::kDeviceWriteFault);
  EXPECT_EQ(file.Write("3", 1), platform::kDeviceWriteFault);
  file.Close();
  EXPECT_EQ(ReadFile(directory + "F"), "1234567890");
}

}  // namespace

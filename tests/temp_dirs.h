// The temporary directories of a test binary, all under one base. Those made
// while a test ran that then failed stay, so that the shots and files of a
// failing scenario (and the shots it compared them with) can be looked at;
// their paths are written out at the end of that test. The others go when
// the binary ends.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

class TempDirs {
 public:
  explicit TempDirs(std::filesystem::path base) : base_(std::move(base)) {}
  ~TempDirs() { RemoveUnkept(); }

  // A fresh empty directory, its path ending with '/'.
  std::string Make();
  // The running test ended: a failed one keeps the directories made since
  // the previous end, and says where they are.
  void EndTest(bool failed, std::ostream& report);
  // Removes every directory not kept (the base too once it is empty).
  void RemoveUnkept();

 private:
  std::filesystem::path base_;
  int made_ = 0;
  std::vector<std::filesystem::path> sinceLastTest_;
  std::vector<std::filesystem::path> unkept_;
};

}  // namespace testing_support

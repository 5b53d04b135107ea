/*
 * Hands out numbered directories and, when a test ends, moves those of a passed one to the removal
 * list. The paths of a failed test are only reported and then forgotten, so the final removal
 * never reaches them.
 */
#include "tests/temp_dirs.h"

namespace testing_support {

std::string TempDirs::Make() {
  std::filesystem::path dir = base_ / std::to_string(made_++);
  std::error_code ignored;
  // The number restarts at 0 with each object, so an earlier one may have left files here.
  std::filesystem::remove_all(dir, ignored);
  std::filesystem::create_directories(dir);
  sinceLastTest_.push_back(dir);
  return dir.string() + "/";
}

void TempDirs::EndTest(bool failed, std::ostream& report) {
  for (const std::filesystem::path& dir : sinceLastTest_) {
    if (failed)
      report << "kept for a look: " << dir.string() << "/\n";
    else
      unkept_.push_back(dir);
  }
  sinceLastTest_.clear();
}

void TempDirs::RemoveUnkept() {
  std::error_code ignored;
  for (const std::filesystem::path& dir : unkept_) std::filesystem::remove_all(dir, ignored);
  for (const std::filesystem::path& dir : sinceLastTest_) std::filesystem::remove_all(dir, ignored);
  unkept_.clear();
  sinceLastTest_.clear();
  std::filesystem::remove(base_, ignored);  // only when nothing was kept
}

}  // namespace testing_support

/*
 * Writes the given pixels to a temporary file, makes that the issue file and loads the cursors
 * from it; the old path is saved before the switch.
 */
#include "tests/cursor_sheet_fixture.h"

#include "input/cursors.h"
#include "platform/files.h"
#include "tests/test_platform.h"

namespace testing_support {

std::string LoadCursorSheet(const std::vector<uint8_t>& images) {
  const std::string saved = platform::IssueFilePath();
  const std::string path = MakeTempDir() + "cursors.bin";
  WriteFile(path, std::string(images.begin(), images.end()));
  platform::SetIssueFilePath(path);
  LoadCursors(0);
  return saved;
}

}  // namespace testing_support

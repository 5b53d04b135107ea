/*
 * Streams a range of the issue through the work buffer into a replacing file, with every file step
 * checked.
 */
#include "export/issue_copy.h"

#include <algorithm>
#include <span>

#include "article/text_window.h"
#include "content/content_layout.h"
#include "content/shared_buffers.h"
#include "export/saved_file.h"
#include "platform/files.h"

void CopyIssueRange(const IssueRange& range, const std::string& diskName, bool unscramble) {
  // Must come before the first read, which overwrites the window's bytes in the work buffer.
  SaveTextWindow();
  platform::File issue;
  platform::ReplacingFile output;
  auto check = [&output](int error) { StopOnFileError(output, error); };
  check(issue.OpenRead(platform::IssueFilePath()));
  check(output.Create(diskName));
  check(issue.Seek(range.position));
  const std::span<uint8_t> buffer = WorkBuffer();
  // 150,000 bytes go as 64,000, 64,000 and 22,000; an empty range still creates an empty file.
  for (uint32_t left = range.length; left > 0;) {
    const uint32_t block = std::min(left, kCopyBlockBytes);
    check(issue.ReadExact(buffer.data(), block));
    if (unscramble) ScrambleBytes(buffer.first(block));
    check(output.Write(buffer.data(), block));
    left -= block;
  }
  check(output.Commit());
  check(issue.Close());
  RestoreTextWindow();
}

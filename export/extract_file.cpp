#include "export/extract_file.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "article/markup.h"
#include "article/text_window.h"
#include "content/content_block.h"
#include "content/shared_buffers.h"
#include "export/disk_file_name.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "ui/message_box.h"

namespace {

constexpr uint32_t kCopyBlockBytes = 64000;
constexpr uint8_t kErrorColour = 68;
constexpr uint8_t kSavedColour = 184;

void RefuseMissingFile(std::string_view number) {
  MessageBox("Nincs ilyen file az \xA3js\xA0gban: " + std::string(number), kErrorColour);
}

}  // namespace

bool ExtractFile(uint16_t file, std::string_view name) {
  IssueRange stored;
  if (!EmbeddedFileRange(file, stored)) {
    RefuseMissingFile(std::to_string(file));
    return false;
  }
  if (!SafeFileName(name)) {
    MessageBox("A file neve nem megengedett: \"" + std::string(name) + "\"", kErrorColour);
    return false;
  }
  uint32_t size = stored.length;

  SaveTextWindow();
  platform::File issue;
  platform::ReplacingFile output;
  // A failed copy leaves an older file of that name as it was.
  auto check = [&output](int error) {
    if (error == platform::kFileOk) return;
    output.Abandon();
    platform::IoErrorStop(error);
  };
  check(issue.OpenRead(platform::IssueFilePath()));
  check(output.Create(DiskFileName(name)));
  check(issue.Seek(stored.position));
  std::span<uint8_t> buffer = WorkBuffer();
  while (size > 0) {
    const uint32_t block = std::min(size, kCopyBlockBytes);
    check(issue.ReadExact(buffer.data(), block));
    check(output.Write(buffer.data(), block));
    size -= block;
  }
  check(output.Commit());
  check(issue.Close());
  RestoreTextWindow();
  return true;
}

void ExtractFileLink(std::string_view target) {
  const std::string_view digits = target.substr(std::min<size_t>(1, target.size()), 3);
  const std::optional<uint16_t> file = ThreeDigitNumber(digits);
  if (!file) {
    RefuseMissingFile(digits);
    return;
  }
  const std::string_view name = target.substr(4);
  if (ExtractFile(*file, name))
    MessageBox("A file a lemezre kimentve \x80" + std::string(name) + "\" n\x82ven.", kSavedColour);
}

/*
 * Resolves a file number to its range in the issue, vets the name and only then copies, so a
 * refusal leaves the disk untouched.
 */
#include "export/extract_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "article/markup.h"
#include "content/content_block.h"
#include "export/disk_file_name.h"
#include "export/issue_copy.h"
#include "export/saved_names.h"
#include "ui/message_box.h"

namespace {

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
  if (!SavedNameAllowed(name)) return false;
  CopyIssueRange(stored, DiskFileName(name), false);
  return true;
}

void ExtractFileLink(std::string_view target) {
  // The start is clamped to the target's size because substr throws beyond it. Byte 0xFB followed
  // by "012A.TXT" gives the digits "012" and the name "A.TXT".
  const std::string_view digits = target.substr(std::min<size_t>(1, target.size()), 3);
  const std::optional<uint16_t> file = ThreeDigitNumber(digits);
  if (!file) {
    RefuseMissingFile(digits);
    return;
  }
  const std::string_view name = target.substr(4);
  // A false result needs no message here: ExtractFile has already shown its refusal.
  if (ExtractFile(*file, name))
    MessageBox("A file a lemezre kimentve \x80" + std::string(name) + "\" n\x82ven.", kSavedColour);
}

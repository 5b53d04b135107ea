/*
 * Appends one line pairing a saved file's disk name with its title.
 */
#include "export/description_file.h"

#include <string>

#include "export/disk_file_name.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "settings/settings_file.h"

void AppendDescription(std::string_view name, std::string_view title) {
  // With the setting off nothing is opened, so a missing "descript.ion" is not created either.
  if (!CurrentSettings().Description_Save) return;
  const std::string line = DiskFileName(name) + " " + std::string(title) + "\r\n";
  const int error =
      platform::AppendWhole("descript.ion", line.data(), static_cast<uint32_t>(line.size()));
  if (error != platform::kFileOk) platform::IoErrorStop(error);
}

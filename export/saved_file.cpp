/*
 * Writes a whole file as create, write and commit, passing each result through one check that ends
 * the program on an error.
 */
#include "export/saved_file.h"

#include "platform/exit.h"

void StopOnFileError(platform::ReplacingFile& output, int error) {
  if (error == platform::kFileOk) return;
  // The stop does not come back through the caller's destructors.
  output.Abandon();
  platform::IoErrorStop(error);
}

void WriteSavedFile(const std::string& diskName, std::string_view bytes) {
  platform::ReplacingFile output;
  StopOnFileError(output, output.Create(diskName));
  StopOnFileError(output, output.Write(bytes.data(), static_cast<uint32_t>(bytes.size())));
  // Until this succeeds, an older file of that name stays in place.
  StopOnFileError(output, output.Commit());
}

// Files a save writes into the current directory: each takes the place of
// an older file of its name only once it is complete, so a full disk or a
// failed write leaves the older one as it was; then the I/O error stop
// ends the program.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

// Nothing when error is 0; otherwise abandons output (the older file stays)
// and ends the program through the I/O error stop.
void StopOnFileError(platform::ReplacingFile& output, int error);

// Creates or replaces diskName (a name on disk) with bytes.
void WriteSavedFile(const std::string& diskName, std::string_view bytes);

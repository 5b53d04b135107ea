// Saving one of the embedded files, byte for byte, into a file of
// the current directory: from a link whose target names the file, and for
// the picture save.
#pragma once

#include <cstdint>
#include <string_view>

// Creates (or overwrites) name (code-page bytes, made into its DiskFileName)
// in the current directory with embedded file `file` (1 ... FileCount). The
// copy goes through the work buffer, so the TextWindow is kept in the
// ExtendedStore meanwhile. A number that names no file (outside the file
// section, or a slot that holds nothing) or an unsafe name is refused with
// a message box in colour 68 and nothing written (false). A file error ends
// the program through the I/O error stop.
bool ExtractFile(uint16_t file, std::string_view name);

// A link target of byte 0xFB, three decimal digits (the file number) and
// the name: ExtractFile, then the confirmation box in colour 184. Digits
// that are no number are refused like a missing file.
void ExtractFileLink(std::string_view target);

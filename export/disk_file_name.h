// Names of the files the reader creates in the current directory: files
// saved from links, articles, pictures and the reading state. The reader
// makes these names in the code page of its texts; on disk they are UTF-8,
// so that other programs of the host show the Hungarian letters.
#pragma once

#include <string>
#include <string_view>

// Whether name may be created in the current directory: no path or drive
// (no '/', '\\', ':'), no control byte or 0x7F, not starting with a dot
// (so neither "." nor ".." nor a hidden file), and at least one character
// other than dots and spaces.
bool SafeFileName(std::string_view name);

// The name under which a file named `name` (code-page bytes that passed
// SafeFileName) is created: the same letters in UTF-8. A description line
// in "descript.ion" names the file by this name too. Messages on screen
// keep showing the code-page name.
std::string DiskFileName(std::string_view name);

// The files tavpack reads and writes. Outputs appear whole or not at all:
// they are written beside their place under a temporary name and renamed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Reads a whole file; false with a short reason ("no such file", ...).
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& problem);

bool IsDirectory(const std::string& path);

// Writes path through a temporary file and a rename; mode 0755 when
// executable, else 0644.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, bool executable,
                        std::string& problem);

// Writes a folder of files (relative path -> bytes) as dir, which must not
// exist or be empty; the files are written into a temporary folder beside
// it that is then renamed.
bool WriteFolder(const std::string& dir, const std::map<std::string, std::string>& files,
                 std::string& problem);

// The folder of the running tavpack executable (empty when unknown).
std::string OwnDirectory();

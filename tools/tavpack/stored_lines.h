// The lines of a text as the issue stores it (articles, the file
// catalogue): each ended by CR LF.
#pragma once

#include <string_view>
#include <vector>

// The lines that end with CR LF (without the CR LF); the bytes after the
// last CR LF are never displayed and are not a line.
std::vector<std::string_view> StoredLines(std::string_view text);

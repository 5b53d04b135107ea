// How many of the 64 palette entries that the reader lends to article
// pictures and initial letters a picture takes: it remaps the picture's
// colours up to the last one that is not black, one entry each, in turn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The entries `picture` takes; none, with the reason, when the reader
// would stop on it instead (too short to hold a palette, all black).
std::optional<int> LentColours(const std::vector<uint8_t>& picture, std::string& problem);

// A cursor sheet of a test's own, loaded from a file that stands in for
// the issue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Loads images (the twelve cursors' pixels, one after the other) as the
// cursor sheet; answers the issue file's path to put back afterwards.
std::string LoadCursorSheet(const std::vector<uint8_t>& images);

}  // namespace testing_support

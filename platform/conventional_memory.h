// Free conventional memory, a budget set by --dos-kb.
#pragma once

#include <cstdint>

namespace platform {

uint32_t FreeConventionalBytes();
// Takes bytes from the budget; answers false (taking nothing) when too few
// are free.
bool ReserveConventional(uint32_t bytes);
void ReleaseConventional(uint32_t bytes);

}  // namespace platform

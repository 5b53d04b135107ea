// The free-memory check made before every large reservation of
// conventional memory.
#pragma once

#include <cstdint>

// Ends the program (exit code 0) with the out-of-memory message when fewer
// than bytes of conventional memory are free; the large-mode wording names
// the "/LARGE" line tables.
void CheckConventionalMemory(uint32_t bytes, bool largeMode);

// The message and the exit of that check, for a reservation the budget
// refused.
[[noreturn]] void StopForConventionalMemory(bool largeMode);

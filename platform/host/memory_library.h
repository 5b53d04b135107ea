// Loading a shared library that the program carries as bytes of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform::host {

// Loads the library whose file is image (dlopen, RTLD_NOW | RTLD_LOCAL),
// named name where the system shows it: from an anonymous memory file, or
// where there is none (or it cannot be loaded from there), from a private
// temporary file in $XDG_RUNTIME_DIR or /tmp, removed as soon as it is
// loaded. Nothing stays on disk either way. Null with the reason in failure
// when it cannot be loaded.
void* LoadLibraryFromMemory(std::span<const uint8_t> image, const char* name, std::string& failure);

}  // namespace platform::host

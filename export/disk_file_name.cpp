/*
 * Vets code-page names and converts them to UTF-8; the conversion does no vetting itself.
 */
#include "export/disk_file_name.h"

#include <cstdint>

#include "platform/code_page.h"

bool SafeFileName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  bool named = false;
  for (char c : name) {
    // Where char is signed, letters from 0x80 up would otherwise compare below 0x20.
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    if (c != '.' && c != ' ') named = true;
  }
  return named;
}

std::string DiskFileName(std::string_view name) { return platform::Cp437ToUtf8(name); }

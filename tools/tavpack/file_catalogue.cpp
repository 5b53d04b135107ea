/*
 * Turns catalogue entries into the text of embedded file 21 and back. Decoding ends by encoding
 * its own result and comparing the bytes, so a catalogue is accepted only when the encoder would
 * have written exactly it.
 */
#include "tools/tavpack/file_catalogue.h"

#include <string_view>

#include "tools/tavpack/stored_lines.h"

namespace {

constexpr size_t kDescriptionJumpChars = 20;

// Adding 1000 and dropping the first digit keeps leading zeros: 7 becomes "1007", then "B007.DAT".
std::string EntryName(int number) { return "B" + std::to_string(1000 + number).substr(1) + ".DAT"; }

}  // namespace

std::vector<uint8_t> EncodeFileCatalogue(const std::vector<CatalogueEntry>& entries) {
  std::string text;
  for (const CatalogueEntry& entry : entries)
    text += EntryName(entry.number) + " " + entry.text + "\r\n";
  return {text.begin(), text.end()};
}

bool DecodeFileCatalogue(const std::vector<uint8_t>& bytes, std::vector<CatalogueEntry>& entries) {
  entries.clear();
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::string_view line : StoredLines(text)) {
    // The text starts at offset 9, so ten characters leave it at least one.
    if (line.size() < 10 || line[0] != 'B') return false;
    int number = 0;
    for (char c : line.substr(1, 3)) {
      if (c < '0' || c > '9') return false;
      number = 10 * number + (c - '0');
    }
    entries.push_back({number, std::string(line.substr(9))});
  }
  // Whatever the lines hold, only bytes that encode back the same count.
  return EncodeFileCatalogue(entries) == bytes;
}

std::optional<std::string> DescriptionJumpLabel(const std::string& text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  // A lone "#" gives an empty label name, not nullopt.
  return text.substr(1, kDescriptionJumpChars);
}

// The FileCatalogue, embedded file 21: one line per described file, "B",
// its number in three digits, ".DAT", a space and the text (a picture's
// description, a downloadable file's description, or a background's
// PictureLevel), each line ended by CR LF, in ascending file numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CatalogueEntry {
  int number = 0;
  std::string text;  // code-page bytes
};

std::vector<uint8_t> EncodeFileCatalogue(const std::vector<CatalogueEntry>& entries);

// The entries of a catalogue in exactly that form; false when the bytes
// are anything else (then only the bytes themselves describe it).
bool DecodeFileCatalogue(const std::vector<uint8_t>& bytes, std::vector<CatalogueEntry>& entries);

// A description "#name" makes a click on the picture jump to the label
// named by the next 20 characters (what the reader keeps of it): that
// name, or nothing for a description that is no jump.
std::optional<std::string> DescriptionJumpLabel(const std::string& text);

// The reader copies the catalogue, rounded up to an even length, behind
// offset 40,000 of a 65,536-byte block.
constexpr size_t kMaxFileCatalogueBytes = 25535;

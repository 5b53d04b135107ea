// The binary sources of an issue: embedded files by their format, the
// base palette and the cursor images.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/content_layout.h"
#include "tools/tavpack/manifest.h"
#include "tools/tavpack/source_error.h"

// Reads the source of an embedded file: a picture (indexed PNG converted,
// .lbm checked) or the bytes as they are. Faults name the manifest line.
bool LoadEmbeddedFile(const Manifest& manifest, const ManifestFile& file,
                      std::vector<uint8_t>& bytes, SourceError& error);

// The reader shows palette components of 0 to 63.
constexpr uint8_t kMostPaletteComponent = 63;

// The base palette from a picture's palette (.png or .lbm; 8-bit
// components become 6-bit ones) or from a file of 768 bytes of 6-bit
// components.
bool LoadPalette(const Manifest& manifest, std::array<uint8_t, kPaletteBytes>& palette,
                 SourceError& error);

// The twelve cursor images from a file of 3,888 bytes, or from a text file
// (.txt) that draws them:
//   colour X = 15        the character X stands for colour 15
//   cursor 1             then 18 lines of 18 characters, the image's rows
// '.' stands for colour 32, which the reader leaves transparent, unless
// given another colour; lines starting with '#' outside images are comments.
bool LoadCursors(const Manifest& manifest, std::array<uint8_t, kCursorBytes>& cursors,
                 SourceError& error);
bool ParseCursorText(const std::string& text, const std::string& fileName,
                     std::array<uint8_t, kCursorBytes>& cursors, SourceError& error);

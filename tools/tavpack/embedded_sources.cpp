/*
 * Loads the files, palette and cursor images that a manifest names and gives back their bytes. A
 * palette may come from a picture, which then goes through LoadEmbeddedFile like any other, and
 * cursors may be drawn as text, which LoadCursors hands to ParseCursorText; otherwise both are raw
 * bytes of an exact size. Faults in reading or size are reported on the manifest line that names
 * the file, faults in a cursor drawing on the drawing's own line.
 */
#include "tools/tavpack/embedded_sources.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>

#include "picture/lbm_decoder.h"
#include "tools/png_import.h"
#include "tools/tavpack/host_files.h"
#include "tools/tavpack/ini_text.h"

namespace {

// What "." means in a cursor drawing until a colour line gives it another number.
constexpr uint8_t kTransparentCursorColour = 32;

// Lets .PNG and .png count as the same. The characters pass as unsigned char because tolower is
// undefined for negative values.
std::string LowerExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

bool ReadSource(const Manifest& manifest, const std::string& relative, int line, std::string& bytes,
                SourceError& error) {
  std::string problem;
  if (ReadWholeFile(SourcePath(manifest, relative), bytes, problem)) return true;
  return Fail(error, manifest.path, line,
              "cannot read " + SourcePath(manifest, relative) + ": " + problem);
}

}  // namespace

bool LoadEmbeddedFile(const Manifest& manifest, const ManifestFile& file,
                      std::vector<uint8_t>& bytes, SourceError& error) {
  if (file.format == FileFormat::kPicture) {
    std::string path = SourcePath(manifest, file.source);
    std::string message;
    std::string probe;
    // ImportPicture opens the path itself; this read only makes sure that a file that cannot be
    // read is reported as such, with its path. The bytes read are dropped.
    if (!ReadWholeFile(path, probe, message))
      return Fail(error, manifest.path, file.line, "cannot read " + path + ": " + message);
    if (ImportPicture(path, bytes, message)) return true;
    return Fail(error, manifest.path, file.line, message);
  }
  std::string raw;
  if (!ReadSource(manifest, file.source, file.line, raw, error)) return false;
  bytes.assign(raw.begin(), raw.end());
  return true;
}

bool LoadPalette(const Manifest& manifest, std::array<uint8_t, kPaletteBytes>& palette,
                 SourceError& error) {
  std::string extension = LowerExtension(manifest.palette);
  if (extension == ".png" || extension == ".lbm") {
    // A manifest entry made up on the spot sends the palette's picture through the same loader,
    // with paletteLine so that a fault names the palette's line.
    ManifestFile picture{0, manifest.palette, FileFormat::kPicture, std::nullopt,
                         manifest.paletteLine};
    std::vector<uint8_t> lbm;
    if (!LoadEmbeddedFile(manifest, picture, lbm, error)) return false;
    // The picture stores every component as its 6-bit value times 4.
    for (uint32_t i = 0; i < kPaletteBytes; ++i) palette[i] = lbm[kPicturePaletteOffset + i] / 4;
    return true;
  }
  std::string bytes;
  if (!ReadSource(manifest, manifest.palette, manifest.paletteLine, bytes, error)) return false;
  // The size is checked first, as the loop below reads exactly kPaletteBytes bytes.
  if (bytes.size() != kPaletteBytes)
    return Fail(error, manifest.path, manifest.paletteLine,
                SourcePath(manifest, manifest.palette) + " has " + std::to_string(bytes.size()) +
                    " bytes; a palette file has 768 (256 colours of red, green, blue)");
  for (uint32_t i = 0; i < kPaletteBytes; ++i) {
    palette[i] = static_cast<uint8_t>(bytes[i]);
    // Three bytes make a colour, so a fault at byte 500 is reported as colour 500 / 3 = 166.
    if (palette[i] > kMostPaletteComponent)
      return Fail(error, manifest.path, manifest.paletteLine,
                  SourcePath(manifest, manifest.palette) + ": colour " + std::to_string(i / 3) +
                      " has a component of " + std::to_string(palette[i]) + "; at most 63");
  }
  return true;
}

// Lines are read in order, so a colour must be given before the cursor that uses it, and giving it
// again changes only the cursors after that. The cursors may come in any order, but each must be
// drawn exactly once. After a fault the array may be partly filled.
bool ParseCursorText(const std::string& text, const std::string& fileName,
                     std::array<uint8_t, kCursorBytes>& cursors, SourceError& error) {
  std::map<char, uint8_t> colours = {{'.', kTransparentCursorColour}};
  // One longer than the count, so that the cursor numbers from 1 serve as indices.
  std::array<bool, kCursorCount + 1> drawn{};
  std::vector<std::string_view> lines = SplitSourceLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    std::string_view line = lines[i];
    size_t first = line.find_first_not_of(" \t");
    // Applies only between entries: the rows of a cursor are read further down, where "#" can be a
    // colour's character.
    if (first == std::string_view::npos || line[first] == '#') continue;
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    unsigned value = 0;
    char key = 0;
    char end = 0;
    std::string entry(line);
    // Exactly 2 means that nothing follows the number; a character after it makes 3, and the line
    // is then refused as no cursor line either. Blanks before the key are skipped, so a space
    // cannot be a key.
    if (std::sscanf(entry.c_str(), "colour %c = %u%c", &key, &value, &end) == 2) {
      if (value > 255) return Fail(error, fileName, number, "a colour is a number from 0 to 255");
      colours[key] = static_cast<uint8_t>(value);
      continue;
    }
    if (std::sscanf(entry.c_str(), "cursor %u%c", &value, &end) != 1)
      return Fail(error, fileName, number, "expected 'colour X = N' or 'cursor N'");
    // Must come before value is used: it indexes drawn, and value - 1 gives the place in the
    // array.
    if (value < 1 || value > kCursorCount)
      return Fail(error, fileName, number, "cursors are numbered 1 to 12");
    if (drawn[value])
      return Fail(error, fileName, number, "cursor " + std::to_string(value) + " is drawn twice");
    drawn[value] = true;
    // Moves the outer loop's i over the rows, so they are not read as entries afterwards. Rows are
    // not trimmed: a blank at the end makes 19 characters and is refused.
    for (uint32_t row = 0; row < kCursorSide; ++row) {
      ++i;
      if (i >= lines.size() || lines[i].size() != kCursorSide)
        return Fail(error, fileName, static_cast<int>(i) + 1,
                    "a cursor has 18 rows of exactly 18 characters");
      for (uint32_t column = 0; column < kCursorSide; ++column) {
        auto colour = colours.find(lines[i][column]);
        if (colour == colours.end())
          return Fail(error, fileName, static_cast<int>(i) + 1,
                      std::string("no colour is given for '") + lines[i][column] + "'",
                      static_cast<int>(column) + 1);
        // Images lie one after another, row by row: cursor 2, row 0, column 3 goes to 1 * 18 * 18
        // + 0 + 3 = 327.
        cursors[(value - 1) * kCursorSide * kCursorSide + row * kCursorSide + column] =
            colour->second;
      }
    }
  }
  // Can be told only after the last line, so no line is named and 0 is passed.
  for (uint32_t n = 1; n <= kCursorCount; ++n)
    if (!drawn[n]) return Fail(error, fileName, 0, "cursor " + std::to_string(n) + " is not drawn");
  return true;
}

bool LoadCursors(const Manifest& manifest, std::array<uint8_t, kCursorBytes>& cursors,
                 SourceError& error) {
  std::string bytes;
  if (!ReadSource(manifest, manifest.cursors, manifest.cursorsLine, bytes, error)) return false;
  if (LowerExtension(manifest.cursors) == ".txt")
    return ParseCursorText(bytes, SourcePath(manifest, manifest.cursors), cursors, error);
  // The copy below has no check of its own, so only the exact size, 12 * 18 * 18 = 3888, may reach
  // it.
  if (bytes.size() != kCursorBytes)
    return Fail(error, manifest.path, manifest.cursorsLine,
                SourcePath(manifest, manifest.cursors) + " has " + std::to_string(bytes.size()) +
                    " bytes; a cursor file has 3,888 (12 images of 18 x 18)");
  std::copy(bytes.begin(), bytes.end(), cursors.begin());
  return true;
}

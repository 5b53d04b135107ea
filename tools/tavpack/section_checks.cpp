/*
 * Runs the manifest's sections through two tests and hands what they find to Report with the
 * section's line: first the number of sections, then, title by title, characters without a glyph.
 * Blanks turns stored bytes into drawn ones and asks HasGlyph whether the font table has pixels
 * for them. When Report answers false the check stops there and answers false too.
 */
#include "tools/tavpack/section_checks.h"

#include <string>

#include "article/source_text.h"
#include "graphics/fonts.h"

namespace {

constexpr uint16_t kTitleFontHeight = 20;  // TitleFont1 and TitleFont3

struct TitleFontUse {
  const uint8_t* table;
  const char* where;
};
constexpr TitleFontUse kSectionTitleFonts[] = {
    {TitleFont3, "the section list's"},
    {TitleFont1, "the article list caption's"},
};

// A glyph is 20 rows of two bytes, and the glyphs start at byte 1 of the table: code 82 ('R')
// takes bytes 3281 to 3320. A glyph with no bit set counts as missing.
bool HasGlyph(const uint8_t* table, uint8_t code) {
  const uint32_t first = 2u * kTitleFontHeight * code + 1;
  for (uint32_t i = first; i < first + 2u * kTitleFontHeight; ++i)
    if (table[i] != 0) return true;
  return false;
}

// The byte the reader draws for a stored title byte: it loads 0xFA as a
// space and 0xF9 as 0x1A.
uint8_t DrawnByte(char stored) {
  if (stored == '\xFA') return ' ';
  if (stored == '\xF9') return 0x1A;
  return static_cast<uint8_t>(stored);
}

// The characters of title that font leaves blank, as the source writes them.
std::string Blanks(const std::string& title, const uint8_t* font) {
  std::string blanks;
  for (char stored : title) {
    uint8_t drawn = DrawnByte(stored);
    // A space has no pixels by nature, so it passes before the table is asked; a stored 0xFA
    // passes with it.
    if (drawn == ' ' || HasGlyph(font, drawn)) continue;
    blanks += (blanks.empty() ? "'" : " '") + CodePageToSource(std::string(1, stored), false) + "'";
  }
  return blanks;
}

}  // namespace

bool CheckSectionList(const Manifest& manifest, ReaderFindings& findings, SourceError& error) {
  const std::vector<ManifestSection>& sections = manifest.sections;
  // Index 16 is the 17th section; it is read only once the size test has shown that it exists.
  if (sections.size() > kMostListedSections &&
      !Report(findings, error, manifest.path, sections[kMostListedSections].line,
              "section " + std::to_string(kMostListedSections + 1) +
                  ": the contents screen lists at most " + std::to_string(kMostListedSections) +
                  " sections above its bottom bar (the last one too when Secret_Column is on)"))
    return false;
  for (const ManifestSection& section : sections) {
    for (const TitleFontUse& use : kSectionTitleFonts) {
      std::string blanks = Blanks(section.title, use.table);
      if (blanks.empty()) continue;
      if (!Report(findings, error, manifest.path, section.line,
                  "section title '" + CodePageToSource(section.title, false) + "': " + use.where +
                      " title font has no glyph for " + blanks + ", which would be left blank"))
        return false;
      break;  // one report a title
    }
  }
  return true;
}

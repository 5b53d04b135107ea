#include "content/file_catalogue.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "content/content_block.h"
#include "content/extended_store.h"
#include "settings/case_tables.h"

namespace {

// Where start-up parked the catalogue (embedded file 21).
constexpr int kCatalogueFile = 21;
constexpr int kCatalogueBlock = 12;
constexpr uint32_t kCatalogueOffset = 40000;
constexpr size_t kDescriptionStart = 8;  // the 9th character of the line
constexpr size_t kMaxDescription = 255;

// The catalogue text as the store holds it: the copy is even, one or two
// bytes longer than the file; only the file's own bytes are read.
std::vector<uint8_t> FetchCatalogue() {
  IssueRange range;
  if (!EmbeddedFileRange(kCatalogueFile, range) || BlockHandle(kCatalogueBlock) == 0) return {};
  std::vector<uint8_t> text(2 * ((range.length + 2) / 2));
  uint16_t result = 0;
  FetchFromBlock(kCatalogueBlock, text.data(), static_cast<uint32_t>(text.size()), kCatalogueOffset,
                 result);
  text.resize(range.length);
  return text;
}

std::string DescriptionOf(const std::string& line) {
  size_t from = kDescriptionStart;
  while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) ++from;
  if (from >= line.size()) return {};
  return line.substr(from, kMaxDescription);
}

}  // namespace

std::string CatalogueName(int file) {
  char name[16];
  std::snprintf(name, sizeof name, "B%03d.DAT", file);
  return name;
}

std::string FindFileDescription(int file) {
  const std::string name = CatalogueName(file);
  const std::vector<uint8_t> text = FetchCatalogue();
  size_t lineStart = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '\r' || text[i + 1] != '\n') continue;
    std::string line(text.begin() + static_cast<long>(lineStart),
                     text.begin() + static_cast<long>(i));
    if (UpperCase(line).find(name) != std::string::npos) return DescriptionOf(line);
    lineStart = i + 2;
    ++i;
  }
  return {};
}

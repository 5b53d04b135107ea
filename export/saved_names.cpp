/*
 * Derives file names from the issue's header and the article number, and finds which of an
 * article's labels a view starts at. The names are only composed here; callers pass them to
 * SavedNameAllowed before writing.
 */
#include "export/saved_names.h"

#include "content/content_block.h"
#include "content/label_table.h"
#include "export/disk_file_name.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kRefusalColour = 68;

}  // namespace

std::string ArticleDigits(uint16_t article) {
  std::string digits = std::to_string(article);
  // The size test keeps the unsigned subtraction from wrapping: 7 becomes "007", while 1234 stays
  // as it is.
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

std::string ArticleFileName(uint16_t article) {
  return Header().IssueName + "." + ArticleDigits(article);
}

std::string SectionFileName(uint16_t article, int section) {
  return Header().FileStem + std::to_string(section) + "." + ArticleDigits(article);
}

std::string PictureFileName(uint16_t article, int picture) {
  return ArticleDigits(article) + "_" + std::to_string(picture) + ".lbm";
}

std::string PictureArticleFileName(uint16_t article) {
  return Header().FileStem + ArticleDigits(article) + ".lbm";
}

std::vector<uint16_t> ArticleLabelLines(uint16_t article) {
  const LabelTable& table = Labels();
  std::vector<uint16_t> lines;
  // Entry 0 is skipped, as labels count from 1, and both table sizes bound the index besides the
  // label count.
  for (size_t k = 1; k <= LabelCount() && k < table.articles.size() && k < table.lines.size(); ++k)
    if (table.articles[k] == article) lines.push_back(table.lines[k]);
  return lines;
}

int SectionNumber(uint16_t article, uint16_t viewFirst) {
  const std::vector<uint16_t> lines = ArticleLabelLines(article);
  // A label on line 1 (or 0, which opens at line 1) is the opening view's.
  if (viewFirst <= 1) return !lines.empty() && lines.front() <= 1 ? 1 : 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == viewFirst) return static_cast<int>(i + 1);
  return 0;
}

std::string SavedTitle(uint16_t article) {
  const std::string& title = ArticleTitle(article);
  const size_t first = title.find_first_not_of(' ');
  // A title of spaces alone has no first letter to cut from, so it becomes empty.
  if (first == std::string::npos) return {};
  return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

bool SavedNameAllowed(std::string_view name) {
  if (SafeFileName(name)) return true;
  MessageBox("A file neve nem megengedett: \"" + std::string(name) + "\"", kRefusalColour);
  return false;
}

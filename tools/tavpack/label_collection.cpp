/*
 * Walks an article's stored lines, counts the displayed ones and ties each label line to the
 * number of the next displayed line. CollectLabels runs once per article on the same vector, which
 * lets it find a name already used by an earlier article. EncodeLabelDatabase then writes the
 * vector out in its order.
 */
#include "tools/tavpack/label_collection.h"

#include <string_view>

#include "article/markup.h"
#include "article/source_text.h"
#include "content/label_table.h"
#include "content/shared_buffers.h"
#include "tools/tavpack/stored_lines.h"

namespace {

// The LineTable of a reader started without "/LARGE" holds the tail
// entry as well.
constexpr int kMaxDisplayedLines = kNormalTextLines - 1;

// The view borrows the bytes, so the article text must outlive it and the lines cut from it.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

int SourceLineOf(const ArticleText& text, size_t storedLine) {
  return storedLine < text.sourceLines.size() ? text.sourceLines[storedLine] : 0;
}

std::string Shown(const std::string& name) { return "'" + CodePageToSource(name, false) + "'"; }

}  // namespace

bool CheckDisplayedLines(const ArticleText& text, const std::string& fileName, SourceError& error) {
  int displayed = 0;
  // An empty stored line counts as displayed; CollectLabels must count the same way.
  for (std::string_view line : StoredLines(AsText(text.bytes)))
    if (line.empty() || line[0] != kLabelLineMark) ++displayed;
  if (displayed > kMaxDisplayedLines)
    return Fail(error, fileName, 0,
                "the article has " + std::to_string(displayed) + " displayed lines; at most " +
                    std::to_string(kMaxDisplayedLines) + " fit");
  return true;
}

bool CollectLabels(const ArticleText& text, int article, const std::string& fileName,
                   std::vector<IssueLabel>& labels, SourceError& error) {
  if (!CheckDisplayedLines(text, fileName, error)) return false;
  std::vector<std::string_view> lines = StoredLines(AsText(text.bytes));
  // Displayed lines are numbered anew in each article, so the same-line check below starts here
  // and not at the first label of the issue.
  size_t firstOfArticle = labels.size();
  int displayed = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty() || line[0] != kLabelLineMark) {
      ++displayed;
      continue;
    }
    int sourceLine = SourceLineOf(text, i);
    std::string name(line.substr(1));
    if (name.empty())
      return Fail(error, fileName, sourceLine, "a label line needs a name after '#'");
    if (name.size() > kLabelNameChars)
      return Fail(error, fileName, sourceLine,
                  "label " + Shown(name) + " is " + std::to_string(name.size()) +
                      " characters long; at most " + std::to_string(kLabelNameChars) + " count");
    for (const IssueLabel& other : labels)
      if (other.name == name)
        return Fail(error, fileName, sourceLine,
                    "label " + Shown(name) + " is defined twice (first at " + other.file + ":" +
                        std::to_string(other.sourceLine) + ")");
    bool followed = false;
    // Further label lines are skipped, so a label at the end of the text fails even when other
    // labels follow it.
    for (size_t j = i + 1; j < lines.size() && !followed; ++j)
      followed = lines[j].empty() || lines[j][0] != kLabelLineMark;
    if (!followed)
      return Fail(error, fileName, sourceLine,
                  "label " + Shown(name) + " has no displayed line after it");
    for (size_t k = firstOfArticle; k < labels.size(); ++k)
      if (labels[k].line == displayed + 1)
        return Fail(error, fileName, sourceLine,
                    "label " + Shown(name) + " marks the same line as label " +
                        Shown(labels[k].name) + "; a labelled part needs a line of its own");
    labels.push_back({name, article, displayed + 1, fileName, sourceLine});
  }
  return true;
}

std::vector<uint8_t> EncodeLabelDatabase(const std::vector<IssueLabel>& labels) {
  std::string text = std::to_string(labels.size()) + "\r\n";
  // Adding 100000 and dropping the first digit keeps leading zeros: 42 becomes "100042", then
  // "00042". This holds for 0 to 99999.
  auto fiveDigits = [](int n) { return std::to_string(100000 + n).substr(1); };
  for (const IssueLabel& label : labels)
    text +=
        label.name + "\r\n" + fiveDigits(label.article) + "\r\n" + fiveDigits(label.line) + "\r\n";
  return {text.begin(), text.end()};
}

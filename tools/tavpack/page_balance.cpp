#include "tools/tavpack/page_balance.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "article/line_walker.h"
#include "article/markup.h"
#include "article/view_range.h"
#include "tools/tavpack/stored_lines.h"

namespace {

enum class LineKind {
  Label,    // "#name": not displayed, opens a part
  Empty,    // no bytes: a blank line that may be dropped
  Blank,    // draws no character (a picture or an initial letter may hang from it)
  Heading,  // a title line
  Text,     // draws characters
};

constexpr size_t kInserted = SIZE_MAX;  // a blank line the balance adds

struct Line {
  std::string bytes;
  int sourceLine = 0;
  size_t stored = kInserted;  // its index among the article's stored lines
  LineKind kind = LineKind::Empty;
  int covers = 1;         // lines from this one on that its pictures reach
  bool linkOpen = false;  // a link of it goes on in the next line
};

std::vector<Line> ReadLines(const ArticleText& article) {
  std::string_view all(reinterpret_cast<const char*>(article.bytes.data()), article.bytes.size());
  std::vector<Line> lines;
  for (std::string_view bytes : StoredLines(all)) {
    Line line;
    line.bytes = bytes;
    line.stored = lines.size();
    if (line.stored < article.sourceLines.size()) line.sourceLine = article.sourceLines[line.stored];
    lines.push_back(std::move(line));
  }
  return lines;
}

// What each line is and what it holds together, read with the reader's own
// line walk; the walk goes on over the lines of a part, as links do.
void Classify(std::vector<Line>& lines, const PictureRows& pictureRows) {
  PageWalk page;
  StartPageWalk(page);
  for (Line& line : lines) {
    if (!line.bytes.empty() && static_cast<uint8_t>(line.bytes[0]) == kLabelLineMark) {
      line.kind = LineKind::Label;
      StartPageWalk(page);
      continue;
    }
    const TextSpan text(line.bytes);
    LineWalk walk;
    if (WalkLine(text, {1, text.Length()}, LinePlacement{}, page, walk) != LineWalkError::None)
      StartPageWalk(page);  // the page checks report it
    line.linkOpen = page.openLines > 0;
    bool draws = false;
    for (const LineItem& item : walk.items) {
      if (item.type == LineItemType::Picture)
        line.covers = std::max(line.covers, pictureRows(item.value));
      else if (item.type == LineItemType::InitialLetter)  // drawn from the row below
        line.covers = std::max(line.covers, 1 + pictureRows(item.value));
      else if (item.type == LineItemType::Character)
        draws |= item.byte != ' ' || item.inCaption;
    }
    if (walk.titleStyle != 0)
      line.kind = LineKind::Heading;
    else if (draws)
      line.kind = LineKind::Text;
    else
      line.kind = line.bytes.empty() ? LineKind::Empty : LineKind::Blank;
  }
}

// glued[i]: lines i and i + 1 of a part stay on one page.
class Glue {
 public:
  explicit Glue(size_t lines) : glued_(lines, false) {}

  void Join(size_t from, size_t to) {
    for (size_t i = from; i < to && i + 1 < glued_.size(); ++i) glued_[i] = true;
  }
  bool Joined(size_t i) const { return glued_[i]; }

 private:
  std::vector<bool> glued_;
};

Glue GlueOf(const std::vector<Line>& part, const std::vector<KeptBlock>& blocks) {
  const size_t n = part.size();
  Glue glue(n);
  auto isText = [&](size_t i) { return i < n && part[i].kind == LineKind::Text; };
  std::vector<size_t> texts;
  for (size_t i = 0; i < n; ++i) {
    if (isText(i)) texts.push_back(i);
    glue.Join(i, i + part[i].covers - 1);
    if (part[i].linkOpen) glue.Join(i, i + 1);
  }
  for (size_t i = 0; i < n; ++i) {
    if (part[i].kind == LineKind::Heading) {
      // With the first two lines of its text, or what it has of them.
      auto next = std::upper_bound(texts.begin(), texts.end(), i);
      if (next != texts.end()) glue.Join(i, next + 1 != texts.end() ? next[1] : next[0]);
    }
    // A run of text keeps its first two lines together, and its last two.
    if (isText(i) && isText(i + 1)) {
      if (i == 0 || !isText(i - 1)) glue.Join(i, i + 1);
      if (!isText(i + 2)) glue.Join(i, i + 1);
    }
  }
  if (texts.size() >= 2) glue.Join(texts[texts.size() - 2], texts.back());
  for (const KeptBlock& block : blocks) {
    auto at = [&](size_t stored) {
      return std::find_if(part.begin(), part.end(),
                          [&](const Line& line) { return line.stored == stored; });
    };
    auto first = at(block.first), last = at(block.last);
    if (first != part.end() && last != part.end())
      glue.Join(static_cast<size_t>(first - part.begin()), static_cast<size_t>(last - part.begin()));
  }
  return glue;
}

// Lays out one part (its displayed lines) page by page into out.
std::vector<int> BalancePart(const std::vector<Line>& part, const std::vector<KeptBlock>& blocks,
                             std::vector<Line>& out) {
  const Glue glue = GlueOf(part, blocks);
  std::vector<int> pages;
  auto note = [&](int page) {
    if (pages.empty() || pages.back() != page) pages.push_back(page);
  };
  int row = 0;  // of the next line on its page, from 0
  int page = 1;
  for (size_t first = 0; first < part.size();) {
    size_t last = first;
    while (last + 1 < part.size() && glue.Joined(last)) ++last;
    const int lines = static_cast<int>(last - first + 1);
    if (lines == 1 && part[first].kind == LineKind::Empty && row == 0 && page > 1) {
      note(page);  // a blank line would open the page
      first = last + 1;
      continue;
    }
    if (row > 0 && row + lines > kRowsPerColumn && lines <= kRowsPerColumn) {
      note(page);
      for (; row < kRowsPerColumn; ++row) out.push_back({"", part[first].sourceLine});
      row = 0;
      ++page;
    }
    out.insert(out.end(), part.begin() + static_cast<std::ptrdiff_t>(first),
               part.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    row += lines;
    page += row / kRowsPerColumn;
    row %= kRowsPerColumn;
    first = last + 1;
  }
  return pages;
}

}  // namespace

std::vector<BalancedPart> BalancePages(ArticleText& article, const PictureRows& pictureRows) {
  std::vector<Line> lines = ReadLines(article);
  Classify(lines, pictureRows);
  std::vector<Line> out;
  std::vector<BalancedPart> balanced;
  std::vector<Line> part;
  std::string label;
  bool opening = true;  // no displayed line laid out yet
  auto layOut = [&] {
    std::vector<int> pages = BalancePart(part, article.blocks, out);
    if (!pages.empty()) balanced.push_back({opening ? "" : label, pages});
    opening &= part.empty();
    part.clear();
  };
  for (const Line& line : lines) {
    if (line.kind != LineKind::Label) {
      part.push_back(line);
      continue;
    }
    layOut();
    label = line.bytes.substr(1);
    out.push_back(line);
  }
  layOut();

  std::vector<size_t> moved(lines.size(), kInserted);
  article.bytes.clear();
  article.sourceLines.clear();
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i].stored != kInserted) moved[out[i].stored] = i;
    article.bytes.insert(article.bytes.end(), out[i].bytes.begin(), out[i].bytes.end());
    article.bytes.push_back(kCarriageReturn);
    article.bytes.push_back(kLineFeed);
    article.sourceLines.push_back(out[i].sourceLine);
  }
  std::vector<KeptBlock> blocks;
  for (const KeptBlock& block : article.blocks)
    if (moved[block.first] != kInserted && moved[block.last] != kInserted)
      blocks.push_back({moved[block.first], moved[block.last]});
  article.blocks = blocks;
  return balanced;
}

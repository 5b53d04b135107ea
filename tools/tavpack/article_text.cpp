/*
 * Turns article source into stored lines, each remembered with the source line it came from. The
 * text conversion sorts source lines into block marks, blank lines, labels, lines taken as they
 * stand and paragraph text; paragraph text gathers until a line of another kind flushes it through
 * SplitWords and WrapWords into one shared list of wrapped lines. Blocks are kept as indices into
 * that list, so its lines must stay in order and number until they are stored. The lines and raw
 * conversions do no wrapping.
 */
#include "tools/tavpack/article_text.h"

#include <string>

#include "article/markup.h"
#include "article/source_text.h"
#include "article/text_view.h"
#include "article/view_range.h"
#include "tools/tavpack/ini_text.h"
#include "tools/tavpack/line_reach.h"
#include "tools/tavpack/line_wrap.h"
#include "tools/tavpack/stored_lines.h"

namespace {

constexpr std::string_view kPreformattedMark = "{@pre}";
// Lines of their own around lines that stay on one page (a table).
constexpr std::string_view kBlockStart = "{@block}";
constexpr std::string_view kBlockEnd = "{@endblock}";

// Converts a line, refusing with its line and column. With marks, the
// line is one of a text article, whose soft hyphens and no-break spaces
// the breaking of its paragraph heeds.
bool Convert(std::string_view source, int line, int columnOffset, std::string& bytes,
             SourceError& error, BreakMarks* marks = nullptr) {
  ConversionError problem;
  const bool converted = marks ? SourceToCodePage(source, bytes, *marks, problem)
                               : SourceToCodePage(source, bytes, problem);
  // The column is counted from the start of the source line, so a caller that cut off a prefix
  // passes its length: column 3 after "{@pre}" is reported as 3 + 6 = 9.
  return converted || Fail(error, "", line, problem.message, problem.column + columnOffset);
}

// Looks at converted bytes, where an escape has already become its prefix byte. An empty line has
// no markup.
bool StartsWithMarkup(const std::string& bytes) {
  if (bytes.empty()) return false;
  uint8_t first = static_cast<uint8_t>(bytes[0]);
  return first == kCommandByte || first == kJustifyPrefix || first == kTitlePrefix ||
         first == kSkipPrefix;
}

// Cut before a line is classified, so a block mark with blanks after it still matches and a line
// of blanks counts as empty.
std::string_view TrimRight(std::string_view text) {
  size_t last = text.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Puts the background and column mark on the first displayed line of the
// article and on the first one after every label line.
void MarkSectionStarts(std::vector<WrappedLine>& lines, const ArticleLayout& layout) {
  if (layout.background == 0 && layout.columns == 1) return;
  std::string trailer;
  if (layout.background) {
    trailer += static_cast<char>(kTrailerMark);
    // Adding 1000 and dropping the first digit pads to three digits: 7 gives "1007", then "007".
    trailer += std::to_string(1000 + layout.background).substr(1);
  }
  if (layout.columns == 2) trailer += static_cast<char>(kColumnMark);
  bool sectionStart = true;
  for (WrappedLine& line : lines) {
    if (!line.bytes.empty() && line.bytes[0] == kLabelLineMark) {
      sectionStart = true;
      continue;
    }
    const auto lastByte = static_cast<uint32_t>(line.bytes.size());
    // A first line whose TrailingSkip is not 0 gets no trailer, yet the flag is cleared below all
    // the same, so the mark does not move on to the next line.
    if (sectionStart && TrailingSkip(TextSpan(line.bytes), lastByte) == 0) {
      // The reader takes a trailer only from a line of more than four bytes.
      if (line.bytes.empty() && layout.columns == 1) line.bytes = PlainPrefix();
      // In one column the trailer is four bytes, the mark and three digits, so only an empty line
      // needs the prefix to pass that limit.
      line.bytes += trailer;
    }
    sectionStart = false;
  }
}

// Replaces the whole article, its blocks too, so blocks have to be set after this call.
void Store(const std::vector<WrappedLine>& lines, ArticleText& article) {
  article = ArticleText{};
  for (const WrappedLine& line : lines) {
    article.bytes.insert(article.bytes.end(), line.bytes.begin(), line.bytes.end());
    article.bytes.push_back('\r');
    article.bytes.push_back('\n');
    article.sourceLines.push_back(line.sourceLine);
  }
}

}  // namespace

// The article is written only once every line has passed; on a fault it keeps what it held.
bool ConvertTextArticle(std::string_view source, const ArticleLayout& layout, ArticleText& article,
                        SourceError& error) {
  const int columnCells = ColumnCells(layout.columns);
  std::vector<WrappedLine> lines;
  std::vector<ParagraphLine> paragraph;
  // Wraps the gathered paragraph into lines. Each branch that adds a line of its own must call it
  // first, or the paragraph would land after that line; with nothing gathered it simply succeeds.
  auto flush = [&]() {
    if (paragraph.empty()) return true;
    std::vector<WrapWord> words;
    bool ok = SplitWords(paragraph, words, error) &&
              WrapWords(std::move(words), columnCells, layout.hyphenate, lines, error);
    paragraph.clear();
    return ok;
  };
  // These lines are not wrapped, so their width is checked here; a line that reaches exactly the
  // column's width still fits.
  auto passThrough = [&](std::string bytes, int number) {
    int reach = LineReach(bytes);
    if (reach > kCellPixels * columnCells)
      return Fail(error, "", number,
                  "the line reaches " + std::to_string(reach) + " pixels, its column has " +
                      std::to_string(kCellPixels * columnCells));
    lines.push_back({std::move(bytes), number});
    return true;
  };

  std::vector<KeptBlock> blocks;
  int blockLine = 0;  // the source line of the open block's start; 0: none open
  auto closeBlock = [&](int number) {
    // The last paragraph of the block must be wrapped before its lines are counted, as the page
    // limit is in wrapped lines, not source lines.
    if (!flush()) return false;
    if (blockLine == 0) return Fail(error, "", number, "a block ends here, but none was started");
    const size_t first = blocks.back().first;
    if (lines.size() - first > static_cast<size_t>(kRowsPerColumn))
      return Fail(error, "", blockLine,
                  "the block holds " + std::to_string(lines.size() - first) +
                      " lines, more than the " + std::to_string(kRowsPerColumn) +
                      " of a page it is kept on");
    // An empty block is dropped: with first at 5 and five lines stored, last would become 4 and
    // lie before first.
    if (lines.size() == first)
      blocks.pop_back();
    else
      blocks.back().last = lines.size() - 1;
    blockLine = 0;
    return true;
  };

  int number = 0;
  for (std::string_view raw : SplitSourceLines(source)) {
    ++number;
    std::string_view text = TrimRight(raw);
    std::string bytes;
    BreakMarks marks;
    if (text == kBlockStart) {
      // Flushed before the index is taken, else the paragraph above would be counted into the
      // block.
      if (!flush()) return false;
      if (blockLine)
        return Fail(error, "", number,
                    "a block starts inside the block of line " + std::to_string(blockLine));
      blocks.push_back({lines.size(), lines.size()});
      blockLine = number;
    } else if (text == kBlockEnd) {
      if (!closeBlock(number)) return false;
    } else if (text.empty()) {
      if (!flush()) return false;
      lines.push_back({"", number});
    } else if (text.front() == kLabelLineMark) {
      if (blockLine)
        return Fail(error, "", number,
                    "a label inside the block of line " + std::to_string(blockLine) +
                        " would split it into two parts");
      if (!flush() || !Convert(text, number, 0, bytes, error)) return false;
      lines.push_back({bytes, number});
    } else if (text.substr(0, kPreformattedMark.size()) == kPreformattedMark) {
      if (!flush() ||
          !Convert(text.substr(kPreformattedMark.size()), number,
                   static_cast<int>(kPreformattedMark.size()), bytes, error, &marks) ||
          !passThrough(bytes, number))
        return false;
    } else {
      // Converted before it is known whether the line is paragraph text, since the markup test
      // reads bytes.
      if (!Convert(text, number, 0, bytes, error, &marks)) return false;
      if (StartsWithMarkup(bytes)) {
        if (!flush() || !passThrough(bytes, number)) return false;
      } else {
        paragraph.push_back({bytes, number, marks});
      }
    }
  }
  // A paragraph at the end of the source has no later line to flush it.
  if (!flush()) return false;
  if (blockLine) return Fail(error, "", blockLine, "the block is not ended with {@endblock}");
  // Changes bytes within lines but adds or removes none, so the block indices still hold.
  MarkSectionStarts(lines, layout);
  Store(lines, article);
  article.blocks = blocks;
  return true;
}

// Lines are not trimmed here, so trailing blanks are kept; only the conversion can fail.
bool ConvertLinesArticle(std::string_view source, ArticleText& article, SourceError& error) {
  std::vector<WrappedLine> lines;
  int number = 0;
  for (std::string_view text : SplitSourceLines(source)) {
    ++number;
    std::string bytes;
    if (!Convert(text, number, 0, bytes, error)) return false;
    lines.push_back({bytes, number});
  }
  Store(lines, article);
  return true;
}

ArticleText RawArticle(std::string_view bytes) {
  ArticleText article;
  article.bytes.assign(bytes.begin(), bytes.end());
  size_t lines = StoredLines(bytes).size();
  for (size_t i = 1; i <= lines; ++i) article.sourceLines.push_back(static_cast<int>(i));
  return article;
}

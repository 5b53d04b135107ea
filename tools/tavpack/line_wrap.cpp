#include "tools/tavpack/line_wrap.h"

#include <algorithm>
#include <cstdint>

#include "article/markup.h"

int ColumnCells(int columns) { return columns == 2 ? kTwoColumnCells : kOneColumnCells; }

bool SplitWords(const std::vector<ParagraphLine>& paragraph, std::vector<WrapWord>& words,
                SourceError& error) {
  // The paragraph as one text, its source lines joined by single spaces.
  std::string text;
  std::vector<std::pair<size_t, int>> starts;
  for (const ParagraphLine& line : paragraph) {
    if (!text.empty()) text += ' ';
    starts.push_back({text.size(), line.sourceLine});
    text += line.bytes;
  }
  auto lineAt = [&](size_t offset) {
    int line = starts.front().second;
    for (const auto& [start, number] : starts)
      if (start <= offset) line = number;
    return line;
  };

  words.clear();
  WrapWord pending;  // commands waiting for the next word
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    WrapWord word = pending;
    pending = WrapWord{};
    if (word.bytes.empty()) word.sourceLine = lineAt(i);
    while (i < text.size() && text[i] != ' ') {
      uint8_t b = static_cast<uint8_t>(text[i]);
      uint8_t next = i + 1 < text.size() ? static_cast<uint8_t>(text[i + 1]) : 0;
      if (b == kCommandByte) {
        size_t length = std::min<size_t>(CommandLength(next), text.size() - i);
        word.bytes += text.substr(i, length);
        i += length;
      } else if (OpensLink(b, next)) {
        size_t backslash = text.find('\\', i + 2);
        if (backslash == std::string::npos)
          return Fail(error, "", lineAt(i), "a link needs '\\' and its target before '}}'");
        size_t close = text.find("}}", backslash + 1);
        if (close == std::string::npos)
          return Fail(error, "", lineAt(i), "a link is not closed with '}}'");
        size_t caption = i + 2;
        while (caption < backslash && text[caption] == ' ') ++caption;
        word.cells += static_cast<int>(backslash - (i + 2));
        for (size_t p = caption; p < backslash; ++p)
          if (text[p] == ' ') ++word.captionSpaces;
        word.bytes += text.substr(i, close + 2 - i);
        i = close + 2;
      } else {
        word.bytes += text[i];
        ++word.cells;
        ++i;
      }
    }
    if (word.cells == 0)
      pending = word;
    else
      words.push_back(word);
  }
  if (!pending.bytes.empty()) {
    if (words.empty())
      words.push_back(pending);
    else
      words.back().bytes += pending.bytes;
  }
  return true;
}

std::string PlainPrefix() {
  return "\x9D"
         "000800";
}

std::string JustifyPrefixFor(int naturalCells, int outsideSpaces, int captionSpaces,
                             int columnCells) {
  constexpr int kMostPixelsPerSpace = 91;  // d3d4 holds at most 99 = 91 + 8
  int extra = kCellPixels * (columnCells - naturalCells);
  int spaces = outsideSpaces + captionSpaces;
  if (extra <= 0 || spaces == 0) return PlainPrefix();
  int perSpace = extra / spaces;
  int oddPixels = extra % spaces;
  if (perSpace > kMostPixelsPerSpace || oddPixels > outsideSpaces) return PlainPrefix();
  std::string prefix =
      "\x9D"
      "00";
  prefix += static_cast<char>('0' + (perSpace + 8) / 10);
  prefix += static_cast<char>('0' + (perSpace + 8) % 10);
  prefix += static_cast<char>('0' + oddPixels / 10);
  prefix += static_cast<char>('0' + oddPixels % 10);
  return prefix;
}

bool WrapWords(const std::vector<WrapWord>& words, int columnCells, std::vector<WrappedLine>& lines,
               SourceError& error) {
  size_t first = 0;
  while (first < words.size()) {
    if (words[first].cells > columnCells)
      return Fail(error, "", words[first].sourceLine,
                  "a word of " + std::to_string(words[first].cells) +
                      " characters is wider than its column of " + std::to_string(columnCells));
    size_t end = first + 1;
    int cells = words[first].cells;
    int captionSpaces = words[first].captionSpaces;
    while (end < words.size() && cells + 1 + words[end].cells <= columnCells) {
      cells += 1 + words[end].cells;
      captionSpaces += words[end].captionSpaces;
      ++end;
    }
    bool last = end == words.size();
    WrappedLine line;
    line.sourceLine = words[first].sourceLine;
    line.bytes = last ? PlainPrefix()
                      : JustifyPrefixFor(cells, static_cast<int>(end - first - 1), captionSpaces,
                                         columnCells);
    for (size_t w = first; w < end; ++w) {
      if (w > first) line.bytes += ' ';
      line.bytes += words[w].bytes;
    }
    lines.push_back(line);
    first = end;
  }
  return true;
}

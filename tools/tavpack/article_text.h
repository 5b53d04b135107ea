// An article's stored bytes made from its source, in one of the three
// formats of the manifest, keeping for every stored line the source line
// it came from so that later checks can name it.
//
// Text format: paragraphs (source lines up to a blank line) are wrapped
// and justified, dividing words where Hungarian divides them (or only at
// the soft hyphens of the source, without hyphenation); every blank line stays an empty line; a
// line "#name" is a label line; a line that starts with {@pre}, or whose bytes start with markup (a
// command, a JustifyPrefix, a TitlePrefix, a SkipPrefix), is taken as it stands; lines
// "{@block}" and "{@endblock}" around lines mark them as a block kept on one page (at most a
// page long, without a label inside) and are not stored. The first displayed line of the article
// and of every labelled part gets the background (0x02 and three digits) and, in two columns,
// the ColumnMark.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/tavpack/source_error.h"

// Stored lines first ... last (0-based, label lines counted) that the
// source marks as one block, kept on one page.
struct KeptBlock {
  size_t first = 0;
  size_t last = 0;
  bool operator==(const KeptBlock&) const = default;
};

struct ArticleText {
  std::vector<uint8_t> bytes;
  std::vector<int> sourceLines;  // source line of each stored line ended by CR LF
  std::vector<KeptBlock> blocks;
};

struct ArticleLayout {
  int columns = 1;
  int background = 0;  // 0: none named
  bool hyphenate = true;
};

// Errors name the line and column; error.file is left for the caller.
bool ConvertTextArticle(std::string_view source, const ArticleLayout& layout, ArticleText& article,
                        SourceError& error);

// Lines format: every source line becomes one stored line, converted and
// ended by CR LF, nothing added or checked.
bool ConvertLinesArticle(std::string_view source, ArticleText& article, SourceError& error);

// Raw format: the bytes as they are; stored line n is source line n.
ArticleText RawArticle(std::string_view bytes);

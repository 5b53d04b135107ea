// An article's displayed lines as plain text: the markup's prefixes,
// trailers, commands and link syntax taken out, what the reader sees kept,
// in the code page of the texts. An initial letter moves to the start of
// the next line, a picture leaves "[k.kép]" in its place, and a link
// written without a mark ('{#') keeps its syntax and target, since in plain
// text nothing else would show that it is one. Links may run over up to
// three lines, so the lines of one save are walked in order through one
// PlainTextWalk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "article/markup.h"
#include "article/text_view.h"

// The longest line written; the rest of a longer one is cut.
constexpr size_t kPlainTextLineChars = 255;

// What the lines of one save share.
struct PlainTextWalk {
  std::optional<uint8_t> carriedInitial;  // written at the start of the next line
  int openLines = 0;                      // lines a link left open has run over (0: none)
  LinkKind openKind = LinkKind::Button;
  std::vector<uint16_t> pictures;  // the picture numbers of the P commands met (k - 1 indexes)
};

// The displayed line `line` of text as it is written, without its CR LF.
std::string PlainTextLine(const TextView& text, const TextLine& line, PlainTextWalk& walk);

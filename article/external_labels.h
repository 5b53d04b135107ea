// The counting pass over an external text, before its LineTable: the lines
// that end with CR LF, against the room of the line tables, and the labels
// that its '#' lines define (the rest of the line, cut to 16 characters,
// naming the display line of the next line that is not a label line).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/label_table.h"

struct ExternalLines {
  bool fits = true;                // at most maxLines lines, the tail after the last CR LF included
  uint32_t labelLines = 0;         // every label line counted
  std::vector<LabelEntry> labels;  // the first `room` of them, in article 1
};

ExternalLines CountExternalLines(std::string_view text, uint32_t maxLines, uint32_t room);

// The body of an article saved as text: its displayed lines one after the
// other, and in a whole article the boxes that mark where its labels'
// sections begin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/text_export.h"

// Lines first ... last of the current text as plain text, each ended by CR
// LF. After each line, when one of labelLines (empty: no boxes) is the
// line that follows, a label box numbered 1, 2, ... in the order written:
// one box for a line however many labels point at it, none for line 1.
std::string ArticleLinesAsText(int first, int last, const std::vector<uint16_t>& labelLines,
                               PlainTextWalk& walk);

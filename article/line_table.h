// The LineTable of the current text: where each displayed line starts and
// ends. Label lines (first byte '#') take no entry; entry LineCount is the
// tail after the last CR LF and is never displayed, so a text has
// LineCount - 1 displayed lines. The entries live in the shared line tables
// (maxTextLines each).
#pragma once

#include <cstdint>

namespace article_detail {
// The count itself lives in line_table.cpp; this read-only view lets the
// page layout read it inline.
extern const uint16_t& lineCount;
}  // namespace article_detail

// Entries of the table: the displayed lines and the tail.
inline uint16_t LineCount() { return article_detail::lineCount; }

// Position of the first and of the last byte of line n (the last is the
// byte before its CR; an empty line ends one before it starts); 0 for a
// line outside 1 ... LineCount.
uint32_t LineStart(int line);
uint32_t LineEnd(int line);

// Builds the table from the current text. A text with more lines than the
// tables hold is a fault of the text: "A cikk több, mint <maxTextLines>
// soros!" through ReportTextError, before anything is written beyond them.
void BuildLineTable();

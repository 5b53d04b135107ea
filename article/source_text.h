// Source texts (the builder's, and text files the reader is asked to show)
// are UTF-8 with markup written as {@...} escapes; the issue stores code
// page 437 bytes with the Hungarian letters (the characters of
// platform/code_page.h). This converts one way for build and for showing a
// source, and back for unpack and for showing stored texts.
//
// Escapes: {@xHH} any byte; {@N} {@Y} {@G} {@B} {@R} {@W} {@I} {@i} {@C}
// {@c} {@/} {@\} {@L} {@l} a command; {@F1}..{@F8} a font; {@Pnnn} a
// picture; {@initial X} an initial letter; {@title1} {@title2} a title
// prefix; {@Jdddddd} a JustifyPrefix. In the paragraphs of text
// articles also {@-} (or U+00AD) a soft hyphen and {@~} (or U+00A0) a
// no-break space.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ConversionError {
  int column = 0;  // 1-based character of the source where the fault begins
  std::string message;
};

// Converts one line of source text (without its line end) into bytes.
// Refuses invalid UTF-8, a character that has no byte and a broken escape.
// U+00A0 is the byte 0xFF; soft hyphens and {@~} are refused.
bool SourceToCodePage(std::string_view source, std::string& bytes, ConversionError& error);

// Where a line of a paragraph may and may not be broken, as its source
// marks it: before the byte at each soft-hyphen offset the word may be
// divided; the space byte at each no-break offset joins its neighbours.
struct BreakMarks {
  std::vector<size_t> softHyphens;
  std::vector<size_t> noBreakSpaces;
};

// The same for a line of a text article: a soft hyphen adds no byte and is
// noted in marks, a no-break space is a space noted in marks.
bool SourceToCodePage(std::string_view source, std::string& bytes, BreakMarks& marks,
                      ConversionError& error);

// Writes bytes as source text that SourceToCodePage turns back into the
// same bytes. With escapeEdges, spaces at the start and end are written as
// {@x20} too (manifest values lose their outer spaces otherwise).
std::string CodePageToSource(std::string_view bytes, bool escapeEdges);

// The article markup as the reader reads it, for the builder's wrapping,
// checks and measuring: the control bytes, the stored lines of a text and
// where a line's drawn part begins and ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr uint8_t kCommandByte = 0x7F;
constexpr uint8_t kInitialLetterCommand = 0xDB;
constexpr uint8_t kJustifyPrefixByte = 0x9D;
constexpr uint8_t kTitlePrefixByte = 0x1D;
constexpr uint8_t kSkipPrefixByte = 0xFB;
constexpr uint8_t kTrailerByte = 0x02;
constexpr uint8_t kColumnMark = 0x13;
constexpr uint8_t kPictureTargetByte = 0xA8;
constexpr char kLabelLineStart = '#';
// Articles display at most this many lines (the LineTable holds the tail
// entry as well).
constexpr int kMaxDisplayedLines = 4999;

// The bytes a command starting at text[at] (byte 0x7F) takes, cut at the end.
size_t CommandLength(std::string_view text, size_t at);

// True when text[at] opens a link: '{' followed by '{', '.', '_' or '#'.
bool IsLinkStart(std::string_view text, size_t at);

// The lines of a stored text that end with CR LF (without the CR LF); the
// bytes after the last CR LF are never displayed and are not a line.
std::vector<std::string_view> StoredLines(std::string_view text);

// True when a line already carries a LineTrailer or ends with the ColumnMark.
bool HasTrailerOrColumnMark(std::string_view line);

// How far the line reaches: pixels from the left edge of its column's first
// cell to the right edge of its last drawn cell, placed as the reader
// places a line in justified mode (indent, letter and space spacing,
// commands and link syntax taking no cell, trailers not drawn, title
// glyphs 16 pixels wide).
int PlacedLineWidth(std::string_view line);

// Turning an issue into its file and back, for the builder: the
// ContentBlock in the exact layout the reader loads, the issue file with
// its trailer, and the way back from a file to the issue's contents. The
// layout and the scrambling are those of content_header.h and
// content_layout.h; nothing here knows about source folders.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/issue_contents.h"

// Builds the ContentBlock of contents: the scrambled header lines (each
// ended by CR LF, TextBase the last line and the exact offset of the
// article texts), the scrambled article texts, the palette, the cursor
// images, the embedded files in number order, and zero bytes up to the
// 60,000 the reader reads at least. The same contents always give the same
// bytes. Refuses (false, error set to a Hungarian message in code-page
// bytes, block left empty) what the reader would refuse or could not read
// back as written: counts over the capacities, titles and texts of
// articles that do not pair up, an empty text field or one
// longer than its width, CR or LF in a text field, a section whose first
// article goes backwards or lies beyond the articles, list widths beyond
// kMaxListWidth (the article list kMaxArticleListWidth), a header that does not fit in the
// 60,000-byte window.
bool WriteContentBlock(const IssueContents& contents, std::vector<uint8_t>& block,
                       std::string& error);

// The issue file: readerBinary (empty for a bare ContentBlock, as tests
// and --issue use), then the block, then the trailer holding the offset of
// the block (the length of readerBinary).
std::vector<uint8_t> WriteIssueFile(std::span<const uint8_t> readerBinary,
                                    std::span<const uint8_t> block);

// The ContentBlock of a whole issue file, located through its trailer.
// False with a Hungarian message when the trailer is missing or points
// beyond the file.
bool LocateContentBlock(std::span<const uint8_t> wholeFile, uint32_t& contentOffset,
                        std::span<const uint8_t>& block, std::string& error);

// Reads an issue file back into contents (titles as stored, texts
// unscrambled, files by number). Refuses, with the reader's own messages,
// what the reader refuses: no trailer, a block shorter than 60,000 bytes,
// a broken header. For an issue written by WriteContentBlock,
// WriteContentBlock(contents) gives the same block again.
bool ReadIssueContents(std::span<const uint8_t> wholeFile, IssueContents& contents,
                       std::string& error);

// The issue's table of contents in memory, loaded once at start-up from the
// ContentBlock, with the base palette; and the two lookups by which every
// screen finds an article's text and an embedded file in the IssueFile.
// Tables are 1-based as the header numbers them; entry 0 is unused unless
// said otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/content_layout.h"

constexpr uint32_t kPopUpLinkBufferBytes = 5376;
constexpr uint32_t kArticleTitleTableBytes = 16400;   // 400 titles of 41 bytes

// The header's fields.
extern std::string IssueName;
extern std::string FileStem;
extern uint16_t SectionListWidth;
extern uint16_t ArticleListWidth;
extern uint16_t CentreTitles;
extern std::string IssueCaption;
extern uint16_t MusicEntryCount;   // M
extern uint16_t SectionCount;      // S
extern uint16_t ArticleCount;      // A
extern uint16_t FileCount;         // F
extern uint16_t TextBase;          // article texts, from the start of the ContentBlock
extern uint32_t FilesBase;         // embedded files, from the start of the ContentBlock

// Entries 1 ... 100. Section titles have 0xFA turned into spaces and 0xF9
// into 0x1A; entry S + 1 (and firstArticle[S + 2]) belong to the search.
extern std::array<std::string, 101> SectionTitles;
extern std::array<uint16_t, 101> firstArticle;
// Entries 1 ... 400 (the reserved title table); centred when CentreTitles
// is 1.
extern std::vector<std::string> ArticleTitles;
// Entries 1 ... 400; entry A + 1 is the end of the last text.
extern std::array<uint32_t, 401> articleOffset;
// Entries 0 ... 400: list position -> article number; i for 1 ... A, the
// rest written by the search.
extern std::array<uint16_t, 401> ArticleOrder;
// Entries 0 ... 300: entry 0 is the ContentOffset, 1 ... F + 1 the file
// offsets relative to FilesBase.
extern std::array<uint32_t, 301> FileTable;
// Entries 1 ... 10.
extern std::array<std::string, 11> MusicTitles;
// 256 entries of red, green, blue (6-bit).
extern std::array<uint8_t, kPaletteBytes> BasePalette;

// Sections the contents screen lists (at most 18) and the y of the list.
extern int16_t VisibleSections;
extern int16_t SectionListTop;

// A range of bytes in the IssueFile.
struct IssueRange {
  uint32_t position = 0;
  uint32_t length = 0;
};

// The text of article k (1 ... A); an empty range for any other k.
IssueRange ArticleTextRange(int article);
// The range of embedded file n; false when it does not exist (length 0,
// or n not 1 ... F).
bool EmbeddedFileRange(int file, IssueRange& range);

// The 5,376-byte buffer of pop-up link targets (empty until loaded).
std::span<uint8_t> PopUpLinkBuffer();

// Start-up: reads and checks the ContentHeader, builds the tables, loads
// the base palette and the cursors, with their console lines. Ends the
// program on failure (a message, exit code 0). Needs the work buffer, the
// ExtendedStore and the Settings record.
void LoadContent();
// Gives back the title table and the pop-up buffer; safe to repeat.
void FreeContent();

// Start-up: copies embedded file 21, the FileCatalogue, into block 12 of
// the ExtendedStore at offset 40,000. A catalogue too long for the block
// ends the program with a message.
void CopyFileCatalogue();

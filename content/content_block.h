// The issue's table of contents in memory, loaded once at start-up from the
// ContentBlock with the base palette, its lookups, and the two by which
// every screen finds an article's text and an embedded file in the
// IssueFile. Sections, articles and files are numbered from 1 as the header
// numbers them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "content/content_header.h"
#include "content/content_layout.h"

constexpr uint32_t kPopUpLinkBufferBytes = 5376;
constexpr uint32_t kArticleTitleTableBytes = 16400;   // 400 titles of 41 bytes
// ArticleOrder's last position: the search's hits end there.
constexpr int kLastListPosition = 400;

// The ContentHeader as the reader keeps it: section titles with 0xFA
// turned into spaces and 0xF9 into 0x1A, article titles centred when
// CentreTitles is 1. Empty until LoadContent.
const ContentHeader& Header();
uint16_t ArticleCount();  // A

// Sections the contents screen lists (at most 18) and the y of the list.
int16_t VisibleSections();
int16_t SectionListTop();

// Section k's title and the number of its first article, k = 1 ... S;
// section S + 1 holds the last search's results (its title empty and its
// end 0 until a search found something). FirstArticle(S + 1) is A + 1,
// FirstArticle(S + 2) the end of the results; any other k gives an empty
// title and 0.
const std::string& SectionTitle(int section);
uint16_t FirstArticle(int section);
// Article k's title (1 ... A); empty for any other k.
const std::string& ArticleTitle(int article);
// Gives article k (1 ... A) the title, cut to 40 characters: in external
// mode article 1 is named after the file shown.
void SetArticleTitle(int article, const std::string& title);
// The ArticleOrder: list position -> article number; i for 1 ... A, the
// search's hits behind them, 0 for any other position.
uint16_t ArticleAt(int position);

// The results of an issue-wide search become section S + 1: its title (cut
// to 40 characters) and the hits as list positions A + 1, A + 2, ...; hits
// that would lie beyond position 400 are dropped. A new search replaces the
// old results.
void SetSearchResults(const std::string& title, std::span<const uint16_t> hits);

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
// LoadContent registers it as a release of the issue's tables.
void FreeContent();

// Start-up: copies embedded file 21, the FileCatalogue, into block 12 of
// the ExtendedStore at offset 40,000. A catalogue too long for the block
// ends the program with a message.
void CopyFileCatalogue();

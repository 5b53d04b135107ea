// The current text (an article of the issue, or the external file of "/V")
// and the window through which its bytes are read: 64,000 bytes of the text
// at a time, kept in the work buffer, refilled on demand with 14,000 bytes
// of look-behind so that walking back a page stays in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>

constexpr uint32_t kTextWindowBytes = 64000;
constexpr uint32_t kTextLookBehind = 14000;

// Where the current text lies and which part of it the window holds.
// Window byte i (1-based) holds text position base + i; positions base + 1
// up to base + count (and below base + 64,000) are served from memory.
struct TextWindow {
  std::string sourcePath;   // the IssueFile, or the external file
  uint32_t textOffset = 0;  // file position of text position 1
  uint32_t textLength = 0;
  bool scrambled = false;  // article bytes are stored XOR the scramble constant
  uint32_t base = 0;
  uint32_t count = 0;
  std::span<uint8_t> bytes;  // the work buffer while a text is current
};
extern TextWindow textWindow;

// The article the current text belongs to (1 in external mode; 0 none).
extern uint16_t currentArticle;

// The byte at 1-based text position p. Positions outside 1 ... text length
// read as 0 without touching the file. A refill reads the source file; a
// read error ends the program through the I/O error stop.
uint8_t RefillTextWindow(uint32_t position);
inline uint8_t ReadTextByte(uint32_t position) {
  uint32_t index = position - textWindow.base;  // 1-based when in the window
  if (position > textWindow.base && index <= textWindow.count && index < kTextWindowBytes)
    return textWindow.bytes[index - 1];
  return RefillTextWindow(position);
}

// Makes article number `article` the current text (in external mode the
// installed loadExternalText does the work). readFirstWindow fills the
// window from position 1 (a read error: text mode, "File beolvasási hiba.",
// end); buildTables builds the LineTable (line_table.h). Without the first
// window the first ReadTextByte fills it. A text longer than 64,000 bytes
// calls longTextLoadHook first.
void LoadText(uint16_t article, bool buildTables, bool readFirstWindow);

// True when `article` is the current text and its LineTable is built: a
// LoadText without tables (the issue-wide search) leaves the table of the
// article before it, so the viewer reloads unless this holds.
bool ArticleLoaded(uint16_t article);

// The steps of LoadText, for the external-text loader: the source of the
// current text (window emptied); reading the first window; and the end of
// a LoadText that built the LineTable (ArticleLoaded holds from then on).
void SetTextSource(const std::string& path, uint32_t textOffset, uint32_t textLength,
                   bool scrambled);
void ReadFirstTextWindow();
void MarkLineTableBuilt();

// The window's bytes kept in ExtendedStore block 1 while the work buffer
// serves a picture or a file copy: 2 x trunc((text length + 2) / 2) bytes,
// at most 64,000.
void SaveTextWindow();
void RestoreTextWindow();

// Hooks for the modules built on top of this one (null: nothing to do).
// loadExternalText: LoadText in external mode (opening the file with its
// messages, the counting pass that collects labels, then SetTextSource,
// ReadFirstTextWindow, BuildLineTable and MarkLineTableBuilt as asked).
// longTextLoadHook: a text over 64,000 bytes is about to load; the pointer
// code shows the busy pointer (shape 4) unless a search string is active.
extern void (*loadExternalText)(bool buildTables, bool readFirstWindow);
extern void (*longTextLoadHook)();

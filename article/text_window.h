// The current text (an article of the issue, or the external file of "/V")
// and the window through which its bytes are read: 64,000 bytes of the text
// at a time, kept in the work buffer, refilled on demand with 14,000 bytes
// of look-behind so that walking back a page stays in memory.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "article/text_view.h"
#include "platform/files.h"

constexpr uint32_t kTextWindowBytes = 64000;
constexpr uint32_t kTextLookBehind = 14000;

// Where the current text lies and which part of it the window holds.
// Window byte i (1-based) holds text position Base() + i; positions
// Base() + 1 up to Base() + Count() (and below Base() + 64,000) are read
// from memory. Any other position within the text refills the window from
// the source file (a read error ends the program through the I/O error
// stop); positions outside 1 ... Length() read as 0 without touching it.
class TextWindow final : public TextView {
 public:
  // The text is textLength bytes of the file at path from textOffset on,
  // stored XOR the scramble constant when scrambled. The window, in the
  // work buffer, is left empty.
  void SetSource(const std::string& path, uint32_t textOffset, uint32_t textLength, bool scrambled);
  // The text is `text` itself, held in memory: a text converted on loading,
  // which no file holds as it is shown.
  void SetSource(std::shared_ptr<const std::string> text);
  // Fills the window from position 1 on (min (length, 64,000) bytes);
  // answers the DOS error number.
  int ReadFirst() {
    platform::File source;
    return Fill(0, std::min(kTextWindowBytes, Length()), source);
  }

  uint32_t Base() const { return HeldBase(); }
  uint32_t Count() const { return count_; }

  // The bytes from position `first` on as the window has them in memory, at
  // least min(atLeast, the rest of the text) of them (atLeast at most
  // 64,000): when it has fewer, the window is refilled from `first` on,
  // through source (opened when it is not, so that a walk over the whole
  // text opens the file once). Empty for a position outside 1 ... Length();
  // valid until the next refill.
  std::span<const uint8_t> BytesFrom(uint32_t first, uint32_t atLeast,
                                     platform::File& source) const;

 private:
  // Reads count bytes from text position base + 1 on into the window,
  // through source (opened when it is not); answers the DOS error number
  // (the window is then empty).
  int Fill(uint32_t base, uint32_t count, platform::File& source) const;
  uint8_t Fetch(uint32_t position) const override;

  std::string sourcePath_;                       // the IssueFile, or the external file
  std::shared_ptr<const std::string> heldText_;  // instead of the file, when set
  uint32_t textOffset_ = 0;                      // file position of text position 1
  bool scrambled_ = false;
  mutable uint32_t count_ = 0;
};

namespace article_detail {
// The window itself lives in text_window.cpp; this read-only view lets the
// markup and the line walks read it inline.
extern const TextWindow& textWindow;
}  // namespace article_detail

// The current text, read through its window.
inline const TextWindow& CurrentText() { return article_detail::textWindow; }

// The byte at 1-based position p of the current text.
inline uint8_t ReadTextByte(uint32_t position) { return CurrentText().Byte(position); }

// The article the current text belongs to (1 in external mode; 0 none).
uint16_t CurrentArticle();

// Makes article number `article` the current text (in external mode the
// installed external-text loader does the work). readFirstWindow fills the
// window from position 1 (a read error: text mode, "File beolvasási hiba.",
// end); buildTables builds the LineTable (line_table.h). Without the first
// window the first ReadTextByte fills it. A text longer than 64,000 bytes
// calls the installed long-text hook first.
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
void SetTextSource(std::shared_ptr<const std::string> text);
void ReadFirstTextWindow();
void MarkLineTableBuilt();

// The window's bytes kept in ExtendedStore block 1 while the work buffer
// serves a picture or a file copy: 2 x trunc((text length + 2) / 2) bytes,
// at most 64,000.
void SaveTextWindow();
void RestoreTextWindow();

// Hooks for the modules built on top of this one (null: nothing to do).
// The external-text loader is LoadText in external mode: opening the file
// with its messages, the counting pass that collects labels, then
// SetTextSource, ReadFirstTextWindow, BuildLineTable and MarkLineTableBuilt
// as asked.
using ExternalTextLoader = void (*)(bool buildTables, bool readFirstWindow);
void InstallExternalTextLoader(ExternalTextLoader loader);
// The long-text hook runs when a text over 64,000 bytes is about to load:
// the pointer code shows the busy pointer (shape 4) unless a search string
// is active.
using LongTextLoadHook = void (*)();
void InstallLongTextLoadHook(LongTextLoadHook hook);

/*
 * Keeps one current text and serves its bytes from the shared work buffer. SetTextSource only
 * records where the text lies and empties the window; bytes arrive later through Fill, which
 * ReadFirst, Fetch and BytesFrom all use. LoadText runs these steps in order and tracks whether
 * the LineTable still matches the text. Since the buffer is shared, SaveTextWindow and
 * RestoreTextWindow bracket any other use of it.
 */
#include "article/text_window.h"

#include <algorithm>
#include <cstring>

#include "article/article_state_writers.h"
#include "article/line_table.h"
#include "article/text_error.h"
#include "content/content_block.h"
#include "content/content_layout.h"
#include "content/extended_store.h"
#include "content/shared_buffers.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "settings/run_flags.h"

namespace {

TextWindow currentText;
uint16_t currentArticle = 0;
ExternalTextLoader loadExternalText = nullptr;
LongTextLoadHook longTextLoadHook = nullptr;

// The LineTable belongs to the current text.
bool lineTableCurrent = false;

}  // namespace

const TextWindow& article_detail::textWindow = currentText;
TextWindow& WritableTextWindow() { return currentText; }

uint16_t CurrentArticle() { return currentArticle; }
uint16_t& WritableCurrentArticle() { return currentArticle; }

void InstallExternalTextLoader(ExternalTextLoader loader) { loadExternalText = loader; }
void InstallLongTextLoadHook(LongTextLoadHook hook) { longTextLoadHook = hook; }

void TextWindow::SetSource(const std::string& path, uint32_t textOffset, uint32_t textLength,
                           bool scrambled) {
  sourcePath_ = path;
  heldText_.reset();
  textOffset_ = textOffset;
  scrambled_ = scrambled;
  SetLength(textLength);
  count_ = 0;
  // Holding zero bytes sends the next Byte call to Fetch, so nothing of the previous text can be
  // read.
  Hold(WorkBuffer().data(), 0, 0);
}

void TextWindow::SetSource(std::shared_ptr<const std::string> text) {
  const auto length = static_cast<uint32_t>(text->size());
  SetSource(std::string(), 0, length, false);
  // This must follow the other SetSource, which resets heldText_.
  heldText_ = std::move(text);
}

// The caller keeps base + count within the text and count within 64,000; neither is checked here.
int TextWindow::Fill(uint32_t base, uint32_t count, platform::File& source) const {
  const std::span<uint8_t> window = WorkBuffer();
  // The window is emptied before reading, so a failed read leaves no half-filled bytes counted as
  // held.
  count_ = 0;
  Hold(window.data(), Base(), 0);
  if (heldText_) {
    std::memcpy(window.data(), heldText_->data() + base, count);
  } else {
    // A file that is already open is reused, which lets ScanText walk a long text with one open.
    int error = source.IsOpen() ? platform::kFileOk : source.OpenRead(sourcePath_);
    if (error == platform::kFileOk) error = source.Seek(textOffset_ + base);
    if (error == platform::kFileOk) error = source.ReadExact(window.data(), count);
    if (error != platform::kFileOk) return error;
    // The bytes are unscrambled in place, once per refill, so readers of the window see plain
    // text.
    if (scrambled_) ScrambleBytes(window.first(count));
  }
  count_ = count;
  // Position base + 64,000 is read by a refill, even when the window holds it.
  Hold(window.data(), base, std::min(count, kTextWindowBytes - 1));
  return platform::kFileOk;
}

// Keeps up to 14,000 bytes up to and including the position asked for, and fills the rest with
// what follows. In a text of 150,000 bytes, position 100,000 gives base 86,000 and count 64,000,
// and the byte is window byte 14,000. Near the start the base stays 0.
uint8_t TextWindow::Fetch(uint32_t position) const {
  if (position < 1 || position > Length() || WorkBuffer().empty()) return 0;
  uint32_t base = position > kTextLookBehind ? position - kTextLookBehind : 0;
  uint32_t count = std::min(kTextWindowBytes, Length() - base);
  platform::File source;
  int error = Fill(base, count, source);
  if (error != platform::kFileOk) platform::IoErrorStop(error);
  return WorkBuffer()[position - base - 1];
}

std::span<const uint8_t> TextWindow::BytesFrom(uint32_t first, uint32_t atLeast,
                                               platform::File& source) const {
  if (first < 1 || first > Length() || WorkBuffer().empty()) return {};
  const uint32_t wanted = std::min(atLeast, Length() - first + 1);
  // The test uses count_, not the held count, so window byte 64,000 is served without a refill.
  // With base 0 and 64,000 bytes, first 63,001 and 1,001 wanted would end at 64,001, so the window
  // is refilled from base 63,000, with no look-behind.
  if (first <= Base() || first - Base() + wanted - 1 > count_) {
    int error = Fill(first - 1, std::min(kTextWindowBytes, Length() - first + 1), source);
    if (error != platform::kFileOk) platform::IoErrorStop(error);
  }
  return WorkBuffer().subspan(first - Base() - 1, count_ - (first - Base() - 1));
}

void SetTextSource(const std::string& path, uint32_t textOffset, uint32_t textLength,
                   bool scrambled) {
  currentText.SetSource(path, textOffset, textLength, scrambled);
  lineTableCurrent = false;
}

void SetTextSource(std::shared_ptr<const std::string> text) {
  currentText.SetSource(std::move(text));
  lineTableCurrent = false;
}

void ReadFirstTextWindow() {
  if (currentText.ReadFirst() != platform::kFileOk) StopForTextReadError();
}

void MarkLineTableBuilt() { lineTableCurrent = true; }

// In external mode the article number is ignored and the installed loader does all the remaining
// steps.
void LoadText(uint16_t article, bool buildTables, bool readFirstWindow) {
  if (Flags().externalMode) {
    currentArticle = 1;
    if (loadExternalText) loadExternalText(buildTables, readFirstWindow);
    return;
  }
  // Taken before currentArticle changes and before SetTextSource clears the flag; reloading the
  // same article without tables thus keeps its LineTable valid.
  bool sameText = article == currentArticle && lineTableCurrent;
  IssueRange range = ArticleTextRange(article);
  currentArticle = article;
  SetTextSource(platform::IssueFilePath(), range.position, range.length, true);
  lineTableCurrent = sameText;
  if (range.length > kTextWindowBytes && longTextLoadHook) longTextLoadHook();
  if (readFirstWindow) ReadFirstTextWindow();
  if (buildTables) {
    // The table is marked only after it is built, and after SetTextSource, which would clear the
    // mark.
    BuildLineTable();
    MarkLineTableBuilt();
  }
}

bool ArticleLoaded(uint16_t article) { return lineTableCurrent && article == currentArticle; }

namespace {
constexpr int kTextWindowBlock = 1;

uint32_t SavedWindowBytes() {
  const uint32_t textLength = currentText.Length();
  // Rounds up to an even count above the text length: 100 and 101 both give 102. The work buffer's
  // size is the final limit.
  uint32_t length = textLength >= kTextWindowBytes ? kTextWindowBytes : 2 * ((textLength + 2) / 2);
  return std::min<uint32_t>(length, static_cast<uint32_t>(WorkBuffer().size()));
}
}  // namespace

// Only the bytes are stored, not Base or Count, so the text must not be changed or the window
// refilled before RestoreTextWindow.
void SaveTextWindow() {
  uint16_t result = 0;
  StoreToBlock(kTextWindowBlock, WorkBuffer().data(), SavedWindowBytes(), 0, result);
}

void RestoreTextWindow() {
  uint16_t result = 0;
  FetchFromBlock(kTextWindowBlock, WorkBuffer().data(), SavedWindowBytes(), 0, result);
}

#include "article/text_window.h"

#include <algorithm>

#include "article/line_table.h"
#include "content/content_block.h"
#include "content/content_layout.h"
#include "content/extended_store.h"
#include "content/shared_buffers.h"
#include "graphics/screen.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/video.h"
#include "settings/run_flags.h"

TextWindow textWindow;
uint16_t currentArticle = 0;
void (*loadExternalText)(bool buildTables, bool readFirstWindow) = nullptr;
void (*longTextLoadHook)() = nullptr;

namespace {

// The LineTable belongs to the current text.
bool lineTableCurrent = false;

// Reads count bytes at window position base + 1 into the window; answers
// the DOS error number.
int FillWindow(uint32_t base, uint32_t count) {
  textWindow.bytes = WorkBuffer();
  textWindow.count = 0;
  platform::File file;
  int error = file.OpenRead(textWindow.sourcePath);
  if (error == platform::kFileOk) error = file.Seek(textWindow.textOffset + base);
  if (error == platform::kFileOk) error = file.ReadExact(textWindow.bytes.data(), count);
  if (error != platform::kFileOk) return error;
  if (textWindow.scrambled) ScrambleBytes(textWindow.bytes.first(count));
  textWindow.base = base;
  textWindow.count = count;
  return platform::kFileOk;
}

[[noreturn]] void StopForTextReadError() {
  if (platform::InGraphicsMode()) RestoreTextMode();
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine("File beolvas\xA0si hiba.");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ExitProgram(0);
}

}  // namespace

uint8_t RefillTextWindow(uint32_t position) {
  if (position < 1 || position > textWindow.textLength || WorkBuffer().empty()) return 0;
  uint32_t base = position > kTextLookBehind ? position - kTextLookBehind : 0;
  uint32_t count = std::min(kTextWindowBytes, textWindow.textLength - base);
  int error = FillWindow(base, count);
  if (error != platform::kFileOk) platform::IoErrorStop(error);
  return textWindow.bytes[position - base - 1];
}

void SetTextSource(const std::string& path, uint32_t textOffset, uint32_t textLength,
                   bool scrambled) {
  textWindow.sourcePath = path;
  textWindow.textOffset = textOffset;
  textWindow.textLength = textLength;
  textWindow.scrambled = scrambled;
  textWindow.base = 0;
  textWindow.count = 0;
  textWindow.bytes = WorkBuffer();
  lineTableCurrent = false;
}

void ReadFirstTextWindow() {
  if (FillWindow(0, std::min(kTextWindowBytes, textWindow.textLength)) != platform::kFileOk)
    StopForTextReadError();
}

void MarkLineTableBuilt() { lineTableCurrent = true; }

void LoadText(uint16_t article, bool buildTables, bool readFirstWindow) {
  if (externalMode) {
    currentArticle = 1;
    if (loadExternalText) loadExternalText(buildTables, readFirstWindow);
    return;
  }
  bool sameText = article == currentArticle && lineTableCurrent;
  IssueRange range = ArticleTextRange(article);
  currentArticle = article;
  SetTextSource(platform::IssueFilePath(), range.position, range.length, true);
  lineTableCurrent = sameText;
  if (range.length > kTextWindowBytes && longTextLoadHook) longTextLoadHook();
  if (readFirstWindow) ReadFirstTextWindow();
  if (buildTables) {
    BuildLineTable();
    MarkLineTableBuilt();
  }
}

bool ArticleLoaded(uint16_t article) { return lineTableCurrent && article == currentArticle; }

namespace {
constexpr int kTextWindowBlock = 1;

uint32_t SavedWindowBytes() {
  uint32_t length = textWindow.textLength >= kTextWindowBytes
                        ? kTextWindowBytes
                        : 2 * ((textWindow.textLength + 2) / 2);
  return std::min<uint32_t>(length, static_cast<uint32_t>(WorkBuffer().size()));
}
}  // namespace

void SaveTextWindow() {
  uint16_t result = 0;
  StoreToBlock(kTextWindowBlock, WorkBuffer().data(), SavedWindowBytes(), 0, result);
}

void RestoreTextWindow() {
  uint16_t result = 0;
  FetchFromBlock(kTextWindowBlock, WorkBuffer().data(), SavedWindowBytes(), 0, result);
}

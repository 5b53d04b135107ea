#include "article/popup_stack.h"

#include <array>

#include "article/page_tables.h"
#include "content/extended_store.h"
#include "graphics/frame_window.h"
#include "input/cursor.h"

namespace {

constexpr int kFirstLevelBlock = 18;  // level d lives in block 18 + d
constexpr uint8_t kVisibleWindows = 5;

// Every link piece is kept, not only the first 20, and the described
// pictures too, so the lower pop-up works as before once it shows again.
struct SavedLevel {
  PageLinkTable links;
  PagePictureTable pictures;
};
std::array<SavedLevel, kPopupLevels + 1> levels;  // 1-based
int popupDepth = 0;                               // levels kept, 0 ... kPopupLevels

void CopyVisibleScreen(int block, bool store) {
  uint16_t result = 0;
  for (uint8_t window = 0; window < kVisibleWindows; ++window) {
    SelectWindow(window);
    const uint32_t offset = uint32_t{window} * kFrameWindowBytes;
    if (store)
      StoreWindowToBlock(block, 0, kFrameWindowBytes, offset, result);
    else
      FetchBlockToWindow(block, 0, kFrameWindowBytes, offset, result);
  }
}

}  // namespace

bool PushPopupLevel() {
  if (LowMemoryMode() || popupDepth >= kPopupLevels) return false;
  ++popupDepth;
  HideCursor();
  CopyVisibleScreen(kFirstLevelBlock + popupDepth, true);
  ReleaseCursor();
  ShowCursor();
  levels[popupDepth] = {PageLinks(), PagePictures()};
  return true;
}

bool PopPopupLevel() {
  if (popupDepth == 0) return false;
  HideCursor();
  CopyVisibleScreen(kFirstLevelBlock + popupDepth, false);
  ReleaseCursor();
  ShowCursor();
  RestorePageTables(levels[popupDepth].links, levels[popupDepth].pictures);
  --popupDepth;
  return true;
}

void ClearPopupLevels() { popupDepth = 0; }

/*
 * Puts a background picture on the screen, or brings back the clean copy of the one already there.
 * For a new picture the work buffer is parked in block 1, the picture is drawn, the list area and
 * the band are copied away before any text covers them, and the work buffer comes back last. In
 * external mode nothing is drawn and the copies take what the page already shows.
 */
#include "ui/background_picture.h"

#include <span>
#include <string>

#include "content/content_block.h"
#include "content/content_header.h"
#include "content/extended_store.h"
#include "content/file_catalogue.h"
#include "content/shared_buffers.h"
#include "graphics/bitmap.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "input/cursor.h"
#include "picture/page_turn.h"
#include "picture/picture_display.h"
#include "settings/run_flags.h"
#include "settings/settings_file.h"
#include "ui/contents_screen.h"
#include "ui/ui_state_writers.h"

namespace {

BackgroundPictureState background;

// Block 1 holds one copy at a time and also serves the bottom bar and the contents screen, so a
// save must be fetched back before the next one.
constexpr int kWorkBufferBlock = 1;
constexpr uint32_t kSavedWorkBytes = 64000;
constexpr uint16_t kBackgroundX = 8;
constexpr uint16_t kBackgroundY = 68;
constexpr uint16_t kDefaultPictureLevel = 2;
constexpr uint16_t kFadePassesPerStep = 6;
constexpr uint16_t kRightBorderX = 632;
// The article-list area, upper and lower part, and their stores.
constexpr int kUpperListBlock = 5;
constexpr int kLowerListBlock = 6;
constexpr uint32_t kUpperListBytes = 61000;
constexpr uint32_t kLowerListBytes = 60000;
constexpr uint16_t kListRight = 630;
constexpr uint16_t kUpperListTop = 82;
constexpr uint16_t kListMiddle = 246;
constexpr uint16_t kLowerListBottom = 404;
// The widest article list's two parts fit what is stored of them.
constexpr uint32_t ListPartBytes(uint16_t top, uint16_t bottom) {
  // One byte for each pixel and 4 more. A list width of 40 gives 366 columns by 165 rows, 60394
  // bytes for the upper part; 41 would need 61714 and no longer fit.
  return (kListRight - (585u - 8u * kMaxArticleListWidth) + 1u) * (bottom - top + 1u) + 4u;
}
static_assert(ListPartBytes(kUpperListTop, kListMiddle) <= kUpperListBytes);
static_assert(ListPartBytes(kListMiddle, kLowerListBottom) <= kLowerListBytes);

// The description read as a number; 2 when it is none.
uint16_t LevelOf(const std::string& description) {
  // At most five digits keep the sum far inside 32 bits; 70000 passes here and is turned into 2 at
  // the end.
  if (description.empty() || description.size() > 5) return kDefaultPictureLevel;
  uint32_t level = 0;
  for (char c : description) {
    if (c < '0' || c > '9') return kDefaultPictureLevel;
    level = 10 * level + static_cast<uint32_t>(c - '0');
  }
  return level > UINT16_MAX ? kDefaultPictureLevel : static_cast<uint16_t>(level);
}

// Overwrites the work buffer, so the caller must have parked it. The left edge has to agree with
// ListBackgroundLeft in ui/contents_screen.cpp, which puts the parts back.
void SaveListPart(int block, uint32_t bytes, uint16_t top, uint16_t bottom) {
  std::span<uint8_t> buffer = WorkBuffer();
  auto left = static_cast<uint16_t>(585 - 8 * Header().ArticleListWidth);
  GetImage(left, top, kListRight, bottom, buffer);
  uint16_t result = 0;
  StoreToBlock(block, buffer.data(), bytes, 0, result);
}

}  // namespace

int16_t LastBackgroundPicture() { return background.lastBackgroundPicture; }
BackgroundPictureState& WritableBackgroundPicture() { return background; }

void DrawBackgroundPicture(int16_t picture, BackgroundSteps steps) {
  HideCursor();
  const bool sameForAll = !CurrentSettings().Background_Change || Flags().externalMode;
  // With Background_Change off and picture 3 drawn, a request for 5 brings back 3, and 3 stays the
  // last picture.
  bool keep = picture == background.lastBackgroundPicture ||
              (background.backgroundPictureDrawn && sameForAll);
  if (keep) {
    if (steps.headLineFirst) DrawHeadLine();
    RestoreBand(kBackgroundBandBlock);
    // The band replaced what lay under the cursor: its saved background is
    // no longer the screen's.
    ReleaseCursor();
    ShowCursor();
    return;
  }

  // From here on the pointer is still hidden on return; PictureView, for one, shows it again
  // itself.
  background.backgroundPictureDrawn = true;
  SetPictureLevel(LevelOf(FindFileDescription(picture)));
  std::span<uint8_t> work = WorkBuffer();
  uint16_t result = 0;
  StoreToBlock(kWorkBufferBlock, work.data(), kSavedWorkBytes, 0, result);
  if (!Flags().externalMode) {
    if (steps.fadeFirst) {
      ParkPageTurn();
      FadeOut(kFadePassesPerStep);
    }
    if (steps.headLineFirst) DrawHeadLine();
    ShowPicture(kBackgroundX, kBackgroundY, static_cast<uint16_t>(picture), kBackgroundPicture);
    if (steps.fadeFirst) AwaitFadeIn();
  }
  background.lastBackgroundPicture = picture;
  if (FadeInPending()) {
    ShowPicture(0, kBackgroundY, kLeftBorderPicture, kInterfacePicture);
    ShowPicture(kRightBorderX, kBackgroundY, kRightBorderPicture, kInterfacePicture);
  }
  // Both parts include row 246. They are taken before the work buffer is fetched back, because
  // SaveListPart goes through it.
  SaveListPart(kUpperListBlock, kUpperListBytes, kUpperListTop, kListMiddle);
  SaveListPart(kLowerListBlock, kLowerListBytes, kListMiddle, kLowerListBottom);
  SaveBand(kBackgroundBandBlock);
  FetchFromBlock(kWorkBufferBlock, work.data(), kSavedWorkBytes, 0, result);
}

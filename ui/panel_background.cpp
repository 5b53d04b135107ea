/*
 * Draws a panel's picture through memory that other code uses, so the work buffer is saved first,
 * and it and the icons are put back afterwards.
 */
#include "ui/panel_background.h"

#include "content/extended_store.h"
#include "content/shared_buffers.h"
#include "picture/picture_display.h"
#include "ui/icons.h"

namespace {
constexpr int kWorkBufferBlock = 1;
constexpr uint32_t kSavedWorkBytes = 64000;
}  // namespace

void DrawPanelBackground(uint16_t picture) {
  uint16_t result = 0;
  // Must run before ShowPicture, which decodes over these bytes.
  StoreToBlock(kWorkBufferBlock, WorkBuffer().data(), kSavedWorkBytes, 0, result);
  ShowPicture(0, kPanelBackgroundTop, picture, kInterfacePicture);
  FetchFromBlock(kWorkBufferBlock, WorkBuffer().data(), kSavedWorkBytes, 0, result);
  FetchFromBlock(kIconBlock, ImageBuffer().data(), kIconMirrorBytes, 0, result);
}

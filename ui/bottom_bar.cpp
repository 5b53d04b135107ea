/*
 * Draws the bottom bar's buttons and finds the one that was clicked. CutButtonImages must have
 * filled the three look blocks first; drawing then fetches a whole look into a buffer and picks
 * one image by its offset. ButtonEnabled holds what a button should be and ButtonLook what the
 * screen shows, and RedrawBottomBar draws just where the two disagree. Pressing a button changes
 * its look alone, which is how the next redraw finds it.
 */
#include "ui/bottom_bar.h"

#include "content/extended_store.h"
#include "content/shared_buffers.h"
#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/mouse_state.h"
#include "settings/run_flags.h"
#include "ui/ui_state_writers.h"
#include "ui/widget_cursor.h"

// The sizes of these rectangles also fix where the images lie in the look blocks: changing one
// moves the images of the buttons after it.
const std::array<ButtonRect, kButtonCount + 1> ButtonRects = {{
    {0, 0, 0, 0},
    {107, 452, 167, 475},
    {202, 437, 263, 475},
    {297, 437, 358, 475},
    {394, 437, 445, 475},
    {478, 452, 525, 475},
    {545, 426, 585, 466},
    {593, 426, 633, 466},
    {14, 427, 77, 465},
    {478, 425, 525, 448},
    {107, 425, 167, 449},
}};

namespace {

UiState& ui = WritableUi();

constexpr uint32_t kBlockImageBytes = 64000;
// All ten images of a look lie in the first 32,000 bytes of its block.
constexpr uint32_t kLookBytes = 32000;
constexpr int kScratchBlock = 1;
constexpr int16_t kBarHitLine = 340;

uint32_t ImageBytes(int button) {
  const ButtonRect& r = ButtonRects[button];
  return ImageSize(r.x1, r.y1, r.x2, r.y2);
}

void Fetch(int block, std::span<uint8_t> into, uint32_t length) {
  uint16_t result = 0;
  FetchFromBlock(block, into.data(), length, 0, result);
}

// The work buffer staging a block's images, kept safe in block 1 meanwhile.
void SaveWorkBuffer() {
  uint16_t result = 0;
  StoreToBlock(kScratchBlock, WorkBuffer().data(), kBlockImageBytes, 0, result);
}
void RestoreWorkBuffer() { Fetch(kScratchBlock, WorkBuffer(), kBlockImageBytes); }

// Draws button's image out of a look's images at its place on the visible
// page (the bar is never part of the HiddenPage).
void PutButtonImage(int button, std::span<const uint8_t> images) {
  const DrawPageScope visiblePage(0);
  PutImage(ButtonRects[button].x1, ButtonRects[button].y1,
           images.subspan(ButtonImageOffset(button)));
}

// The border does not count: button 1 spans columns 107 to 167 and reacts from 108 to 166.
bool Inside(const ButtonRect& r, int16_t x, int16_t y) {
  return r.x1 < x && x < r.x2 && r.y1 < y && y < r.y2;
}

bool CountsForRightButton(int button) {
  return button == 6 || button == 7 || (button == 1 && !Flags().externalMode);
}

}  // namespace

// The sum of the sizes of the images before it, so button 1 starts at 0 and button 3 behind the
// images of 1 and 2.
uint32_t ButtonImageOffset(int button) {
  uint32_t offset = 0;
  for (int b = 1; b < button; ++b) offset += ImageBytes(b);
  return offset;
}

// Leaves the cut images in the work buffer, whose former content is not kept.
void CutButtonImages(int block) {
  std::span<uint8_t> work = WorkBuffer();
  {
    const DrawPageScope visiblePage(0);
    for (int b = 1; b <= kButtonCount; ++b) {
      const ButtonRect& r = ButtonRects[b];
      GetImage(r.x1, r.y1, r.x2, r.y2, work.subspan(ButtonImageOffset(b)));
    }
  }
  uint16_t result = 0;
  StoreToBlock(block, work.data(), kBlockImageBytes, 0, result);
}

int16_t BottomBarHit(bool waitForRelease, bool showPressed) {
  if (!(Mouse().LeftDown || Mouse().RightDown) || Mouse().DrawY <= kBarHitLine) return kNoButton;
  // Read before the wait below, after which both mouse buttons are up. With both down the click
  // counts as a right one.
  const bool right = Mouse().RightDown;
  int hit = kNoButton;
  // The rectangles do not overlap, so at most one button matches and the loop needs no early end.
  for (int b = 1; b <= kButtonCount; ++b)
    if (ui.ButtonEnabled[b] && Inside(ButtonRects[b], Mouse().DrawX, Mouse().DrawY) &&
        (!right || CountsForRightButton(b)))
      hit = b;
  if (hit == kNoButton) return kNoButton;

  MarkButtonPressed(hit);
  if (showPressed) {
    SaveWorkBuffer();
    Fetch(kPressedLooksBlock, WorkBuffer(), kLookBytes);
    const bool shown = HideCursorForDrawing();
    PutButtonImage(hit, WorkBuffer());
    ShowCursorAfterDrawing(shown);
    RestoreWorkBuffer();
  }
  if (waitForRelease)
    while (Mouse().LeftDown || Mouse().RightDown) PollMouse();
  return static_cast<int16_t>(right ? hit + kRightButtonOffset : hit);
}

// Works in two passes because the work buffer holds one look at a time. Since ButtonLook follows
// each image drawn, a second call without a change draws nothing.
void RedrawBottomBar() {
  SaveWorkBuffer();
  const bool shown = HideCursorForDrawing();
  Fetch(kNormalLooksBlock, WorkBuffer(), kLookBytes);
  for (int b = 1; b <= kButtonCount; ++b)
    if (ui.ButtonEnabled[b] && ui.ButtonLook[b] != kLookNormal) {
      PutButtonImage(b, WorkBuffer());
      ui.ButtonLook[b] = kLookNormal;
    }
  Fetch(kDisabledLooksBlock, WorkBuffer(), kLookBytes);
  for (int b = 1; b <= kButtonCount; ++b)
    if (!ui.ButtonEnabled[b] && ui.ButtonLook[b] != kLookDisabled) {
      PutButtonImage(b, WorkBuffer());
      ui.ButtonLook[b] = kLookDisabled;
    }
  ShowCursorAfterDrawing(shown);
  RestoreWorkBuffer();
}

// Stages the look in the image buffer, so the work buffer needs no saving. That overwrites the
// start of the icons there, which DrawButtonSet and ButtonHit fetch back from block 12 before they
// draw one.
void ShowButtonPressed(int button) {
  if (button < 1 || button > kButtonCount) return;
  Fetch(kPressedLooksBlock, ImageBuffer(), kLookBytes);
  const bool shown = HideCursorForDrawing();
  PutButtonImage(button, ImageBuffer());
  ShowCursorAfterDrawing(shown);
  MarkButtonPressed(button);
}

// The number is used directly as an index and must be 1 to 10.
void MarkButtonPressed(int button) { ui.ButtonLook[button] = kLookPressed; }

void EnableAllButtons() { ui.ButtonEnabled.fill(true); }
void DisableAllButtons() { ui.ButtonEnabled.fill(false); }
void EnableButton(int button) { ui.ButtonEnabled[button] = true; }
void DisableButton(int button) { ui.ButtonEnabled[button] = false; }

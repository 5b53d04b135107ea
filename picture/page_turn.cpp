/*
 * Brings a page composed off screen into view and moves its text band to and from block stores. A
 * reveal either copies lines straight across the FrameBuffer or goes through the page band store,
 * saved from the hidden page and restored to the visible one. Band copies act on the current
 * DrawPage, so the page must be selected first. One shared record carries the reveal mode and the
 * parked setting from parking through the fade-in to the next reveal.
 */
#include "picture/page_turn.h"

#include <algorithm>
#include <cstring>

#include "content/extended_store.h"
#include "graphics/drawing_state.h"
#include "graphics/frame_window.h"
#include "graphics/palette_fades.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/timer_ticks.h"
#include "picture/picture_state_writers.h"
#include "platform/video.h"
#include "settings/settings_file.h"

namespace {

PageTurnState state;

constexpr uint32_t kLineBytes = platform::kScreenWidth;
constexpr uint32_t kBandStart = kBandFirstLine * kLineBytes;      // 43,520 in window 0
constexpr uint32_t kBandEnd = (kBandLastLine + 1) * kLineBytes;   // 7,296 into window 4
constexpr uint8_t kBandWindows = 5;
constexpr uint8_t kHiddenPage = kHiddenPageOffset / kFrameWindowBytes;
constexpr uint16_t kFadeInPassesPerStep = 6;
constexpr uint16_t kWipePasses = 16;
// Pass i copies the lines kWipeBase + i + 16 j that lie in the band.
constexpr uint16_t kWipeBase = 62;

static_assert(kBandEnd <= kBandWindows * kFrameWindowBytes);
static_assert(kHiddenPageOffset + kBandEnd <= platform::kFrameBufferBytes);

bool PageBandInUse() { return CurrentSettings().Turn_The_Page != 0 && !state.OptionsOpen; }

// The part of the band that lies in window k of a page; the band store keeps
// it at the same offset in block b + k.
struct BandPiece {
  uint16_t offset;
  uint32_t length;
};

// Clips the band to window k: k = 0 gives offset 43,520 and length 22,016, k = 1 to 3 a whole
// window, k = 4 offset 0 and length 7,296. A whole window is 65,536 bytes, one too many for a
// 16-bit length.
BandPiece PieceInWindow(uint8_t k) {
  uint32_t windowStart = k * kFrameWindowBytes;
  uint32_t from = std::max(kBandStart, windowStart);
  uint32_t to = std::min(kBandEnd, windowStart + kFrameWindowBytes);
  return {static_cast<uint16_t>(from - windowStart), to - from};
}

// Whether block is a band store this module may touch now.
bool BandStoreOpen(int block) { return block != kPageBandBlock || PageBandInUse(); }

void CopyLineFromHiddenPage(uint16_t line) {
  uint8_t* frame = platform::FrameBuffer();
  uint32_t visible = line * kLineBytes;
  std::memcpy(frame + visible, frame + kHiddenPageOffset + visible, kLineBytes);
}

void WaitForTickChange(uint32_t since) {
  while (TickCount() == since) {
  }
}

void Wipe() {
  uint32_t ticks = TickCount();
  for (uint16_t pass = 0; pass < kWipePasses; ++pass) {
    // Only odd passes wait, and not at all if the tick has already changed since the pass before.
    if (pass % 2 == 1) WaitForTickChange(ticks);
    for (uint16_t line = kWipeBase + pass; line <= kBandLastLine; line += kWipePasses)
      if (line >= kBandFirstLine) CopyLineFromHiddenPage(line);
    ticks = TickCount();
  }
}

}  // namespace

const PageTurnState& PageTurn() { return state; }

PageTurnState& WritablePageTurn() { return state; }

void RevealNextPageByCopy() { state.RevealMode = kRevealCopy; }

void UseHiddenPage() {
  if (PageBandInUse()) SetDrawPage(kHiddenPage);
}

void UseVisiblePage() { SetDrawPage(0); }

void SaveBand(int block) {
  if (!BandStoreOpen(block)) return;
  if (block == kPageBandBlock) state.PageBandSaved = true;
  uint16_t result = 0;
  for (uint8_t k = 0; k < kBandWindows; ++k) {
    BandPiece piece = PieceInWindow(k);
    SelectWindow(static_cast<uint8_t>(Drawing().DrawPage + k));
    StoreWindowToBlock(block + k, piece.offset, piece.length, piece.offset, result);
  }
}

void RestoreBand(int block) {
  if (!BandStoreOpen(block)) return;
  uint16_t result = 0;
  for (uint8_t k = 0; k < kBandWindows; ++k) {
    BandPiece piece = PieceInWindow(k);
    SelectWindow(static_cast<uint8_t>(Drawing().DrawPage + k));
    FetchBlockToWindow(block + k, piece.offset, piece.length, piece.offset, result);
  }
}

void RevealPage() {
  if (CurrentSettings().Turn_The_Page == 0) return;
  switch (state.RevealMode) {
    case kRevealNothing:
      break;
    case kRevealCopy:
      // While the options screen is open both band calls return at once, leaving only DrawPage 0
      // selected.
      UseHiddenPage();
      SaveBand(kPageBandBlock);
      UseVisiblePage();
      RestoreBand(kPageBandBlock);
      break;
    case kRevealWipe:
    default:
      // The options screen's panel lies where the HiddenPage is.
      if (!state.OptionsOpen) Wipe();
      break;
  }
  state.RevealMode = kRevealWipe;
}

void ParkPageTurn() {
  // A second park during a pending fade-in would read the 0 set below and lose the parked value.
  if (!FadeInPending()) state.ParkedTurnSetting = CurrentSettings().Turn_The_Page;
  SetTurnThePage(0);
  // Outlasts the fade-in, because RevealPage returns before resetting the mode while the setting
  // is 0.
  state.RevealMode = kRevealNothing;
  UseVisiblePage();
  HideCursor();
}

void CompleteFadeIn() {
  if (RunPendingFadeIn(kFadeInPassesPerStep)) SetTurnThePage(state.ParkedTurnSetting);
}

// The page-turn effect: with Turn_The_Page on, an article page is composed
// on the HiddenPage and its text band is then brought onto the screen by a
// wipe of 16 interleaved passes. Also the band stores in the ExtendedStore
// that keep a screen's text band (the clean background band, the page band)
// and the parking of the setting while a new background fades in.
#pragma once

#include <cstdint>

// The text band: FrameBuffer lines 68 to 420 of a page, between the head
// line and the bottom bar.
constexpr uint16_t kBandFirstLine = 68;
constexpr uint16_t kBandLastLine = 420;

// First blocks of the two band stores; each band store is that block and
// the four after it, in the FrameBuffer's window layout.
constexpr int kBackgroundBandBlock = 7;
constexpr int kPageBandBlock = 14;

// What the next RevealPage does; one-shot: 1 and 2 fall back to 0 once a
// RevealPage with the setting on has acted on them.
constexpr uint16_t kRevealWipe = 0;
constexpr uint16_t kRevealNothing = 1;  // the page is already visible
constexpr uint16_t kRevealCopy = 2;     // plain copy, no wipe

// The page-turn effect as picture/ keeps it. Only picture/ writes it; other
// folders read it through PageTurn() and change it through the operations
// below.
struct PageTurnState {
  uint16_t RevealMode = kRevealWipe;
  // Turn_The_Page as it was when ParkPageTurn put it aside.
  uint16_t ParkedTurnSetting = 0;
  // On while the options screen is open: its panel shares the video memory
  // of the HiddenPage, so nothing is drawn there and the page band store is
  // left alone.
  bool OptionsOpen = false;
  // Set the first time the page band store is written; never cleared.
  bool PageBandSaved = false;
};
const PageTurnState& PageTurn();

// The next RevealPage shows the page by a plain copy of the band instead of
// the wipe (RevealMode 2): for a page the reader returns to.
void RevealNextPageByCopy();

// DrawPage 5 when Turn_The_Page is on and the options screen is closed;
// otherwise nothing changes.
void UseHiddenPage();
// DrawPage 0.
void UseVisiblePage();

// Copy the text band of the current DrawPage into the band store that
// starts at block (7 or 14), or back from it. With block 14 both do nothing
// while Turn_The_Page is off or the options screen is open.
void SaveBand(int block);
void RestoreBand(int block);

// Shows the HiddenPage's text band on the visible page as RevealMode says:
// the wipe (every sixteenth line a pass, paced by TickCount: it waits for
// eight tick changes), nothing, or a plain copy. Does nothing while
// Turn_The_Page is off (RevealMode then keeps its value), and no wipe is
// made while the options screen is open.
void RevealPage();

// Before a new background fades in: puts Turn_The_Page aside and switches it
// off, so the page comes into view by the fade instead of a wipe (RevealMode
// 1), draws on the visible page and hides the cursor. While a fade-in is
// already pending the setting parked first stays parked.
void ParkPageTurn();
// Only while a fade-in is pending (graphics/palette_fades.h): fades the
// palette in (6 passes per step), which ends the wait, and gives the parked
// setting back.
void CompleteFadeIn();

// The 64 palette entries lent to remapped pictures (article pictures,
// initial letters, contents icons), handed out in rotation, and the step
// that moves a picture's colours into them.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/screen.h"
#include "picture/lbm_decoder.h"

constexpr int kFreeSlotCount = 64;

// Entries 1 ... 64 (index 0 unused): 10h-1Fh, 30h-37h, 50h-57h, 70h-77h,
// 90h-97h, A0h-A7h, B0h-B7h.
extern const std::array<uint8_t, kFreeSlotCount + 1> FreeSlots;
// The lending of the slots as picture/ keeps it. Only picture/ writes it;
// other folders read it through FreeSlotUse() and start the rotation again
// with RestartFreeSlots.
struct FreeSlotState {
  // The FreeSlots index handed out last: 0 at start-up, then 1 ... 64, 1, ...
  uint8_t SlotCounter = 0;
  // The screen colour a keyed picture leaves transparent: the slot of the
  // last remapped picture's highest non-black colour.
  uint8_t KeyColour = 0;
};
const FreeSlotState& FreeSlotUse();

// SlotCounter 0, as at start-up: the next remapped picture takes the first
// slot again.
void RestartFreeSlots();

// Advances SlotCounter (back to 1 after 64) and answers its slot.
uint8_t NextFreeSlot();

// For the picture colours 0 ... n, n the highest entry of palette that is
// not black: the next slot in turn gets the colour in the base palette and
// becomes map[j]; the colours above n (black in the picture) map to screen
// colour 0. Sets KeyColour to map[n]. False, with nothing changed, when the
// whole palette is black.
bool RemapToFreeSlots(const std::array<PaletteColour, 256>& palette, ColourMap& map);

/*
 * Hands out 64 palette entries in rotation and moves a picture's colours into them.
 * RemapToFreeSlots takes one slot per colour through NextFreeSlot, and the counter in state
 * carries on from picture to picture until RestartFreeSlots sets it to 0.
 */
#include "picture/free_slots.h"

#include "graphics/palette.h"
#include "picture/picture_state_writers.h"

const std::array<uint8_t, kFreeSlotCount + 1> FreeSlots = [] {
  std::array<uint8_t, kFreeSlotCount + 1> slots{};
  int index = 1;
  for (int entry = 0x10; entry <= 0x1F; ++entry) slots[index++] = static_cast<uint8_t>(entry);
  // Six runs of 8 after the 16 entries above fill indices 1 to 64 exactly.
  for (int first : {0x30, 0x50, 0x70, 0x90, 0xA0, 0xB0})
    for (int entry = first; entry < first + 8; ++entry)
      slots[index++] = static_cast<uint8_t>(entry);
  return slots;
}();

namespace {
FreeSlotState state;
}  // namespace

const FreeSlotState& FreeSlotUse() { return state; }

FreeSlotState& WritableFreeSlotUse() { return state; }

void RestartFreeSlots() { state.SlotCounter = 0; }

uint8_t NextFreeSlot() {
  // Stepping before the read keeps the unused index 0 from being handed out.
  state.SlotCounter =
      state.SlotCounter >= kFreeSlotCount ? 1 : static_cast<uint8_t>(state.SlotCounter + 1);
  return FreeSlots[state.SlotCounter];
}

bool RemapToFreeSlots(const std::array<PaletteColour, 256>& palette, ColourMap& map) {
  int highest = 255;
  while (highest >= 0) {
    const PaletteColour& colour = palette[highest];
    if (colour.red != 0 || colour.green != 0 || colour.blue != 0) break;
    --highest;
  }
  if (highest < 0) return false;
  // Slots repeat after 64 colours: j = 64 gets the slot of j = 0, and its colour replaces the
  // earlier one.
  for (int j = 0; j <= highest; ++j) {
    uint8_t slot = NextFreeSlot();
    map[j] = slot;
    SetBaseEntry(slot, palette[j].red, palette[j].green, palette[j].blue);
  }
  for (int j = highest + 1; j < 256; ++j) map[j] = 0;
  state.KeyColour = map[highest];
  return true;
}

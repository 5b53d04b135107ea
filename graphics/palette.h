// The colour roles of the 256 palette entries and the colours the program
// computes for the background picture: its brightness, its shadow copy, the
// pulse of the shadow on the contents screen, and the text console's colours
// saved around graphics. The fades are in graphics/palette_fades.h.
//
// Entries 0-223 are the interface colours of the base palette, which the
// issue gives; entries 224-239 show the background picture at the current
// brightness, 240-255 its darker, tinted shadow. The operations below
// recompute 224-255 of the base palette and load it into the display entry
// by entry, never waiting for a retrace.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/screen.h"

constexpr int kBackgroundFirst = 224;  // entries 224-239
constexpr int kShadowFirst = 240;      // entries 240-255
constexpr int kBackgroundColourCount = 16;

// The base palette: 256 entries of red, green, blue (6-bit), entry i at
// 3 x i.
using BasePaletteBytes = std::array<uint8_t, 3 * 256>;
const BasePaletteBytes& BasePalette();
// The palette, as the content loader reads it.
void SetBasePalette(const BasePaletteBytes& palette);
// One entry, as the picture remapping hands out its free slots; the
// display is not changed.
void SetBaseEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);

using BackgroundColourSet = std::array<PaletteColour, kBackgroundColourCount>;

// What the colours of 224-255 are computed from. Only graphics/ writes it;
// other folders read it through BackgroundPalette() and change it through the
// operations below.
struct BackgroundPaletteState {
  // The working brightness of the background pictures: the setting
  // Background_Light_Intensity (1 to 9), or 25 while the background is shown
  // at full colour.
  uint16_t Brightness = 5;
  // The current background picture's own level: from the FileCatalogue in an
  // article, 0 on the contents screen and at full colour.
  uint16_t PictureLevel = 0;
  // The colours of the current background picture (its first 16 entries).
  BackgroundColourSet BackgroundColours{};
  // Position in the pulse of the shadow colours, 1 to 24; the input wait
  // steps it on the contents screen.
  uint16_t cycleStep = 1;
};
const BackgroundPaletteState& BackgroundPalette();

void SetBrightness(uint16_t brightness);
void SetPictureLevel(uint16_t level);
void SetBackgroundColours(const BackgroundColourSet& colours);
void SetCycleStep(uint16_t step);

// Divisors of the background colours by Brightness + PictureLevel (1 to 25;
// index 0 unused). Stored as they stand, not recomputed as 32 / k.
extern const std::array<double, 26> DivisorTable;
// Factors of the shadow colours by cycleStep (1 to 24; index 0 unused).
extern const std::array<double, 25> PulseTable;

// Sets every display entry to black.
void BlackPalette();
// Recomputes 224-255 (background and contents shadow) and loads all 256
// entries of the base palette.
void ApplyContentsPalette();
// Recomputes 224-255 (background and article shadow) and loads all 256.
void ApplyArticlePalette();
// The palette of the screen that is up: the contents colours on the
// contents screen, the article colours on the others.
void ApplyScreenPalette();
// Recomputes 240-255 with the pulse shadow of cycleStep and loads 239-255.
void PulseShadow();

// Entries 224-239 and 240-255 of the base palette as the fade-in needs them,
// without loading them.
void ComputeContentsColours();

// The text console's colours: read from the display at start-up, put back
// before every text-mode interlude.
void SaveConsolePalette();
void RestoreConsolePalette();

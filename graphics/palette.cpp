#include "graphics/palette.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen_mode.h"

namespace {
BackgroundPaletteState state;
}  // namespace

const BackgroundPaletteState& BackgroundPalette() { return state; }

void SetBrightness(uint16_t brightness) { state.Brightness = brightness; }
void SetPictureLevel(uint16_t level) { state.PictureLevel = level; }
void SetBackgroundColours(const BackgroundColourSet& colours) { state.BackgroundColours = colours; }
void SetCycleStep(uint16_t step) { state.cycleStep = step; }

// Index 0 is unused in both tables.
const std::array<double, 26> DivisorTable = {
    0,    32,     16,    10.66, 8,    6.4,   5.33,  4.57, 4,      3.55,   3.2,    2.9,   2.66,
    2.46, 2.2857, 2.133, 2,     1.88, 1.777, 1.684, 1.6,  1.5238, 1.4545, 1.3913, 1.333, 1.0};

const std::array<double, 25> PulseTable = {0,     0.8, 0.833, 0.866, 0.9, 0.933, 0.966, 1.0, 1.033,
                                           1.066, 1.1, 1.133, 1.166, 1.2, 1.166, 1.133, 1.1, 1.066,
                                           1.033, 1.0, 0.966, 0.933, 0.9, 0.866, 0.833};

namespace {

BasePaletteBytes basePalette{};
std::array<PaletteColour, 256> consolePalette{};

// Rounded to the nearest integer, halves away from zero, and kept within
// the six bits a colour register holds: a bright background colour times a
// pulse factor above 1 would otherwise wrap round to a dark one.
uint8_t Component(double value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 63L));
}

void LoadBaseEntries(int first, int last) {
  for (int i = first; i <= last; ++i)
    SetPaletteEntry(static_cast<uint8_t>(i), basePalette[i * 3], basePalette[i * 3 + 1],
                    basePalette[i * 3 + 2]);
}

// The settings (1-9) and the catalogue's levels are meant to keep the sum in
// the table; a level that does not is held at its nearest end.
double BackgroundDivisor() {
  int k = std::clamp(int{state.Brightness} + int{state.PictureLevel}, 1, 25);
  return DivisorTable[k];
}

double PulseFactor() { return PulseTable[std::clamp<uint16_t>(state.cycleStep, 1, 24)]; }

void ComputeBackground() {
  double divisor = BackgroundDivisor();
  for (int j = 0; j < kBackgroundColourCount; ++j) {
    const PaletteColour& colour = state.BackgroundColours[j];
    SetBaseEntry(kBackgroundFirst + j, Component(colour.red / divisor),
                 Component(colour.green / divisor), Component(colour.blue / divisor));
  }
}

enum class ShadowRule { kContents, kPulse, kArticle };

// From the background colours as they are stored, whatever the brightness.
// The contents and pulse shadows swap green and blue.
void ComputeShadow(ShadowRule rule) {
  double f = PulseFactor();
  int lastSource = rule == ShadowRule::kArticle ? 8 : 6;
  for (int j = 0; j < kBackgroundColourCount; ++j) {
    const PaletteColour& source = state.BackgroundColours[std::min(j, lastSource)];
    int index = kShadowFirst + j;
    switch (rule) {
      case ShadowRule::kContents:
        SetBaseEntry(index, Component(source.red * f), Component(source.blue * f),
                     Component(source.green * f + 0.1));
        break;
      case ShadowRule::kPulse:
        SetBaseEntry(index, Component(source.red * f), Component(source.blue * f),
                     Component(source.green * (f + 0.1)));
        break;
      case ShadowRule::kArticle:
        SetBaseEntry(index, Component(source.red / 7.0), Component(source.green / 7.0),
                     Component(source.blue / 2.7));
        break;
    }
  }
}

}  // namespace

const BasePaletteBytes& BasePalette() { return basePalette; }
void SetBasePalette(const BasePaletteBytes& palette) { basePalette = palette; }

void SetBaseEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  basePalette[index * 3] = red;
  basePalette[index * 3 + 1] = green;
  basePalette[index * 3 + 2] = blue;
}

void BlackPalette() {
  for (int i = 0; i < 256; ++i) SetPaletteEntry(static_cast<uint8_t>(i), 0, 0, 0);
}

void ComputeContentsColours() {
  ComputeBackground();
  ComputeShadow(ShadowRule::kContents);
}

void ApplyContentsPalette() {
  ComputeContentsColours();
  LoadBaseEntries(0, 255);
}

void ApplyArticlePalette() {
  ComputeBackground();
  ComputeShadow(ShadowRule::kArticle);
  LoadBaseEntries(0, 255);
}

void ApplyScreenPalette() {
  if (ScreenMode() == kContentsScreen)
    ApplyContentsPalette();
  else
    ApplyArticlePalette();
}

void PulseShadow() {
  ComputeShadow(ShadowRule::kPulse);
  LoadBaseEntries(kShadowFirst - 1, 255);
}

void SaveConsolePalette() {
  for (int i = 0; i < 256; ++i) consolePalette[i] = GetPaletteEntry(static_cast<uint8_t>(i));
}

void RestoreConsolePalette() {
  for (int i = 0; i < 256; ++i) {
    const PaletteColour& colour = consolePalette[i];
    SetPaletteEntry(static_cast<uint8_t>(i), colour.red, colour.green, colour.blue);
  }
}

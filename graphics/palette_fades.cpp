#include "graphics/palette_fades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "graphics/palette.h"
#include "graphics/screen.h"
#include "graphics/screen_mode.h"
#include "settings/settings_file.h"

namespace {

constexpr int kFadePasses = 64;

BasePaletteBytes workPalette{};
bool fadeInPending = false;

// Entries 1-255 straight to the goal, on the display too.
void ShowGoal(const BasePaletteBytes& goal) {
  for (int i = 1; i < 256; ++i) {
    uint8_t* entry = &workPalette[i * 3];
    for (int k = 0; k < 3; ++k) entry[k] = goal[i * 3 + k];
    SetPaletteEntry(static_cast<uint8_t>(i), entry[0], entry[1], entry[2]);
  }
}

// 64 passes, each moving every component of entries 1-255 one step towards
// goal; on passes 1, 1 + s, 1 + 2s, ... it waits a frame first and writes
// the entries to the display. beforePass runs at the start of every pass;
// when it answers false, the fade ends at once on the goal.
void RunFade(uint16_t passesPerStep, const BasePaletteBytes& goal,
             const std::function<bool()>& beforePass) {
  uint16_t c = static_cast<uint16_t>(passesPerStep - 1);
  for (int pass = 0; pass < kFadePasses; ++pass) {
    if (beforePass && !beforePass()) {
      ShowGoal(goal);
      return;
    }
    ++c;
    bool show = c == passesPerStep;
    if (show) WaitRetrace(1);
    for (int i = 1; i < 256; ++i) {
      uint8_t* entry = &workPalette[i * 3];
      for (int k = 0; k < 3; ++k) {
        if (entry[k] > goal[i * 3 + k])
          --entry[k];
        else if (entry[k] < goal[i * 3 + k])
          ++entry[k];
      }
      if (show) SetPaletteEntry(static_cast<uint8_t>(i), entry[0], entry[1], entry[2]);
    }
    if (show) c = 0;
  }
}

void FadeToBlack(uint16_t passesPerStep, const std::function<bool()>& beforePass) {
  for (int i = 0; i < 256; ++i) {
    PaletteColour colour = GetPaletteEntry(static_cast<uint8_t>(i));
    workPalette[i * 3] = colour.red;
    workPalette[i * 3 + 1] = colour.green;
    workPalette[i * 3 + 2] = colour.blue;
  }
  static const BasePaletteBytes black{};
  RunFade(passesPerStep, black, beforePass);
}

}  // namespace

void FadeOut(uint16_t passesPerStep) { FadeToBlack(passesPerStep, nullptr); }

void FadeOutWithMusic(uint16_t passesPerStep, bool (*cutShort)(),
                      void (*setVolume)(uint16_t volume)) {
  double volume = static_cast<double>(std::lround(CurrentSettings().Music_Volume * 1.97));
  double step = volume / kFadePasses;
  FadeToBlack(passesPerStep, [&] {
    if (cutShort && cutShort()) {
      if (setVolume) setVolume(0);
      return false;
    }
    volume -= step;
    if (setVolume) setVolume(static_cast<uint16_t>(std::max(0L, std::lround(volume))));
    return true;
  });
}

void FadeIn(uint16_t passesPerStep) {
  ComputeContentsColours();
  workPalette.fill(0);
  RunFade(passesPerStep, BasePalette(), nullptr);
  if (ScreenMode() == kArticleScreen) ApplyArticlePalette();
}

bool FadeInPending() { return fadeInPending; }
void AwaitFadeIn() { fadeInPending = true; }
void CancelFadeIn() { fadeInPending = false; }

bool RunPendingFadeIn(uint16_t passesPerStep) {
  if (!fadeInPending) return false;
  FadeIn(passesPerStep);
  fadeInPending = false;
  return true;
}

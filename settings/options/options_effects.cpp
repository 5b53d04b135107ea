/*
 * Puts changes made in the open panel into effect without waiting for it to close. A slider's
 * value is converted to its setting, stored and then applied to the music, the mouse or the
 * palette. A font change also redraws the screen behind the panel, which is why the panel's icons
 * are moved out of the image buffer and back.
 */
#include "settings/options/options_effects.h"

#include "article/page_render.h"
#include "article/view_range.h"
#include "article/viewer_state.h"
#include "content/extended_store.h"
#include "content/shared_buffers.h"
#include "graphics/drawing_state.h"
#include "graphics/palette.h"
#include "graphics/screen_mode.h"
#include "input/cursor.h"
#include "input/mouse_state.h"
#include "picture/page_turn.h"
#include "picture/page_turn_options.h"
#include "settings/option_settings.h"
#include "settings/options/options_conversions.h"
#include "settings/options/options_layout.h"
#include "settings/settings_file.h"
#include "sound/music_player.h"
#include "ui/background_picture.h"
#include "ui/contents_screen.h"

namespace {

// The panel's icons, as the image buffer holds them, wait here while the
// screen behind the panel is drawn again.
constexpr int kPanelImagesBlock = 13;
constexpr uint32_t kPanelImagesBytes = 36000;

void RedrawContents() {
  const DrawPageScope visiblePage(0);
  HideCursor();
  DrawBackgroundPicture(LastBackgroundPicture(), {});
  HideCursor();
  DrawSectionList();
  DrawArticleList();
  ReleaseCursor();
  ShowCursor();
}

// Drawn straight onto the visible page: the panel holds the HiddenPage.
void RedrawArticlePage() {
  if (CurrentSettings().Turn_The_Page) SetRevealMode(kRevealNothing);
  if (!Viewer().popupOpen) RenderPage(View().CurrentPage, 0, 0, PageKind::Main);
}

}  // namespace

void ApplySlider(int slider, int16_t value) {
  const SliderPlace& place = kSliderPlaces[slider];
  // A brightness value of 34 at height 67 gives 34 / (68 / 9) + 0.5, so setting 5.
  const int setting = SettingOfSlider(value, place.topSetting, place.height);
  switch (slider) {
    case kVolumeSlider:
      SetMusicVolume(static_cast<uint8_t>(setting));
      ApplyMusicVolume();
      break;
    case kSensitivitySlider:
      SetMouseSensivity(static_cast<int16_t>(setting));
      ApplySensitivity();
      break;
    case kBrightnessSlider:
      SetBackgroundLightIntensity(static_cast<int16_t>(setting));
      SetBrightness(static_cast<uint16_t>(setting));
      ApplyScreenPalette();
      break;
  }
}

void ChangeMainFont(int font) {
  SetMainFontChoice(static_cast<uint8_t>(font));
  // Both the stored choice and the drawing font change before the redraw, which has to use the new
  // one.
  SetMainFont(static_cast<uint16_t>(font));
  uint16_t result = 0;
  // The redraw may use the image buffer for its own pictures; the fetch below brings the icons
  // back for the controls drawn later.
  StoreToBlock(kPanelImagesBlock, ImageBuffer().data(), kPanelImagesBytes, 0, result);
  if (ScreenMode() == kContentsScreen)
    RedrawContents();
  else
    RedrawArticlePage();
  FetchFromBlock(kPanelImagesBlock, ImageBuffer().data(), kPanelImagesBytes, 0, result);
}

/*
 * Passes option values between the screen and the shared settings record. Each setter changes the
 * record in memory and writes no file. The setters check no ranges, so callers must pass valid
 * values.
 */
#include "settings/option_settings.h"

#include "settings/settings_state_writers.h"

namespace {
constexpr size_t kBossKeyDirChars = 80;
}  // namespace

OptionSwitches CurrentSwitches() {
  const Settings& s = CurrentSettings();
  // The values go in by position and must follow the member order of OptionSwitches. Any
  // Turn_The_Page other than 1 reads as off, and SetSwitches then stores it as 0.
  return {s.Auto_Refresh,    s.Description_Save,   s.Picture_Save,
          s.Turn_Over_Pages, s.Turn_The_Page == 1, s.CD_ROM_AutoPlay};
}

void SetSwitches(const OptionSwitches& switches) {
  Settings& s = WritableSettings();
  s.Auto_Refresh = switches.Auto_Refresh;
  s.Description_Save = switches.Description_Save;
  s.Picture_Save = switches.Picture_Save;
  s.Turn_Over_Pages = switches.Turn_Over_Pages;
  s.Turn_The_Page = switches.Turn_The_Page ? 1 : 0;
  s.CD_ROM_AutoPlay = switches.CD_ROM_AutoPlay;
}

void SetMainFontChoice(uint8_t font) { WritableSettings().Main_Font = font; }
void SetArticleSaveFormat(uint8_t format) { WritableSettings().Article_Save_Format = format; }
void SetMusicVolume(uint8_t volume) { WritableSettings().Music_Volume = volume; }
void SetMouseSensivity(int16_t sensivity) { WritableSettings().Mouse_Sensivity = sensivity; }
void SetBackgroundLightIntensity(int16_t intensity) {
  WritableSettings().Background_Light_Intensity = intensity;
}
void SetBossKeyDir(const std::string& directory) {
  // Shorter texts, the empty one too, pass through substr whole.
  WritableSettings().Boss_Key_Dir = directory.substr(0, kBossKeyDirChars);
}

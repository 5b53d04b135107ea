// The settings that the options screen inside the magazine changes: its
// sliders and its font choice at once, its switches, save format and
// boss-key folder when it closes.
#pragma once

#include <cstdint>
#include <string>

// The six switches of the options screen's check boxes.
struct OptionSwitches {
  bool Auto_Refresh = true;
  bool Description_Save = true;
  bool Picture_Save = false;
  bool Turn_Over_Pages = true;
  bool Turn_The_Page = true;
  bool CD_ROM_AutoPlay = true;
};
OptionSwitches CurrentSwitches();
// Turn_The_Page becomes 1 or 0.
void SetSwitches(const OptionSwitches& switches);

void SetMainFontChoice(uint8_t font);                 // Main_Font, 1 or 2
void SetArticleSaveFormat(uint8_t format);            // 1 plain text, 2 the magazine's format
void SetMusicVolume(uint8_t volume);                  // 1 ... 32
void SetMouseSensivity(int16_t sensivity);            // 1 ... 9
void SetBackgroundLightIntensity(int16_t intensity);  // 1 ... 9
// Boss_Key_Dir, cut to its 80 characters.
void SetBossKeyDir(const std::string& directory);

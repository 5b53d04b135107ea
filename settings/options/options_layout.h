// Where the options panel puts its controls and which keys reach them, in
// FrameBuffer coordinates: the panel is drawn from line 480 down and slides
// 262 lines into view, so the screen shows FrameBuffer line y at y - 262
// while it is open.
#pragma once

#include <array>
#include <cstdint>

constexpr uint16_t kOptionsPanelLines = 262;
constexpr uint16_t kOptionsPicture = 10;
constexpr int kOptionsButtonSet = 1;

// Check boxes 1 ... 6 (entry 0 unused), 18 x 18 pixels, and their switches:
// Auto_Refresh, Description_Save, Picture_Save, Turn_Over_Pages,
// Turn_The_Page, CD-ROM_AutoPlay.
constexpr int kCheckBoxes = 6;
constexpr int kPageTurnBox = 5;
constexpr uint16_t kCheckBoxX = 363;
constexpr std::array<uint16_t, kCheckBoxes + 1> kCheckBoxY = {0, 508, 544, 581, 629, 677, 702};
constexpr std::array<char, kCheckBoxes + 1> kCheckBoxKey = {0, 'F', 'E', 'C', 'D', 'L', 'A'};
constexpr uint16_t kControlSize = 18;

// Choice groups 1 (Main_Font) and 2 (Article_Save_Format) of two entries
// each, 24 pixels apart below the group's corner; each entry answers to a
// letter and, in group 2, to its digit too (0: none).
constexpr int kChoiceGroups = 2;
constexpr int kChoices = 2;
constexpr int kFontGroup = 1;
constexpr int kSaveFormatGroup = 2;
constexpr uint16_t kChoiceStep = 24;
struct ChoiceGroupPlace {
  uint16_t x, y;
  std::array<char, kChoices + 1> letter;  // entry j at j
  std::array<char, kChoices + 1> digit;
};
constexpr std::array<ChoiceGroupPlace, kChoiceGroups + 1> kChoiceGroupPlaces = {{
    {},
    {504, 508, {0, 'H', 'U'}, {0, 0, 0}},
    {504, 595, {0, 'S', 'B'}, {0, '1', '2'}},
}};

// Sliders 1 (Music_Volume), 2 (Mouse_Sensivity) and 3
// (Background_Light_Intensity): value 0 at the bottom up to height at the
// top, a hit area 30 pixels wide, and the scan codes of the keys that move
// them by 3 (the two keys right of 0, the comma and full-stop keys, the
// two keys right of P). Their settings run from 1 to topSetting.
constexpr int kSliders = 3;
constexpr int kVolumeSlider = 1;
constexpr int kSensitivitySlider = 2;
constexpr int kBrightnessSlider = 3;
constexpr uint16_t kSliderWidth = 30;
constexpr int16_t kSliderKeyStep = 3;
constexpr uint8_t kSliderClearColour = 215;
struct SliderPlace {
  uint16_t x, y;
  int16_t height;
  uint8_t upScan, downScan;
  int topSetting;
};
constexpr std::array<SliderPlace, kSliders + 1> kSliderPlaces = {{
    {},
    {63, 509, 67, 0x0D, 0x0C, 32},
    {155, 509, 67, 0x34, 0x33, 9},
    {251, 509, 67, 0x1B, 0x1A, 9},
}};

// The boss-key folder's line: the text at (30, 661), edited in place, and
// the area a click on it takes (exclusive bounds).
constexpr uint16_t kBossKeyX = 30, kBossKeyY = 661;
constexpr int kBossKeyChars = 36;
constexpr uint8_t kBossKeyColour = 223;
constexpr int16_t kBossKeyClickLeft = 30, kBossKeyClickRight = 318;
constexpr int16_t kBossKeyClickTop = 661, kBossKeyClickBottom = 677;

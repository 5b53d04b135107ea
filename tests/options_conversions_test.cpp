// The options panel's sliders and the settings they stand for: the ends,
// the rounding of halves away from zero, and the way back from a setting.
#include "settings/options/options_conversions.h"

#include <gtest/gtest.h>

namespace {

constexpr int16_t kHeight = 67;

TEST(OptionsConversions, SlidersGiveOneAtTheBottomAndTheirTopAtTheTop) {
  struct Case {
    int16_t value;
    int top;
    int setting;
  } cases[] = {{0, 32, 1},
               {67, 32, 32},
               {0, 9, 1},
               {67, 9, 9},
               {1, 32, 1},
               {66, 32, 32},
               {64, 32, 31},
               {33, 9, 5},
               // v / 2.125 + 0.5 is a half: rounded up, not to the even number.
               {17, 32, 9},
               {34, 32, 17},
               {51, 32, 25},
               // The mouse speed and the brightness step every 7 or 8 values.
               {7, 9, 1},
               {8, 9, 2},
               {63, 9, 9},
               {60, 9, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(SettingOfSlider(c.value, c.top, kHeight), c.setting)
        << "value " << c.value << " of a slider up to " << c.top;
}

TEST(OptionsConversions, ASettingPlacesItsSliderAndComesBackFromIt) {
  struct Case {
    int setting, top;
    int16_t value;
  } cases[] = {{1, 32, 0}, {32, 32, 67}, {16, 32, 32}, {20, 32, 41},
               {1, 9, 0},  {9, 9, 67},   {5, 9, 33},   {2, 9, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(SliderValueOf(c.setting, c.top, kHeight), c.value) << c.setting << " of " << c.top;
    EXPECT_EQ(SettingOfSlider(c.value, c.top, kHeight), c.setting) << c.setting << " of " << c.top;
  }
  // Every mouse speed and brightness comes back whole.
  for (int setting = 1; setting <= 9; ++setting)
    EXPECT_EQ(SettingOfSlider(SliderValueOf(setting, 9, kHeight), 9, kHeight), setting);
}

}  // namespace

/*
 * Carries the closed panel's state into the settings and, separately, to disk. ApplyOptions
 * changes only the running program; SaveOptions writes whatever the settings then hold, so it
 * belongs after it.
 */
#include "settings/options/options_apply.h"

#include "picture/page_turn.h"
#include "picture/page_turn_options.h"
#include "settings/option_settings.h"
#include "settings/settings_file.h"
#include "sound/cd_player.h"
#include "ui/list_selector.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kErrorColour = 68;
// "A beállítások file-ja nem írható, a változások csak most érvényesek."
constexpr const char* kNotWritable =
    "A be\xA0ll\xA1t\xA0sok file-ja nem \xA1rhat\xA2, a v\xA0ltoz\xA0sok csak most "
    "\x82rv\x82nyesek.";

}  // namespace

void ApplyOptions(const OptionsPanel& panel) {
  const auto& b = panel.boxes;
  // Boxes count from 1, so b[0] is skipped. The switches are stored before the autoplay setting is
  // taken up.
  SetSwitches({b[1], b[2], b[3], b[4], b[5], b[6]});
  TakeAutoPlaySetting();
  SetArticleSaveFormat(panel.choices[kSaveFormatGroup]);
  SelectListColours();
  SetRevealMode(kRevealWipe);
}

void SaveOptions() {
  if (!SaveSettings()) MessageBox(kNotWritable, kErrorColour);
}

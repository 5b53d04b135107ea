/*
 * Runs the options panel from opening to closing. OptionsScreen copies the settings into a panel
 * state, draws it and slides it into view, then RunPanel serves one input after another. The Serve
 * functions change that state and redraw the control concerned. However the loop ends,
 * ApplyOptions gets the whole state; SaveOptions follows only if saving was asked for.
 */
#include "settings/options/options_screen.h"

#include <string>

#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/input_wait.h"
#include "input/key_text.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "picture/page_turn_options.h"
#include "picture/panel_slide.h"
#include "platform/keyboard.h"
#include "settings/options/options_apply.h"
#include "settings/options/options_boss_key.h"
#include "settings/options/options_controls.h"
#include "settings/options/options_drawing.h"
#include "settings/options/options_effects.h"
#include "settings/options/options_layout.h"
#include "ui/bottom_bar.h"
#include "ui/button_set.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kErrorColour = 68;
// "A lapozás effekthez legalább 1 MB-os videó kártya kell"
constexpr const char* kNeedsBigVideo =
    "A lapoz\xA0s effekthez legal\xA0"
    "bb 1 MB-os vide\xA2 k\xA0rtya kell";
constexpr uint16_t kSaveButton = 1, kCloseButton = 2;

// Makes one press count once: with the button still down, the next round would flip the same box
// again. A quit request ends the wait.
void WaitLeftReleased() {
  while (Mouse().LeftDown && !platform::QuitRequested()) PollMouse();
}
void WaitRightReleased() {
  while (Mouse().RightDown && !platform::QuitRequested()) PollMouse();
}

void ShowPointer() {
  ReleaseCursor();
  ShowCursor();
}

// A box flips; the page-turn box only with the video memory its effect
// needs.
void ServeCheckBoxes(OptionsPanel& panel, const std::string& key) {
  const int box = CheckBoxChosen(key);
  if (box == 0) return;
  if (box == kPageTurnBox && !BigVideoMemory()) {
    MessageBox(kNeedsBigVideo, kErrorColour);
    return;
  }
  panel.boxes[box] = !panel.boxes[box];
  DrawCheckBox(box, panel.boxes[box]);
  WaitLeftReleased();
}

void ServeChoices(OptionsPanel& panel, const std::string& key) {
  const Choice choice = ChoiceChosen(key);
  if (choice.group == 0) return;
  // Compared before the new entry is stored, so that choosing the current font again does not
  // redraw the screen.
  const bool changed = panel.choices[choice.group] != choice.entry;
  panel.choices[choice.group] = static_cast<uint8_t>(choice.entry);
  if (choice.group == kFontGroup && changed) ChangeMainFont(choice.entry);
  DrawChoiceGroup(choice.group, choice.entry);
  WaitLeftReleased();
}

// There is no wait for the button's release here, so a held knob can follow the pointer from round
// to round.
void ServeSliders(OptionsPanel& panel) {
  for (int slider = 1; slider <= kSliders; ++slider) {
    const int16_t value = SliderAfterInput(slider, panel.sliders[slider]);
    if (value == panel.sliders[slider]) continue;
    panel.sliders[slider] = value;
    RedrawSlider(slider, value);
    ApplySlider(slider, value);
  }
}

// Runs the panel until it closes; answers whether the reader asked for
// the settings to be saved.
bool RunPanel(OptionsPanel& panel, const BossKeyLine& bossKeyLine) {
  bool save = false;
  bool closing = false;
  do {
    WaitInput(false);
    // A copy, because the steps below overwrite it to turn clicks into keys.
    std::string key = Keys().LastKeyText;
    ServeCheckBoxes(panel, key);
    ServeChoices(panel, key);
    ServeSliders(panel);
    if (IsKey(key, 'm')) save = true;
    if (BossKeyLineClicked()) key = "g";
    // The edit may itself end with a button; only when it gives 0 are the panel's buttons asked.
    uint16_t button = IsKey(key, 'g') ? EditBossKeyLine(bossKeyLine) : 0;
    if (button == 0) button = ButtonHit(kOptionsButtonSet);
    if (button == kSaveButton) save = true;
    if (button == kCloseButton) key = kEnterKey;
    if (BottomBarHit(true, false) == kOptionsButton) key = kEscapeKey;
    // Tested after all controls are served, so a change made by the closing input still counts.
    closing = Mouse().RightDown || save || key == kEscapeKey || key == kEnterKey || IsKey(key, 'o');
  } while (!closing);
  return save;
}

}  // namespace

void OptionsScreen() {
  SetOptionsOpen(true);
  SetCursorShape(kNormalCursor);
  HideCursor();
  OptionsPanel panel = PanelFromSettings();
  DrawOptionsPanel(panel);
  const BossKeyLine bossKeyLine = OpenBossKeyLine();
  SlideDown(kOptionsPanelLines);
  ShowPointer();

  const bool save = RunPanel(panel, bossKeyLine);
  // Comes before SaveOptions, so that the settings are up to date when they are saved.
  ApplyOptions(panel);
  if (save) SaveOptions();

  FlushKeyboard();
  // A right click may have closed the panel; still held, it could act on the caller's screen too.
  WaitRightReleased();
  HideCursor();
  SlideUp(kOptionsPanelLines);
  ShowPointer();
  SetOptionsOpen(false);
  // Button 4 of the bottom bar was shown pressed.
  RedrawBottomBar();
}

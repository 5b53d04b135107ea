/*
 * Paints the panel's controls from the state handed in and keeps none of its own. The public
 * functions hide the cursor first and hand the flag they get to the call that shows it again.
 * DrawKnob and DrawChoices leave the cursor alone, so their callers must have hidden it.
 */
#include "settings/options/options_drawing.h"

#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "ui/button_set.h"
#include "ui/icons.h"
#include "ui/panel_background.h"
#include "ui/widget_cursor.h"

namespace {

constexpr int kBoxOffIcon = 1, kBoxOnIcon = 2;
constexpr int kChoiceOffIcon = 3, kChoiceOnIcon = 4;
constexpr int kSliderKnobIcon = 5;
// Below the knob at value 0.
constexpr uint16_t kSliderClearBelow = 5;

void DrawKnob(int slider, int16_t value) {
  const SliderPlace& place = kSliderPlaces[slider];
  // Values grow upwards and y downwards: the volume knob stands at y 576 for value 0 and at y 509
  // for 67.
  DrawIcon(place.x, static_cast<uint16_t>(place.y + place.height - value), kSliderKnobIcon);
}

void DrawChoices(int group, int chosen) {
  const ChoiceGroupPlace& place = kChoiceGroupPlaces[group];
  // A chosen of 0 matches neither entry, so both are drawn off.
  for (int entry = 1; entry <= kChoices; ++entry)
    DrawIcon(place.x, static_cast<uint16_t>(place.y + kChoiceStep * (entry - 1)),
             entry == chosen ? kChoiceOnIcon : kChoiceOffIcon);
}

}  // namespace

void DrawOptionsPanel(const OptionsPanel& panel) {
  const bool shown = HideCursorForDrawing();
  DrawPanelBackground(kOptionsPicture);
  DrawButtonSet(kOptionsButtonSet);
  for (int slider = 1; slider <= kSliders; ++slider) DrawKnob(slider, panel.sliders[slider]);
  for (int group = 1; group <= kChoiceGroups; ++group) DrawChoices(group, panel.choices[group]);
  for (int box = 1; box <= kCheckBoxes; ++box)
    DrawIcon(kCheckBoxX, kCheckBoxY[box], panel.boxes[box] ? kBoxOnIcon : kBoxOffIcon);
  ShowCursorAfterDrawing(shown);
}

void DrawCheckBox(int box, bool on) {
  const bool shown = HideCursorForDrawing();
  DrawIcon(kCheckBoxX, kCheckBoxY[box], on ? kBoxOnIcon : kBoxOffIcon);
  ShowCursorAfterDrawing(shown);
}

void DrawChoiceGroup(int group, int chosen) {
  const bool shown = HideCursorForDrawing();
  DrawChoices(group, chosen);
  ShowCursorAfterDrawing(shown);
}

void RedrawSlider(int slider, int16_t value) {
  const SliderPlace& place = kSliderPlaces[slider];
  const bool shown = HideCursorForDrawing();
  SetDrawColour(kSliderClearColour);
  // The old value is not passed in, so the knob's whole travel is cleared, for the volume from
  // (63, 509) to (93, 581).
  FillRect(place.x, place.y, static_cast<uint16_t>(place.x + kSliderWidth),
           static_cast<uint16_t>(place.y + place.height + kSliderClearBelow));
  DrawKnob(slider, value);
  ShowCursorAfterDrawing(shown);
}

/*
 * Holds the one drawing state record, which the setters change in place and the drawing routines
 * read through a const reference.
 */
#include "graphics/drawing_state.h"

namespace {
DrawingState state;
}  // namespace

// Bound to the record, not a copy, so a setter's change shows at the next read.
const DrawingState& graphics_detail::drawingState = state;

void SetDrawColour(uint8_t colour) { state.DrawColor = colour; }
void SetBackColour(uint8_t colour) { state.BackColor = colour; }
void SetTransparent(bool transparent) { state.Transparent = transparent ? 1 : 0; }
void SetDrawPage(uint8_t page) { state.DrawPage = page; }
void SelectSmallFont(uint16_t selector) { state.SmallFontSelector = selector; }
void SelectLargeFont(uint16_t selector) { state.LargeFontSelector = selector; }
void SetMainFont(uint16_t mainFont) { state.MainFontSetting = mainFont; }

void ResetDrawingState() {
  // A fresh record supplies the header's initial values.
  const DrawingState defaults;
  state.DrawColor = defaults.DrawColor;
  state.BackColor = defaults.BackColor;
  state.Transparent = defaults.Transparent;
}

#include "ui/button_set.h"

#include "content/extended_store.h"
#include "content/shared_buffers.h"
#include "input/mouse_state.h"
#include "platform/keyboard.h"
#include "ui/icons.h"
#include "ui/widget_cursor.h"

const std::array<ButtonSet, kButtonSetCount + 1> ButtonSets = {{
    {0, {}},
    {2, {{{477, 664, 64, 41, 4, 2}, {552, 664, 64, 41, 5, 6}}}},
    {1, {{{550, 496, 62, 39, 3, 1}, {}}}},
    {2, {{{475, 485, 64, 29, 7, 9}, {552, 485, 64, 29, 8, 10}}}},
}};

namespace {
// The icons lie in the first 27,000 bytes of the mirrored image buffer.
constexpr uint32_t kIconRestoreBytes = 27000;

bool ValidSet(int set) { return set >= 1 && set <= kButtonSetCount; }

// One of the button's icons at its corner, the icons first put back into
// the image buffer (a screen may have used it since).
void DrawButtonIcon(const PanelButton& button, int icon) {
  uint16_t result = 0;
  FetchFromBlock(kIconBlock, ImageBuffer().data(), kIconRestoreBytes, 0, result);
  DrawIcon(button.x, button.y, icon + kButtonSetIconBase);
}

// The border of a button does not count.
bool StrictlyInside(const PanelButton& button, int16_t x, int16_t y) {
  return button.x < x && x < button.x + button.width && button.y < y &&
         y < button.y + button.height;
}

// The pointer follows the mouse until the left button is let go (or the
// window is closed, which ends the run).
void WaitLeftReleased() {
  while (Mouse().LeftDown && !platform::QuitRequested()) PollMouse();
}
}  // namespace

void DrawButtonSet(int set) {
  if (!ValidSet(set)) return;
  const bool shown = HideCursorForDrawing();
  const ButtonSet& buttons = ButtonSets[set];
  for (int i = 0; i < buttons.count; ++i)
    DrawButtonIcon(buttons.buttons[i], buttons.buttons[i].normalIcon);
  ShowCursorAfterDrawing(shown);
}

uint16_t ButtonHit(int set) {
  if (!ValidSet(set) || !Mouse().LeftDown) return 0;
  const ButtonSet& buttons = ButtonSets[set];
  for (int i = 0; i < buttons.count; ++i) {
    const PanelButton& button = buttons.buttons[i];
    if (!StrictlyInside(button, Mouse().DrawX, Mouse().DrawY)) continue;
    const bool shown = HideCursorForDrawing();
    DrawButtonIcon(button, button.pressedIcon);
    ShowCursorAfterDrawing(shown);
    WaitLeftReleased();
    return static_cast<uint16_t>(i + 1);
  }
  return 0;
}

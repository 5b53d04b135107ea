#include "ui/button_set.h"

#include "content/extended_store.h"
#include "content/shared_buffers.h"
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
}  // namespace

void DrawButtonSet(int set) {
  if (set < 1 || set > kButtonSetCount) return;
  const bool shown = HideCursorForDrawing();
  const ButtonSet& buttons = ButtonSets[set];
  for (int i = 0; i < buttons.count; ++i) {
    uint16_t result = 0;
    FetchFromBlock(kIconBlock, ImageBuffer().data(), kIconRestoreBytes, 0, result);
    const PanelButton& button = buttons.buttons[i];
    DrawIcon(button.x, button.y, button.normalIcon + kButtonSetIconBase);
  }
  ShowCursorAfterDrawing(shown);
}

// No button is ever found pressed yet.
uint16_t ButtonHit(int) { return 0; }
uint16_t LastButton() { return 0; }

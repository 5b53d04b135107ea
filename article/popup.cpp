/*
 * Shows a section as a box over the page in a fixed order: layout and measuring, then the dimmed
 * area, its frame and last the text on top.
 */
#include "article/popup.h"

#include "article/page_layout.h"
#include "article/page_render.h"
#include "article/view_range.h"
#include "graphics/drawing_state.h"
#include "graphics/primitives.h"
#include "graphics/recolour.h"
#include "input/cursor.h"

namespace {

constexpr uint8_t kBackdropMarkColour = 125;  // what was text
constexpr uint8_t kBackdropRestColour = 126;
constexpr uint8_t kOutlineColour = 131;

}  // namespace

void ShowPopup() {
  // Comes before measuring, so that the box fits the one-column lines.
  UseOneColumn();
  PopupBox box = MeasurePopup();
  HideCursor();
  ShadowArea(static_cast<uint16_t>(box.left - 4), static_cast<uint16_t>(box.top - 8),
             static_cast<uint16_t>(box.width + 8), static_cast<uint16_t>(box.height + 20),
             kBackdropMarkColour, kBackdropRestColour);
  SetDrawColour(kOutlineColour);
  // Takes corners where ShadowArea takes sizes; the margin is 4 left and right, 8 above and 12
  // below.
  FrameRect(static_cast<uint16_t>(box.left - 4), static_cast<uint16_t>(box.top - 8),
            static_cast<uint16_t>(box.left + box.width + 4),
            static_cast<uint16_t>(box.top + box.height + 12));
  RenderPage(1, box.originX, box.originY, PageKind::Popup);
}

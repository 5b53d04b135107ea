/*
 * Draws the mouse cursor into the FrameBuffer and repairs the picture beneath it. DrawAtMouse does
 * the work for ShowCursor, MoveCursor and RefreshCursor, which differ only in when they allow it.
 * The cursor record says where the saved area lies and whether it still belongs to the screen; the
 * busy flag is up around drawing so that the tick can keep out.
 */
#include "input/cursor.h"

#include <span>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "input/cursors.h"
#include "input/input_state_writers.h"
#include "input/mouse_state.h"

namespace {

MouseState& mouse = WritableMouse();

struct CursorState {
  bool visible = false;          // follows the mouse
  bool drawn = false;            // is on the FrameBuffer
  bool backgroundSaved = false;  // the background buffer must go back before the next draw
  bool busy = false;
  int16_t savedX = 0;            // top-left of the saved area
  int16_t savedY = 0;
};
CursorState cursor;

bool OnVisiblePage() { return Drawing().DrawPage == 0; }

void PutBackground() {
  PutImage(static_cast<uint16_t>(cursor.savedX), static_cast<uint16_t>(cursor.savedY),
           CursorBackground());
}

// Puts the old background back, saves the area under the new position and
// draws the image there.
void DrawAtMouse() {
  // The position is taken once, so that saving, drawing and the noted corner all use the same
  // point.
  mouse.DrawX = mouse.MouseX;
  mouse.DrawY = mouse.MouseY;
  // The old area goes back before the new one is saved; otherwise, where the two overlap, the old
  // cursor image would be saved as background.
  if (cursor.backgroundSaved)
    PutBackground();
  else
    cursor.backgroundSaved = true;
  const uint16_t x = static_cast<uint16_t>(mouse.DrawX);
  const uint16_t y = static_cast<uint16_t>(mouse.DrawY);
  // The corners are inclusive: x to x + 18 makes the 19 pixels of a side.
  GetImage(x, y, x + kCursorBackgroundSide - 1, y + kCursorBackgroundSide - 1,
           CursorBackground());
  PutCursorImage(x, y, CursorBitmap(mouse.CursorShape));
  cursor.drawn = true;
  cursor.savedX = mouse.DrawX;
  cursor.savedY = mouse.DrawY;
  mouse.DrawnShape = mouse.CursorShape;
}

}  // namespace

void SetCursorShape(uint16_t shape) { mouse.CursorShape = shape; }

void ReleaseCursor() {
  if (!OnVisiblePage()) return;
  cursor.backgroundSaved = false;
  cursor.visible = true;
  // No longer the place of a saved area, so RefreshCursor finds a difference and draws even if the
  // mouse has not moved.
  cursor.savedX = cursor.savedY = -1;
}

void HideCursor() {
  if (!OnVisiblePage()) return;
  cursor.busy = true;
  if (cursor.visible && cursor.drawn) PutBackground();
  cursor.busy = false;
  // backgroundSaved stays set, which is why ReleaseCursor must follow a redraw: without it the
  // next draw would put the old area back over the new picture.
  cursor.visible = false;
  cursor.drawn = false;
}

void ShowCursor() {
  if (!OnVisiblePage() || !mouse.MouseActive) return;
  cursor.busy = true;
  DrawAtMouse();
  cursor.busy = false;
}

void MoveCursor() {
  if (!OnVisiblePage() || !cursor.visible) return;
  cursor.busy = true;
  DrawAtMouse();
  cursor.busy = false;
}

void RefreshCursor() {
  if (!OnVisiblePage()) return;
  cursor.busy = true;
  if (mouse.MouseX != cursor.savedX || mouse.MouseY != cursor.savedY) DrawAtMouse();
  cursor.busy = false;
}

bool CursorVisible() { return cursor.visible; }
bool CursorBusy() { return cursor.busy; }

void ResetCursor() {
  cursor.savedX = cursor.savedY = 0;
  cursor.drawn = false;
  cursor.visible = false;
  mouse.DrawnShape = 0;
}

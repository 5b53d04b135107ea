#include "input/cursor.h"

#include <span>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/screen.h"
#include "input/cursors.h"
#include "input/mouse_state.h"

uint16_t CursorShape = 1;
uint16_t DrawnShape = 0;
int16_t DrawX = 0;
int16_t DrawY = 0;

namespace {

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
  DrawX = MouseX;
  DrawY = MouseY;
  if (cursor.backgroundSaved)
    PutBackground();
  else
    cursor.backgroundSaved = true;
  const uint16_t x = static_cast<uint16_t>(DrawX);
  const uint16_t y = static_cast<uint16_t>(DrawY);
  GetImage(x, y, x + kCursorBackgroundSide - 1, y + kCursorBackgroundSide - 1,
           CursorBackground());
  PutCursorImage(x, y, CursorBitmap(CursorShape));
  cursor.drawn = true;
  cursor.savedX = DrawX;
  cursor.savedY = DrawY;
  DrawnShape = CursorShape;
}

}  // namespace

void ReleaseCursor() {
  if (!OnVisiblePage()) return;
  cursor.backgroundSaved = false;
  cursor.visible = true;
  cursor.savedX = cursor.savedY = -1;
}

void HideCursor() {
  if (!OnVisiblePage()) return;
  cursor.busy = true;
  if (cursor.visible && cursor.drawn) PutBackground();
  cursor.busy = false;
  cursor.visible = false;
  cursor.drawn = false;
}

void ShowCursor() {
  if (!OnVisiblePage() || !MouseActive) return;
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
  if (MouseX != cursor.savedX || MouseY != cursor.savedY) DrawAtMouse();
  cursor.busy = false;
}

bool CursorVisible() { return cursor.visible; }
bool CursorBusy() { return cursor.busy; }

void ResetCursor() {
  cursor.savedX = cursor.savedY = 0;
  cursor.drawn = false;
  cursor.visible = false;
  DrawnShape = 0;
}

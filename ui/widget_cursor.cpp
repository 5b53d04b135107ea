/*
 * Brackets a widget's drawing: the first function's answer must be passed to the second.
 */
#include "ui/widget_cursor.h"

#include "input/cursor.h"

bool HideCursorForDrawing() {
  const bool shown = CursorVisible();
  HideCursor();
  return shown;
}

void ShowCursorAfterDrawing(bool wasShown) {
  if (!wasShown) return;
  ReleaseCursor();
  ShowCursor();
}

// The widgets draw where the mouse cursor may be: they take it off the
// screen first and put it back afterwards, but only when it was following
// the mouse, so that a widget drawn in the middle of a screen's own drawing
// leaves the cursor hidden for that screen.
#pragma once

// Hides the cursor; answers whether it was following the mouse.
bool HideCursorForDrawing();
// After the drawing: when wasShown, the cursor follows the mouse again and
// is drawn at its position.
void ShowCursorAfterDrawing(bool wasShown);

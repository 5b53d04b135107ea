// The program's own mouse cursor, drawn into the FrameBuffer with its
// corner at (MouseX, MouseY) of Mouse(). The 19 x 19 area under it is kept in the
// background buffer (input/cursors.h) and put back before the next draw.
// Every operation does nothing while DrawPage is not 0, so that drawing
// into the HiddenPage never disturbs the cursor.
//
// The usual sequence on a screen: HideCursor; draw; ReleaseCursor;
// ShowCursor.
#pragma once

#include <cstdint>

#include "input/mouse_state.h"

// The images of the cursor sheet the screens choose from.
constexpr uint16_t kNormalCursor = 1;
constexpr uint16_t kPreviousCursor = 2, kNextCursor = 3;  // a page to turn to
constexpr uint16_t kBusyCursor = 4;
constexpr uint16_t kSaveCursor = 5;
constexpr uint16_t kLinkCursor = 6;
constexpr uint16_t kSearchCursor = 7;  // the issue-wide search runs
constexpr uint16_t kPictureCursor = 8;  // over a described picture
constexpr uint16_t kTopBarCursor = 9;
constexpr uint16_t kWaitCursor = 10;                          // for a key or click
constexpr uint16_t kNoPreviousCursor = 11, kNoNextCursor = 12;  // no page there

// The image (1 ... 12) the next draw uses.
void SetCursorShape(uint16_t shape);

// After a screen was redrawn: forgets the saved background (it no longer
// belongs to the screen) and lets the cursor follow the mouse. Draws
// nothing.
void ReleaseCursor();
// Before drawing anywhere the cursor may be: puts the background back when
// the cursor is on the screen and following the mouse, and stops it
// following.
void HideCursor();
// With a mouse: draws the cursor at the mouse position. Leaves it following
// the mouse or not as it was.
void ShowCursor();
// While the cursor follows the mouse: draws it at the mouse position (the
// tick and PollMouse call this after a motion).
void MoveCursor();
// Draws the cursor at the mouse position when that is not where the saved
// background lies, whether or not a mouse is in use.
void RefreshCursor();

// The cursor follows the mouse (ReleaseCursor since the last HideCursor).
bool CursorVisible();
// A foreground cursor operation is drawing; the tick must not draw.
bool CursorBusy();

// InitMouse: nothing drawn, not following, no image drawn yet.
void ResetCursor();

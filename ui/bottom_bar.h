// The bottom bar's ten picture buttons. Each has three looks, cut at
// start-up from embedded pictures 2 (normal), 3 (pressed) and 4 (disabled)
// drawn in turn at (0, 422), and kept in ExtendedStore blocks 2, 3 and 4 as
// ten Bitmaps one behind the other in button order. ButtonEnabled says which
// buttons react, ButtonLook how each is drawn now (ui/ui_state.h, Ui()).
#pragma once

#include <array>
#include <cstdint>

#include "ui/ui_state.h"

constexpr uint16_t kBottomBarTop = 422;
constexpr int kNormalLooksBlock = 2;
constexpr int kPressedLooksBlock = 3;
constexpr int kDisabledLooksBlock = 4;
// Every bottom-bar hit is reported with this added for the right button.
constexpr int16_t kRightButtonOffset = 20;
constexpr int16_t kNoButton = -1;

// The buttons in bar order, and the right clicks the screens act on.
constexpr int16_t kQuitButton = 1, kMusicButton = 2, kSearchButton = 3, kOptionsButton = 4,
                  kContentsButton = 5, kPreviousButton = 6, kNextButton = 7, kSaveButton = 8,
                  kBackButton = 9, kPictureButton = 10;
constexpr int16_t kQuitRightButton = kQuitButton + kRightButtonOffset;          // save and quit
constexpr int16_t kFirstPageButton = kPreviousButton + kRightButtonOffset;      // 26
constexpr int16_t kLastPageButton = kNextButton + kRightButtonOffset;           // 27

struct ButtonRect {
  uint16_t x1, y1, x2, y2;  // inclusive screen corners
};
// Button b is entry b; entry 0 is unused.
extern const std::array<ButtonRect, kButtonCount + 1> ButtonRects;

// Offset of button b's image in each of the three blocks.
uint32_t ButtonImageOffset(int button);

// With the bottom-bar picture of one look on the screen: cuts the ten
// images into the work buffer and stores 64,000 bytes of it in block
// (2, 3 or 4).
void CutButtonImages(int block);

// While a mouse button is down and the pointer lies below line 340: the
// enabled button whose rectangle strictly contains the pointer's drawn
// position (for the right button only 6, 7 and, outside external mode, 1),
// plus 20 for the right button; otherwise -1. A hit is marked pressed,
// drawn pressed when showPressed, and with waitForRelease the call returns
// once both mouse buttons are up.
int16_t BottomBarHit(bool waitForRelease, bool showPressed);

// Draws the normal look of every enabled button that looks disabled or
// pressed, and the disabled look of every disabled button that does not.
void RedrawBottomBar();

// Draws the pressed look of button (feedback for a keyboard shortcut) and
// marks it, so that the next RedrawBottomBar puts its look back.
void ShowButtonPressed(int button);

// Marks button as drawn pressed, so that the next RedrawBottomBar draws it
// in its normal look again.
void MarkButtonPressed(int button);

// Which buttons react (ButtonEnabled); RedrawBottomBar shows it.
void EnableAllButtons();
void DisableAllButtons();
void EnableButton(int button);
void DisableButton(int button);

// The icon sheet: eighteen interface icons cut from embedded picture 11 at
// start-up and packed as Bitmaps one behind the other at the start of the
// image buffer (block 12 of the ExtendedStore keeps a copy, so that users
// of the image buffer can put them back). Icons 1-4 are the check boxes and
// radio buttons, 5 the slider knob, 8-17 the large dialog buttons, 18 the
// CD track button.
#pragma once

#include <array>
#include <cstdint>

constexpr int kIconCount = 18;
constexpr uint16_t kIconSheetPicture = 11;
// The image buffer's bytes that block 12 mirrors.
constexpr uint32_t kIconMirrorBytes = 28000;
constexpr int kIconBlock = 12;

struct IconRect {
  uint16_t x1, y1, x2, y2;  // inclusive corners on the sheet
};
// Icon i is entry i; entry 0 is unused.
extern const std::array<IconRect, kIconCount + 1> IconRects;

// Offset of icon i's Bitmap in the image buffer.
uint32_t IconOffset(int icon);

// With the sheet drawn at (0, 0): cuts the icons into the image buffer.
void CutIcons();
// Draws icon i with its top-left corner at (x, y); colour 15 of the icon
// leaves the screen as it is.
void DrawIcon(uint16_t x, uint16_t y, int icon);

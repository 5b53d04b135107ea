/*
 * Packs the icons one behind the other in the image buffer and draws them from there. No offset is
 * stored: cutting and drawing both derive it from the rectangles, so a changed size moves the
 * icons behind it.
 */
#include "ui/icons.h"

#include "content/shared_buffers.h"
#include "graphics/bitmap.h"

const std::array<IconRect, kIconCount + 1> IconRects = {{
    {0, 0, 0, 0},      {0, 0, 17, 17},      {18, 0, 35, 17},      {36, 0, 53, 17},
    {54, 0, 71, 17},   {72, 0, 102, 5},     {103, 0, 118, 15},    {118, 0, 133, 15},
    {0, 19, 62, 58},   {69, 19, 131, 57},   {0, 62, 62, 100},     {68, 62, 130, 100},
    {0, 104, 62, 142}, {65, 104, 127, 142}, {0, 147, 60, 170},    {65, 147, 125, 170},
    {0, 177, 60, 200}, {65, 177, 125, 200}, {135, 153, 159, 177},
}};

// Sums the sizes of the icons before this one: icon 1 starts at 0, icon 3 behind icons 1 and 2.
uint32_t IconOffset(int icon) {
  uint32_t offset = 0;
  for (int i = 1; i < icon; ++i) {
    const IconRect& r = IconRects[i];
    offset += ImageSize(r.x1, r.y1, r.x2, r.y2);
  }
  return offset;
}

void CutIcons() {
  std::span<uint8_t> buffer = ImageBuffer();
  for (int i = 1; i <= kIconCount; ++i) {
    const IconRect& r = IconRects[i];
    GetImage(r.x1, r.y1, r.x2, r.y2, buffer.subspan(IconOffset(i)));
  }
}

void DrawIcon(uint16_t x, uint16_t y, int icon) {
  if (icon < 1 || icon > kIconCount) return;
  PutImageKey15(x, y, ImageBuffer().subspan(IconOffset(icon)));
}

// The drawing state callers set before they draw: colours, transparency, the
// page drawn into and the font selection. The primitives and the text
// routines read it and never save or restore it; only the operations below
// change it.
#pragma once

#include <cstdint>

struct DrawingState {
  uint8_t DrawColor = 15;   // lines, rectangles and set glyph pixels
  uint8_t BackColor = 1;    // under clear glyph pixels when Transparent is off
  uint8_t Transparent = 1;  // non-zero: text leaves clear glyph pixels alone
  // 0 or 5, in units of 65,536 bytes: 5 sends all drawing to the HiddenPage.
  uint8_t DrawPage = 0;
  // 1: BaseFont1 (BaseFont2 when MainFontSetting is 2); 2: Font2; 3: Font3;
  // 4: Font4; anything else: CapsFont.
  uint16_t SmallFontSelector = 0;
  // 1: TitleFont1; 3: TitleFont3; anything else: TitleFont2.
  uint16_t LargeFontSelector = 0;
  // A copy of the Main_Font setting (1 or 2), set by InitGraphics.
  uint16_t MainFontSetting = 1;
};

namespace graphics_detail {
// The record itself lives in drawing_state.cpp; this read-only view lets the
// hot primitives read it inline.
extern const DrawingState& drawingState;
}  // namespace graphics_detail

inline const DrawingState& Drawing() { return graphics_detail::drawingState; }

void SetDrawColour(uint8_t colour);
void SetBackColour(uint8_t colour);
// Text leaves clear glyph pixels alone (true) or paints them in BackColor.
void SetTransparent(bool transparent);
void SetDrawPage(uint8_t page);
void SelectSmallFont(uint16_t selector);
void SelectLargeFont(uint16_t selector);
void SetMainFont(uint16_t mainFont);

// Colours and transparency back to the defaults, as after the first
// InitGraphics; the page and fonts stay.
void ResetDrawingState();

// Draws on page for as long as it lives, then returns to the page before.
class DrawPageScope {
 public:
  explicit DrawPageScope(uint8_t page) : kept_(Drawing().DrawPage) { SetDrawPage(page); }
  ~DrawPageScope() { SetDrawPage(kept_); }
  DrawPageScope(const DrawPageScope&) = delete;
  DrawPageScope& operator=(const DrawPageScope&) = delete;

 private:
  uint8_t kept_;
};

// The linear FrameBuffer address of (x, y) on the current DrawPage.
inline uint32_t DrawAddress(uint16_t x, uint16_t y) {
  return uint32_t{y} * 640 + x + uint32_t{Drawing().DrawPage} * 65536;
}

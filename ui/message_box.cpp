/*
 * Shows one line of text in a framed, shaded box on page 0, blocks until a key or mouse button is
 * pressed and let go, then puts the covered pixels back. Each pass of the wait polls the mouse and
 * steps the position bar.
 */
#include "ui/message_box.h"

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/primitives.h"
#include "graphics/recolour.h"
#include "graphics/screen.h"
#include "input/cursor.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "platform/keyboard.h"
#include "ui/position_bar.h"
#include "ui/ui_state.h"

namespace {

constexpr uint16_t kBoxLines = 32;
constexpr uint16_t kBoxOffset = 234;  // below DisplayStartLine
constexpr uint16_t kTextOffset = 242;
constexpr uint8_t kShadowMark = 125;
constexpr uint8_t kShadowRest = 126;
constexpr uint8_t kFrameColour = 131;

}  // namespace

bool KeyOrButtonDown() {
  PollMouse();
  StepPositionBar();
  return LastScanCode() < kNoKey || Mouse().LeftDown || Mouse().RightDown;
}

void MessageBox(std::string_view text, uint8_t colour) {
  if (text.size() > kMessageBoxMaxText) text = text.substr(0, kMessageBoxMaxText);
  const uint16_t n = static_cast<uint16_t>(text.size());
  // Centres the box on x = 320 with 8 pixels either side of the text: 10 characters give left 272
  // and right 368. Above 78 characters left would wrap below zero.
  const uint16_t left = static_cast<uint16_t>(312 - 4 * n);
  const uint16_t right = static_cast<uint16_t>(left + 8 * n + 16);
  const uint16_t top = static_cast<uint16_t>(DisplayStartLine() + kBoxOffset);
  const uint16_t bottom = static_cast<uint16_t>(top + kBoxLines - 1);
  const DrawPageScope visiblePage(0);

  // Hidden before the pixels are kept, or the pointer would be put back with them.
  HideCursor();
  std::vector<uint8_t> under(ImageSize(left, top, right, bottom));
  GetImage(left, top, right, bottom, under);
  ShadowArea(left, static_cast<uint16_t>(top + 1), static_cast<uint16_t>(right - left + 1),
             kBoxLines - 2, kShadowMark, kShadowRest);
  SetDrawColour(kFrameColour);
  FrameRect(left, top, right, bottom);
  SetDrawColour(colour);
  SetTransparent(true);
  DrawText(static_cast<uint16_t>(left + 8), static_cast<uint16_t>(DisplayStartLine() + kTextOffset),
           text);
  SetCursorShape(kWaitCursor);
  ReleaseCursor();
  ShowCursor();

  // A closed window ends the wait like a key, so the caller can quit.
  while (KeyOrButtonDown() && !platform::QuitRequested()) {
  }
  // The loop above waits out a press still held from before, which would otherwise dismiss the box
  // at once.
  while (!KeyOrButtonDown() && !platform::QuitRequested()) {
  }
  // Waits for the release, so that the dismissing press is over when the caller goes on.
  while (KeyOrButtonDown() && !platform::QuitRequested()) {
  }

  HideCursor();
  PutImage(left, top, under);
  SetCursorShape(Ui().SaveMode ? kSaveCursor : kNormalCursor);
  ReleaseCursor();
  ShowCursor();
}

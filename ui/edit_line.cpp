#include "ui/edit_line.h"

#include <algorithm>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "input/input_wait.h"
#include "input/key_text.h"
#include "input/keyboard_handler.h"
#include "input/mouse_state.h"
#include "platform/keyboard.h"
#include "ui/bottom_bar.h"
#include "ui/button_set.h"
#include "ui/ui_state.h"
#include "ui/widget_cursor.h"

namespace {

constexpr uint16_t kFieldFont = 1;
constexpr uint16_t kCellWidth = 8;
constexpr uint16_t kFieldHeight = 16;
constexpr uint8_t kCancelScan = 0x41;  // F7
const std::string kBackspaceKey{"\b"};
const std::string kCursorMark{"_"};

uint16_t lastButton = 0;

// The field on the screen: its corner, its colour and the pixels it covers
// as they were when it opened.
struct Field {
  uint16_t x, y;
  uint8_t colour;
  std::vector<uint8_t> under;
};

// Keeps what lies under cells characters and the cursor mark.
Field OpenField(uint16_t x, uint16_t y, int cells, uint8_t colour) {
  const uint16_t right = static_cast<uint16_t>(x + kCellWidth * (cells + 1) - 1);
  const uint16_t bottom = static_cast<uint16_t>(y + kFieldHeight - 1);
  Field field{x, y, colour, std::vector<uint8_t>(ImageSize(x, y, right, bottom))};
  const bool shown = HideCursorForDrawing();
  GetImage(x, y, right, bottom, field.under);
  ShowCursorAfterDrawing(shown);
  return field;
}

// The text over the field's own pixels, with or without the cursor mark.
void DrawField(const Field& field, const std::string& text, bool withMark) {
  const bool shown = HideCursorForDrawing();
  PutImage(field.x, field.y, field.under);
  SelectSmallFont(kFieldFont);
  SetDrawColour(field.colour);
  SetTransparent(true);
  DrawText(field.x, field.y, withMark ? text + kCursorMark : text);
  ShowCursorAfterDrawing(shown);
}

// The next key, with the pointer left shown when a key would hide it; a
// mouse used during the wait stays in use, so that its buttons are read.
// The immediate find's pending command is taken as Enter.
std::string NextKey() {
  const bool mouseActive = Mouse().MouseActive;
  WaitInput(false);
  SetMouseActive(mouseActive || Mouse().MouseActive);
  if (Ui().PendingCommand == kCommandSearch) {
    ClearPendingCommand();
    return kEnterKey;
  }
  return Keys().LastKeyText;
}

// A key that types itself: one character, neither a control character nor
// a key without one (a zero byte and its scan code).
bool TypesACharacter(const std::string& key) {
  return key.size() == 1 && static_cast<uint8_t>(key[0]) >= ' ';
}

// What the live button set's button means while typing: Enter, Esc or
// nothing (the key stays as it was).
std::string ButtonKey(int mode, uint16_t button, const std::string& key) {
  switch (mode) {
    case kEditOptions:
      if (button == 1 || button == 2) return kEnterKey;
      break;
    case kEditSearch:
      if (button == 1) return kEscapeKey;
      break;
    case kEditFind:
      if (button == 1) return kEnterKey;
      if (button == 2) return kEscapeKey;
      break;
  }
  return key;
}

bool Cancelled(const std::string& key) {
  return key == kEscapeKey || Mouse().RightDown || Keys().keyScanCode == kCancelScan;
}

// Both buttons let go (or the window closed, which ends the run).
void WaitButtonsReleased() {
  while ((Mouse().LeftDown || Mouse().RightDown) && !platform::QuitRequested()) PollMouse();
}

}  // namespace

uint16_t LastButton() { return lastButton; }

std::string EditLine(uint16_t x, uint16_t y, int maxLength, uint8_t colour,
                     const std::string& initial, int mode) {
  const size_t limit = static_cast<size_t>(std::max(maxLength, 0));
  std::string text = initial;
  // A starting text longer than the limit is kept whole, and so is the
  // screen under it.
  const Field field = OpenField(x, y, static_cast<int>(std::max(limit, text.size())), colour);
  DrawField(field, text, true);

  std::string key;
  do {
    key = NextKey();
    if (key == kBackspaceKey) {
      if (!text.empty()) {
        text.pop_back();
        DrawField(field, text, true);
      }
    } else if (TypesACharacter(key)) {
      if (text.size() < limit) {
        text += key;
        DrawField(field, text, true);
      }
    }
    if (BottomBarHit(false, false) == kSearchButton) key = kEscapeKey;
    lastButton = ButtonHit(mode);
    key = ButtonKey(mode, lastButton, key);
  } while (key != kEnterKey && !Cancelled(key));

  DrawField(field, text, false);
  const std::string result = Cancelled(key) ? std::string() : text;
  WaitButtonsReleased();
  FlushKeyboard();
  return result;
}

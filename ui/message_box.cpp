#include "ui/message_box.h"

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/primitives.h"
#include "graphics/recolour.h"
#include "graphics/screen.h"
#include "input/keyboard.h"

namespace {

constexpr uint16_t kBoxLines = 32;
constexpr uint8_t kShadowMark = 125;
constexpr uint8_t kShadowRest = 126;
constexpr uint8_t kFrameColour = 131;

}  // namespace

void MessageBox(std::string_view text, uint8_t colour) {
  const uint16_t n = static_cast<uint16_t>(text.size());
  const uint16_t left = static_cast<uint16_t>(312 - 4 * n);
  const uint16_t right = static_cast<uint16_t>(left + 8 * n + 16);
  const uint16_t top = static_cast<uint16_t>(DisplayStartLine() + 234);
  const uint16_t bottom = static_cast<uint16_t>(top + kBoxLines - 1);

  std::vector<uint8_t> under(ImageSize(left, top, right, bottom));
  GetImage(left, top, right, bottom, under);
  ShadowArea(left, static_cast<uint16_t>(top + 1), static_cast<uint16_t>(right - left + 1),
             kBoxLines - 2, kShadowMark, kShadowRest);
  DrawColor = kFrameColour;
  FrameRect(left, top, right, bottom);
  DrawColor = colour;
  Transparent = 1;
  DrawText(static_cast<uint16_t>(left + 8), static_cast<uint16_t>(top + 8), text);

  WaitKeyOrClick();
  PutImage(left, top, under);
}

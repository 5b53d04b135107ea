#include "tools/make_artwork/bottom_bar.h"

namespace art {
namespace {

struct BarButton {
  Rect rect;
  ButtonArt art;
};

// The reader cuts each button from its rectangle, in this order.
const BarButton kButtons[] = {
    {{107, 452, 167, 475}, {&kPowerGlyph, "Kil\x82p", true}},
    {{202, 437, 263, 475}, {&kNoteGlyph, "Zene"}},
    {{297, 437, 358, 475}, {&kMagnifierGlyph, "Keres\x82s"}},
    {{394, 437, 445, 475}, {&kSlidersGlyph, "Opci\xA2k"}},
    {{478, 452, 525, 475}, {nullptr, "F\x93lap"}},
    {{545, 426, 585, 466}, {&kLeftArrowGlyph, ""}},
    {{593, 426, 633, 466}, {&kRightArrowGlyph, ""}},
    {{14, 427, 77, 465}, {&kDiskGlyph, "Ment\x82s"}},
    {{478, 425, 525, 448}, {nullptr, "Vissza", false, 7}},
    {{107, 425, 167, 449}, {&kPictureGlyph, "K\x82p", true}},
};

void DrawBarBackground() {
  const Rect bar = kBottomBarArea;
  Fill({bar.x1, bar.y1, bar.x2, bar.y1}, Gold(4));
  Fill({bar.x1, bar.y1 + 1, bar.x2, bar.y1 + 1}, Gold(1));
  std::vector<uint8_t> ramp = {Navy(6), Navy(5), Navy(4), Navy(4), Navy(3), Navy(2)};
  VerticalBlend({bar.x1, bar.y1 + 2, bar.x2, bar.y2}, ramp);
  Fill({bar.x1, bar.y2, bar.x2, bar.y2}, Navy(0));
  // Etched dividers between the button groups.
  for (int x : {92, 185, 462, 537}) {
    Fill({x, 437, x, 474}, Navy(0));
    Fill({x + 1, 437, x + 1, 474}, Navy(8));
  }
  // The position bar's groove around the track (178-470, rows 428-431),
  // which the reader paints itself.
  Fill({176, 426, 472, 433}, Navy(1));
  Bevel({176, 426, 472, 433}, Navy(0), Navy(9));
  Fill({178, 428, 470, 431}, reader::kBlack);
  // Small marks at the ends of the groove.
  for (int x : {174, 474}) Fill({x, 429, x, 430}, Gold(5));
}

}  // namespace

void DrawBottomBar(Look look) {
  DrawBarBackground();
  for (const BarButton& b : kButtons) {
    // A thin dark well around each button seats it in the bar.
    Rect well = {b.rect.x1 - 1, b.rect.y1 - 1, b.rect.x2 + 1, b.rect.y2 + 1};
    Outline(well, Navy(1));
    DrawButton(b.rect, b.art, look, Navy(1));
  }
}

}  // namespace art

#include "tools/make_artwork/panels.h"

namespace art {
namespace {

constexpr uint8_t kHot = Gold(6);
const TextStyle kLabelStyle{.colour = kLabel, .shadow = Navy(0)};
const TextStyle kHintStyle{.colour = kMutedLabel};

struct Slider {
  int x;
  const char* caption;
  const char* keys;   // the up and down keys of the Hungarian layout
};
// Knobs travel 67 lines from y 509; the reader clears (x, 509)-(x + 30,
// 581) to the panel colour whenever one moves.
const Slider kSliders[] = {
    {63, "Hanger\x93", "\x1E\x95  \x1F\x9A"},
    {155, "Eg\x82r", "\x1E.  \x1F,"},
    {251, "F\x82nyer\x93", "\x1E\x97  \x1F\xA7"},
};

void DrawSlider(const Slider& s) {
  DrawEtchedFrame({s.x - 9, 504, s.x + 39, 586});
  // A scale on both sides of the knob's path: its centre line runs from
  // 579 (value 0) up to 512 (value 67).
  for (int t = 0; t <= 10; ++t) {
    int y = 579 - 67 * t / 10;
    int length = (t % 5 == 0) ? 4 : 2;
    Fill({s.x - 2 - length, y, s.x - 3, y}, t % 5 == 0 ? Gold(4) : Navy(9));
    Fill({s.x + 33, y, s.x + 32 + length, y}, t % 5 == 0 ? Gold(4) : Navy(9));
  }
  TextStyle small{.colour = Gold(5), .font = 2};
  Text(s.x - 7, 505, "+", small);
  Fill({s.x + 34, 567, s.x + 37, 567}, Gold(5));
  CentredText(s.x + 15, 589, s.caption, kLabelStyle);
  CentredText(s.x + 15, 605, s.keys, kHintStyle);
}

struct Labelled {
  int x, y;
  const char* text;   // "&" before the hot key
  uint16_t mainFont;
};
// Labels beside the check boxes at x 363 and the choices at x 504; the
// key of each is the letter the reader answers to (the new font's is the
// plain U, not the accented letter its name begins with).
const Labelled kBoxLabels[] = {
    {386, 508, "Auto&friss\xA1t\x82s", 1},
    {386, 544, "L&e\xA1r\xA0s ment\x82se", 1},
    {386, 581, "&Cikk k\x82peivel", 1},
    {386, 629, "&Dupla lapoz\xA0s", 1},
    {386, 677, "&Lapeffekt", 1},
    {386, 702, "&Auto CD", 1},
};
const Labelled kChoiceLabels[] = {
    {526, 508, "&Hagyom\xA0nyos", 1},
    {526, 532, "\x9Ajszer\x96 (&U)", 2},
    {526, 595, "&Sima TXT", 1},
    {526, 619, "TAVIRON (&B)", 1},
};

void DrawLabel(const Labelled& l) {
  TextStyle style = kLabelStyle;
  style.mainFont = l.mainFont;
  HotkeyText(l.x, l.y + 1, l.text, style, kHot);
}

}  // namespace

void DrawOptionsPanel() {
  const Rect panel = kOptionsPanelArea;
  DrawPanelFace(panel, reader::kOptionsFace);
  DrawCaption(20, 487, "Be\xA0ll\xA1t\xA0sok");
  for (const Slider& s : kSliders) DrawSlider(s);
  // The boss-key directory, edited in place at (30, 661), 36 characters.
  HotkeyText(30, 640, "F1 \x9E &gyors kil\x82p\x82s k\x94nyvt\xA0ra:", kLabelStyle, kHot);
  DrawSunkenWell({27, 658, 328, 679}, Navy(1));
  Text(30, 692, "Esc, Enter, jobb gomb: bez\xA0r", kHintStyle);
  HotkeyText(30, 710, "&M: ment \x82s bez\xA0r", kHintStyle, kHot);
  // Switches and choices.
  DrawCaption(363, 487, "Kapcsol\xA2k");
  for (const Labelled& l : kBoxLabels) DrawLabel(l);
  DrawCaption(504, 487, "Bet\x96k\x82p");
  DrawCaption(504, 573, "Cikkment\x82s");
  for (const Labelled& l : kChoiceLabels) DrawLabel(l);
  Fill({352, 490, 352, 735}, Navy(0));
  Fill({353, 490, 353, 735}, Navy(7));
  // A tray under the two buttons at (477, 664) and (552, 664).
  DrawSunkenWell({471, 659, 622, 709}, Navy(2));
}

}  // namespace art

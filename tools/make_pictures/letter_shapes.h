// The stroke descriptions of the display capitals (lettering.h).
#pragma once

#include <cstdint>

enum class Accent : uint8_t { None, Acute, DoubleAcute, Diaeresis };

// Strokes in glyph units, cap height 100, y upwards from the baseline:
//   L x1 y1 x2 y2            a straight pen stroke
//   A cx cy rx ry from to    an elliptical pen stroke, angles in degrees
//                            (counter-clockwise), swept from `from` to `to`
//   P x y x y ...            a filled polygon (accents, wedges)
//   D x y r                  a filled dot
// separated by ';'.
struct LetterShape {
  uint8_t code;
  float width;
  const char* strokes;
};

// A letter made of a base letter and an accent over it.
struct AccentedLetter {
  uint8_t code;
  uint8_t base;
  Accent accent;
  float shift;  // of the accent's centre from the base letter's middle
};

// The shape of code, or nullptr.
const LetterShape* FindLetterShape(uint8_t code);
const AccentedLetter* FindAccentedLetter(uint8_t code);

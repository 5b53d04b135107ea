// Display capitals of our own for the initial letters and the logos:
// Roman letterforms whose strokes are swept with a broad pen held at a
// slant, so that they get thick and thin strokes like pen lettering.
// Letters are code page bytes: A ... Z, the Hungarian capitals, digits,
// '#', '.', and space.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/make_pictures/canvas.h"

struct Pen {
  float length = 17;    // of the nib, in glyph units (cap height 100)
  float thickness = 4;  // of the nib
  float angle = 30;     // degrees, rising to the right
};

// Advance width in pixels at the given cap height.
float LetterWidth(uint8_t code, float capHeight);
// Adds the letter to mask with its left edge at x and its baseline at y
// (pixels); accents reach up to 0.34 cap heights above the cap line.
void DrawLetter(Mask& mask, uint8_t code, float x, float baseline, float capHeight,
                const Pen& pen = {});
// The letters one after another, tracking pixels apart; answers the width.
float DrawLettering(Mask& mask, std::string_view text, float x, float baseline, float capHeight,
                    float tracking, const Pen& pen = {});
float LetteringWidth(std::string_view text, float capHeight, float tracking);

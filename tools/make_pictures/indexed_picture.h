// An indexed picture ready for the encoder, and the step that makes one
// from a painted Canvas: a palette chosen for the picture (median cut,
// refined), the pixels mapped to it with or without dithering.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/make_pictures/canvas.h"

struct IndexedPicture {
  uint16_t number = 0;  // the embedded-file number
  uint16_t width = 0, height = 0;
  std::vector<uint8_t> pixels;   // width x height palette indexes
  std::vector<uint8_t> palette;  // 256 x red, green, blue; 8 bits, multiples of 4
};

enum class Dither { None, Ordered, Diffused };

struct QuantiseOptions {
  int colours = 32;  // palette entries for the painted pixels
  Dither dither = Dither::Diffused;
  float ditherStrength = 0.8f;  // diffused: share of the error passed on;
                                // ordered: spread in colour units
  // Pictures drawn keyed over the page: the entry after the painted colours
  // is the transparent one (the reader keys the highest non-black entry);
  // pixels of cover below one half get it.
  bool keyed = false;
  bool blackFirst = false;       // entry 0 is black (full-screen pictures)
  bool sortByLuminance = false;  // entries from dark to light (backgrounds)
};

IndexedPicture Quantise(const Canvas& canvas, const QuantiseOptions& options);

// The number of palette entries up to and including the highest non-black
// one: what the reader hands out slots for when it remaps the picture.
int UsedEntries(const IndexedPicture& picture);

// The initial letters: a navy tile with a gold frame and a gold capital,
// the tile's rounded corners left transparent.
#include <string>

#include "tools/make_pictures/lettering.h"
#include "tools/make_pictures/picture_families.h"

namespace {

// With this baseline the capitals fill rows 14 to 39, and the tallest accent, 33 units above the
// cap line, adds 8.25 rows and ends near row 5.75, still inside the gold frame.
constexpr float kCapHeight = 25;
constexpr float kBaseline = 39;

IndexedPicture InitialLetter(uint8_t letter) {
  const int w = kInitialLetterWidth, h = kInitialLetterHeight;
  Canvas canvas = MakeCanvas(w, h, Hex(0x10, 0x14, 0x28), false);
  Shape tile = RoundedBox(0, 0, w, h, 4);
  FillShape(canvas, tile, Linear(0, 0, Hex(0x27, 0x38, 0x74), 0, h, Hex(0x0F, 0x17, 0x3A)), 0, 0, w,
            h);
  // A faint lattice inside the frame.
  FillShape(
      canvas,
      [](float x, float y) {
        // Adding 600 keeps the second operand positive, since % of a negative number would be
        // negative; as a multiple of 6 it leaves the lattice where it was.
        int d1 = int(x + y) % 6, d2 = int(x - y + 600) % 6;
        return d1 == 0 || d2 == 0;
      },
      Hex(0x33, 0x47, 0x88), 4, 4, w - 4, h - 4, 0.35f);
  Shape frame = Minus(RoundedBox(2, 2, w - 2, h - 2, 3), RoundedBox(3, 3, w - 3, h - 3, 2));
  FillShape(canvas, frame, Hex(0xD8, 0xB0, 0x58), 0, 0, w, h);
  FillShape(canvas, Minus(tile, RoundedBox(1, 1, w - 1, h - 1, 3)), Hex(0x08, 0x0C, 0x1C), 0, 0, w,
            h);

  Mask glyph = MakeMask(w, h);
  float x = (w - LetterWidth(letter, kCapHeight)) / 2;
  DrawLetter(glyph, letter, x, kBaseline, kCapHeight);
  // The grown dark copies go first, so that the gold glyph painted last leaves only their rims
  // showing.
  FillMask(canvas, Grow(glyph, 1), Solid(Hex(0x05, 0x06, 0x10)), 1, 1, 0.7f);
  FillMask(canvas, Grow(glyph, 0.8f), Solid(Hex(0x3A, 0x22, 0x08)));
  FillMask(canvas, glyph,
           Linear(0, kBaseline - kCapHeight, Hex(0xFF, 0xEE, 0xA8), 0, kBaseline,
                  Hex(0xB0, 0x70, 0x20)));

  QuantiseOptions options;
  options.colours = 13;
  options.keyed = true;
  options.dither = Dither::None;
  return Quantise(canvas, options);
}

}  // namespace

std::vector<IndexedPicture> MakeInitialLetters() {
  std::vector<IndexedPicture> pictures;
  const std::string alphabet = kInitialLetterAlphabet;
  for (size_t i = 0; i < alphabet.size(); ++i) {
    // The cast keeps code page bytes above 0x7F from turning negative.
    IndexedPicture picture = InitialLetter(static_cast<uint8_t>(alphabet[i]));
    // File numbers follow the position in the alphabet, so a letter inserted in the middle
    // renumbers the ones after it.
    picture.number = static_cast<uint16_t>(kFirstInitialLetter + i);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

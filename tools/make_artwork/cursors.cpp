/*
 * Builds the twelve mouse cursors as bytes from character drawings written in the source. Each
 * drawing is a list of text rows. Paste copies one into an 18 x 18 Image, looking up each symbol
 * in ColourOf, and Plain, Badged and Barred start from a transparent Blank image and combine such
 * pastes. CursorImages lists the finished images in cursor order and joins them into one array, so
 * an image's place in that list decides its cursor number.
 */
#include "tools/make_artwork/cursors.h"

#include <initializer_list>
#include <string_view>

#include "tools/make_artwork/artwork_palette.h"

namespace art {
namespace {

constexpr int kSide = static_cast<int>(kCursorSide);

using Image = std::array<uint8_t, kSide * kSide>;
using Rows = std::initializer_list<std::string_view>;

// A symbol without a case of its own becomes the transparent colour instead of an error. '.' does
// not get this far, because Paste skips it.
uint8_t ColourOf(char symbol) {
  switch (symbol) {
    case 'X': return reader::kBlack;
    case 'o': return kCursorWhite;
    case 's': return kCursorGrey;
    case 'g': return kCursorGold;
    case 'd': return kCursorDarkGold;
    case 'r': return kCursorRed;
    case 'b': return kCursorBlue;
    default: return kCursorClear;
  }
}

// Copies the drawing at (x, y); '.' leaves the pixel as it is.
void Paste(Image& image, int x, int y, Rows rows, char from = 0, char to = 0) {
  int row = 0;
  for (std::string_view line : rows) {
    for (int column = 0; column < static_cast<int>(line.size()); ++column) {
      char symbol = line[static_cast<size_t>(column)];
      if (symbol == '.') continue;
      // The swap works on the symbol, before the colour lookup. With the default arguments it does
      // nothing, as no drawing contains the character 0.
      if (symbol == from) symbol = to;
      int px = x + column, py = y + row;
      // Only the right and bottom edges are clipped, so x and y must not be negative.
      if (px < kSide && py < kSide) image[static_cast<size_t>(py * kSide + px)] = ColourOf(symbol);
    }
    ++row;
  }
}

Image Blank() {
  Image image;
  image.fill(kCursorClear);
  return image;
}

// A namespace-scope initializer_list keeps its backing array for the whole run, so passing Rows by
// value copies just a view of it.
const Rows kArrow = {
    "X",         "XX",         "XoX",        "XooX",       "XoooX",     "XooooX",
    "XoooooX",   "XooooooX",   "XoooooooX",  "XooooooosX", "XoooooXXXXX", "XooXooX",
    "XoX.XooX",  "XX..XooX",   "X....XooX",  ".....XosX",  "......XX",
};
// A shorter pointer that leaves the lower right to a badge.
const Rows kSmallArrow = {
    "X",        "XX",       "XoX",     "XooX", "XoooX", "XooooX", "XoooooX",
    "XooooooX", "XoooXXXX", "XooX",    "XoX",  "XX",    "X",
};
// 8 + 10 = 18 fills the side exactly. The small arrow's widest rows take columns 0-7, so a badge
// never covers it.
constexpr int kBadge = 8;   // badges sit at (8, 8), at most 10 x 10

const Rows kPreviousBadge = {
    "....X.....", "...XX.....", "..XgXXXXXX", ".XgggggggX", "XggggggggX",
    ".XgddddddX", "..XdXXXXXX", "...XX.....", "....X.....",
};
const Rows kNextBadge = {
    ".....X....", ".....XX...", "XXXXXXgX..", "XgggggggX.", "XggggggggX",
    "XddddddgX.", "XXXXXXdX..", ".....XX...", ".....X....",
};
const Rows kDiskBadge = {
    "XXXXXXXXX.", "XbXooooXbX", "XbXooXoXbX", "XbXooooXbX", "XbbXXXXbbX",
    "XbbbbbbbbX", "XboooooobX", "XboXXXXobX", "XboooooobX", "XXXXXXXXXX",
};
const Rows kLensBadge = {
    "..XXXX....", ".XbbbbX...", "XbobbbbX..", "XobbbbbX..", "XbbbbbbX..",
    "XbbbbbbX..", ".XbbbbXX..", "..XXXXXgX.", "......XggX", ".......XX.",
};
const Rows kInfoBadge = {
    "..XXXXXX..", ".XbbbbbbX.", "XbbboobbbX", "XbbbbbbbbX", "XbbooobbbX",
    "XbbboobbbX", "XbbboobbbX", ".XbbooobX.", "..XXXXXX..",
};
const Rows kBackBadge = {
    "...X......", "..XX......", ".XgXXXXX..", "XggggggdX.", ".XgXXXXgdX",
    "..XX...XgX", "...X...XgX", "......XgdX", "....XXgdX.", "....XXXX..",
};
const Rows kHand = {
    "XX",           "XoX",          "XooX",         "XooX",         "XooXXX",
    "XooXooXXX",    "XooXooXooXX",  "XooXooXooXoX", "XooooooooXoX", "XoooooooooooX",
    "XoooooooooooX", "XoooooooooooX", ".XooooooooooX", ".XoooooooooX", "..XoooooooX",
    "..XgggggggX",  "..XXXXXXXXX",
};
// Eighteen rows use the full height; a further row would be clipped.
const Rows kHourglass = {
    "XXXXXXXXXXXXX", "XgggggggggggX", "XXXXXXXXXXXXX", ".XoooooooooX.", ".XogggggggoX.",
    ".XoogggggooX.", "..XoogggooX..", "...XoogooX...", "....XogoX....", "....XogoX....",
    "...XoogooX...", "..XooogoooX..", ".XoooogooooX.", ".XooogggoooX.", ".XogggggggoX.",
    "XXXXXXXXXXXXX", "XgggggggggggX", "XXXXXXXXXXXXX",
};

Image Badged(const Rows& badge) {
  Image image = Blank();
  Paste(image, 0, 0, kSmallArrow);
  Paste(image, kBadge, kBadge, badge);
  return image;
}

// A page badge that is not available: greyed, with a red bar across.
Image Barred(const Rows& badge) {
  Image image = Blank();
  Paste(image, 0, 0, kSmallArrow);
  // Paste swaps one symbol per call, so gold turns grey here and dark gold is left to the pass at
  // the end.
  Paste(image, kBadge, kBadge, badge, 'g', 's');
  // The bar climbs from (8, 17) to (17, 8), two pixels thick. Its upper pixel is dropped in the
  // last column, where it would leave the badge's square at row 7.
  for (int i = 0; i < 10; ++i) {
    int x = kBadge + i, y = kBadge + 9 - i;
    image[static_cast<size_t>(y * kSide + x)] = kCursorRed;
    if (y - 1 >= kBadge) image[static_cast<size_t>((y - 1) * kSide + x)] = kCursorRed;
  }
  // This runs over the whole image, which is harmless to the arrow because it has no dark gold.
  for (size_t p = 0; p < image.size(); ++p)
    if (image[p] == kCursorDarkGold) image[p] = kCursorGrey;
  return image;
}

Image Plain(const Rows& rows, char from = 0, char to = 0) {
  Image image = Blank();
  Paste(image, 0, 0, rows, from, to);
  return image;
}

}  // namespace

std::array<uint8_t, kCursorBytes> CursorImages() {
  // The order is the file format: entry n - 1 becomes cursor n. Cursor 10 is the normal arrow with
  // its white body turned gold.
  const Image images[kCursorCount] = {
      Plain(kArrow),               // 1 normal
      Badged(kPreviousBadge),      // 2 previous page
      Badged(kNextBadge),          // 3 next page
      Plain(kHourglass),           // 4 busy
      Badged(kDiskBadge),          // 5 save mode
      Plain(kHand),                // 6 over a link
      Badged(kLensBadge),          // 7 searching
      Badged(kInfoBadge),          // 8 over a described picture
      Badged(kBackBadge),          // 9 on the top bar (back)
      Plain(kArrow, 'o', 'g'),     // 10 waiting for a click
      Barred(kPreviousBadge),      // 11 no previous page
      Barred(kNextBadge),          // 12 no next page
  };
  std::array<uint8_t, kCursorBytes> bytes{};
  size_t at = 0;
  // Images follow one another without gaps, 324 bytes each, so cursor 2 starts at byte 324.
  for (const Image& image : images)
    for (uint8_t pixel : image) bytes[at++] = pixel;
  return bytes;
}

}  // namespace art

#include "tools/make_artwork/artwork_palette.h"

#include <algorithm>
#include <cmath>

#include "picture/free_slots.h"

namespace art {
namespace {

struct Entry {
  uint8_t index, red, green, blue;
};

// One scheme: navy faces, gold trim, steel buttons, light text colours that
// read on the dimmed background pictures.
constexpr Entry kEntries[] = {
    {reader::kBlack, 0, 0, 0},
    {reader::kDefaultBack, 4, 6, 12},
    {reader::kCdReady, 20, 58, 28},
    {reader::kPanelText, 63, 58, 40},
    {reader::kNormalLit, 63, 63, 42},
    {reader::kQuietText, 40, 45, 53},
    {reader::kProgressEmpty, 20, 23, 30},
    {reader::kDefaultDraw, 63, 63, 63},
    {reader::kTrackNumber, 3, 6, 16},
    {reader::kWhiteLit, 63, 56, 20},
    {reader::kRedLit, 63, 50, 46},
    {reader::kNotFound, 63, 44, 24},
    {reader::kWarning, 63, 36, 20},
    {reader::kError, 63, 26, 22},
    {reader::kRedText, 60, 30, 26},
    {reader::kWhiteText, 63, 63, 63},
    // Under a pop-up or message box the page's text stays a faint trace and
    // the rest sinks into the shadowed background, so that the box stands
    // out and nested pop-ups do not show the page through two layers.
    {reader::kDimmedText, 9, 10, 17},
    {reader::kDimmedRest, 4, 5, 13},
    // A link button: a gold caption on a tube that is lit at its rims (142)
    // and dark in the middle (138).
    {reader::kButtonCaption, 63, 54, 22},
    {reader::kSectionTitle, 61, 52, 28},
    {reader::kBoxFrame, 52, 42, 18},
    {reader::kNormalText, 54, 54, 50},
    {reader::kBlueText, 30, 46, 63},
    {138, 9, 13, 26},
    {139, 14, 20, 34},
    {140, 22, 31, 46},
    {141, 26, 35, 50},
    {142, 36, 44, 57},
    {143, 35, 45, 58},
    {reader::kNotice, 63, 60, 36},
    {reader::kYellowAlias, 63, 56, 24},
    {reader::kYellowText, 63, 56, 24},
    {reader::kYellowLit, 63, 63, 46},
    {reader::kConfirmation, 36, 60, 36},
    {reader::kGreenText, 38, 60, 46},
    {reader::kGreenLit, 54, 63, 54},
    {reader::kArticleTitle, 58, 58, 54},
    {reader::kTitleRemark, 40, 50, 58},
    {reader::kDescription, 40, 58, 63},
    {reader::kOptionsFace, 8, 11, 20},
    {reader::kSearchFace, 8, 11, 20},
    {reader::kBossKeyText, 63, 58, 40},
    // Artwork.
    {kSteelLight, 44, 50, 58},
    {109, 52, 56, 62},
    {kBevelLight, 58, 60, 63},
    {kBevelDark, 10, 12, 18},
    {120, 26, 32, 42},
    {121, 32, 39, 49},
    {122, 38, 45, 54},
    {123, 44, 50, 58},
    {124, 50, 55, 61},
    {kLabel, 56, 56, 50},
    {kDisabledFace, 27, 29, 33},
    {kDisabledDark, 18, 19, 23},
    {kDisabledLight, 34, 36, 40},
    {kInk, 4, 7, 16},
    {kRed, 58, 18, 14},
    {kGreen, 18, 50, 22},
    {kCyan, 24, 50, 60},
    {kDarkCyan, 8, 26, 38},
    {kMutedLabel, 30, 34, 42},
    {kTrackFace, 46, 51, 59},
    {kCursorWhite, 63, 63, 63},
    {kCursorGrey, 42, 44, 48},
    {kCursorGold, 63, 52, 16},
    {kCursorDarkGold, 40, 28, 6},
    {kCursorRed, 60, 14, 12},
    {kCursorBlue, 24, 40, 63},
};

// Navy from near black to a mid blue, bronze to pale gold.
constexpr uint8_t kNavy[12][3] = {{1, 2, 5},    {2, 3, 8},    {3, 5, 10},   {4, 6, 13},
                                  {5, 8, 16},   {7, 10, 19},  {9, 12, 22},  {11, 15, 26},
                                  {13, 18, 30}, {16, 22, 34}, {20, 27, 40}, {25, 33, 46}};
constexpr uint8_t kGold[8][3] = {{18, 12, 3},  {26, 18, 5},  {34, 24, 7},  {42, 31, 10},
                                 {50, 39, 14}, {56, 46, 20}, {61, 54, 30}, {63, 61, 44}};

void Set(Palette6& palette, int index, int red, int green, int blue) {
  palette[index * 3] = static_cast<uint8_t>(red);
  palette[index * 3 + 1] = static_cast<uint8_t>(green);
  palette[index * 3 + 2] = static_cast<uint8_t>(blue);
}

Palette6 MakeBasePalette() {
  Palette6 palette{};
  for (const Entry& e : kEntries) Set(palette, e.index, e.red, e.green, e.blue);
  for (int i = 0; i < 12; ++i) Set(palette, kNavyFirst + i, kNavy[i][0], kNavy[i][1], kNavy[i][2]);
  for (int i = 0; i < 8; ++i) Set(palette, kGoldFirst + i, kGold[i][0], kGold[i][1], kGold[i][2]);
  return palette;
}

// A teal ramp with green close to blue: the reader's contents shadow swaps
// the two, and a highlighted row should keep the picture's hue.
Palette6 MakeBackgroundPalette() {
  Palette6 palette{};
  for (int j = 0; j < 16; ++j) {
    double t = j / 15.0;
    Set(palette, j, static_cast<int>(std::lround(2 + 40 * std::pow(t, 1.4))),
        static_cast<int>(std::lround(5 + 56 * t)), static_cast<int>(std::lround(8 + 55 * t)));
  }
  return palette;
}

}  // namespace

bool ReaderOwnedEntry(int index) {
  return index >= 224 ||
         std::find(FreeSlots.begin() + 1, FreeSlots.end(), index) != FreeSlots.end();
}

const Palette6& BasePalette6() {
  static const Palette6 palette = MakeBasePalette();
  return palette;
}

const Palette6& ContentsBackgroundPalette6() {
  static const Palette6 palette = MakeBackgroundPalette();
  return palette;
}

}  // namespace art

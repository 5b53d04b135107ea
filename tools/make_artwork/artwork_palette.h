// The demo issue's base palette: every interface colour the reader uses
// has its role here, next to the colours the artwork itself is drawn in.
// Entries the reader fills itself (the 64 slots lent to remapped pictures,
// 224-255 for the background picture and its shadow) stay black.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "content/content_layout.h"

namespace art {

// Colour roles fixed by the reader (palette indexes).
namespace reader {
constexpr uint8_t kBlack = 0;
constexpr uint8_t kDefaultBack = 1;         // BackColor before anyone sets it
constexpr uint8_t kCdReady = 2;             // CD status, search progress
constexpr uint8_t kPanelText = 3;           // search and find input, counters
constexpr uint8_t kNormalLit = 7;           // normal text under a highlighted link
constexpr uint8_t kQuietText = 8;           // music titles, column separator
constexpr uint8_t kProgressEmpty = 13;      // search progress not yet reached
constexpr uint8_t kDefaultDraw = 15;        // DrawColor before anyone sets it
constexpr uint8_t kTrackNumber = 33;        // CD track numbers
constexpr uint8_t kWhiteLit = 36;
constexpr uint8_t kRedLit = 58;
constexpr uint8_t kNotFound = 66;           // search without a hit
constexpr uint8_t kWarning = 67;            // CD not ready
constexpr uint8_t kError = 68;              // error messages
constexpr uint8_t kRedText = 69;            // colour R
constexpr uint8_t kWhiteText = 71;          // colour W, highlighted list rows
constexpr uint8_t kDimmedText = 125;        // text under a dimmed backdrop
constexpr uint8_t kDimmedRest = 126;        // the rest of a dimmed backdrop
constexpr uint8_t kButtonCaption = 127;     // link buttons, music menu rows
constexpr uint8_t kSectionTitle = 130;
constexpr uint8_t kBoxFrame = 131;          // message box and pop-up outline
constexpr uint8_t kNormalText = 135;        // colour N
constexpr uint8_t kBlueText = 136;          // colour B, position bar top row
constexpr uint8_t kShadeFirst = 138;        // 138-143: bar and button shades
constexpr uint8_t kShadeLast = 143;
constexpr uint8_t kBlueLit = 140;
constexpr uint8_t kNotice = 154;            // "!" messages
constexpr uint8_t kYellowAlias = 168;       // counted as text by the dimmed backdrop
constexpr uint8_t kYellowText = 172;        // colour Y, list caption, heading rows
constexpr uint8_t kYellowLit = 174;
constexpr uint8_t kConfirmation = 184;
constexpr uint8_t kGreenText = 186;         // colour G, head line
constexpr uint8_t kGreenLit = 189;
constexpr uint8_t kArticleTitle = 199;
constexpr uint8_t kTitleRemark = 203;       // a title from its first "("
constexpr uint8_t kDescription = 208;       // picture descriptions
constexpr uint8_t kOptionsFace = 215;       // cleared slider areas
constexpr uint8_t kSearchFace = 216;        // counters and the no-hit line
constexpr uint8_t kBossKeyText = 223;
}  // namespace reader

// Colours of the artwork itself.
constexpr uint8_t kNavyFirst = 88;          // 88-99: navy, darkest first
constexpr uint8_t kGoldFirst = 100;         // 100-107: bronze to pale gold
constexpr uint8_t kSteelLight = 108;        // 120-124 shade button faces, dark to light
constexpr uint8_t kBevelLight = 110;
constexpr uint8_t kBevelDark = 111;
constexpr uint8_t kLabel = 128;             // cream labels on navy
constexpr uint8_t kDisabledFace = 132;
constexpr uint8_t kDisabledDark = 133;
constexpr uint8_t kDisabledLight = 134;
constexpr uint8_t kInk = 137;               // dark ink on steel and gold
constexpr uint8_t kRed = 56;
constexpr uint8_t kGreen = 59;
constexpr uint8_t kCyan = 61;
constexpr uint8_t kDarkCyan = 62;
constexpr uint8_t kMutedLabel = 64;         // hints on navy
constexpr uint8_t kTrackFace = 65;          // CD track buttons
// The cursors' own colours (32 is their transparent colour).
constexpr uint8_t kCursorWhite = 41;
constexpr uint8_t kCursorGrey = 42;
constexpr uint8_t kCursorGold = 43;
constexpr uint8_t kCursorDarkGold = 44;
constexpr uint8_t kCursorRed = 45;
constexpr uint8_t kCursorBlue = 47;

constexpr uint8_t Navy(int step) { return static_cast<uint8_t>(kNavyFirst + step); }
constexpr uint8_t Gold(int step) { return static_cast<uint8_t>(kGoldFirst + step); }

// Entries the reader writes itself: the slots of remapped pictures and the
// background picture's 224-255.
bool ReaderOwnedEntry(int index);

using Palette6 = std::array<uint8_t, kPaletteBytes>;
// The base palette, components 0-63.
const Palette6& BasePalette6();
// The 16 colours of the contents background (entries 0-15 of its picture).
const Palette6& ContentsBackgroundPalette6();

}  // namespace art

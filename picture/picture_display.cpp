#include "picture/picture_display.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "content/content_block.h"
#include "graphics/bitmap.h"
#include "graphics/drawing_state.h"
#include "graphics/palette.h"
#include "graphics/palette_fades.h"
#include "graphics/primitives.h"
#include "graphics/screen.h"
#include "input/quit_handler.h"
#include "picture/free_slots.h"
#include "picture/lbm_decoder.h"
#include "platform/files.h"

namespace {

uint16_t lastPictureWidth = 0;
uint16_t lastPictureHeight = 0;

constexpr uint8_t kErrorColour = 68;
constexpr uint8_t kBlackPaletteColour = 67;
constexpr uint16_t kLastScreenLine = 479;
constexpr uint16_t kLastScreenColumn = 639;

MessageBoxFn messageBox = nullptr;
// The screen palette loaded and the visible page drawn on, so that the
// message can be read wherever the picture was going.
void ShowFatalMessage(std::string_view text, uint8_t colour) {
  ApplyScreenPalette();
  SetDrawPage(0);
  if (messageBox) messageBox(text, colour);
}

[[noreturn]] void MissingPicture(uint16_t picture) {
  ShowFatalMessage(
      "Nem l\x82tez\x93 k\x82pre val\xA2 hivatkoz\xA0s(" + std::to_string(picture) + ")",
      kErrorColour);
  FatalExit();
}

// Ends as every fatal exit does: the machine given back, text mode set.
[[noreturn]] void BlackPalettePicture() {
  ShowFatalMessage("Fekete palett\xA0j\xA3 k\x82p!", kBlackPaletteColour);
  FatalExit();
}

// The offset that centres size pixels in room, rounded half away from
// zero; a picture larger than the screen starts at its edge.
uint16_t CentringOffset(uint16_t room, uint16_t size) {
  return static_cast<uint16_t>(std::max(0L, std::lround((static_cast<double>(room) - size) / 2)));
}

}  // namespace

uint16_t LastPictureWidth() { return lastPictureWidth; }
uint16_t LastPictureHeight() { return lastPictureHeight; }

void InstallPictureMessageBox(MessageBoxFn show) { messageBox = show; }

namespace {

// Colour 0 around a full-screen picture of width x height at (x, y); each
// fill reaches one line or column into the picture, which covers it.
void FillSurroundings(uint16_t x, uint16_t y, uint16_t width, uint16_t height) {
  const int below = y + height;
  const int beside = x + width;
  SetDrawColour(0);
  if (y > 0) FillRect(0, 0, kLastScreenColumn, y);
  if (below < kLastScreenLine)
    FillRect(0, static_cast<uint16_t>(below), kLastScreenColumn, kLastScreenLine);
  if (x > 0) FillRect(0, y, x, static_cast<uint16_t>(below));
  if (beside < kLastScreenColumn)
    FillRect(static_cast<uint16_t>(beside), y, kLastScreenColumn, static_cast<uint16_t>(below));
}

}  // namespace

void ShowPicture(uint16_t x, uint16_t y, uint16_t picture, PictureFlags flags) {
  IssueRange range;
  if (!EmbeddedFileRange(picture, range)) MissingPicture(picture);

  PictureReader reader;
  LoadFirstWindow(reader, platform::IssueFilePath(), range.position, range.length, picture);
  std::array<PaletteColour, 256> picturePalette;
  if (flags.ownPalette) {
    BlackPalette();
    ReadPicturePalette(reader, picturePalette);
  }
  if (flags.shift16) {
    BackgroundColourSet colours = BackgroundPalette().BackgroundColours;
    ReadPicturePalette(reader, colours);
    SetBackgroundColours(colours);
  }

  ColourMap map;
  for (int i = 0; i < 256; ++i) map[i] = static_cast<uint8_t>(i);
  if (flags.remap) {
    std::array<PaletteColour, 256> remapSource;
    ReadPicturePalette(reader, remapSource);
    if (!RemapToFreeSlots(remapSource, map)) BlackPalettePicture();
    if (!FadeInPending()) ApplyScreenPalette();
  }

  ReadPictureHeader(reader);
  if (flags.remap) {
    lastPictureWidth = reader.width;
    lastPictureHeight = reader.height;
  }
  if (flags.ownPalette) {
    x = static_cast<uint16_t>(x + CentringOffset(640, reader.width));
    y = static_cast<uint16_t>(y + CentringOffset(480, reader.height));
    FillSurroundings(x, y, reader.width, reader.height);
  }

  DecodePicture(reader, map, [&](const PictureBand& band) {
    uint16_t lines = band.lines;
    if (flags.remap && y + lines > kTextAreaEndLine) {
      if (y >= kTextAreaEndLine) return;
      lines = static_cast<uint16_t>(kTextAreaEndLine - y);
    }
    std::span<const uint8_t> pixels = band.pixels.first(size_t{lines} * band.width);
    if (!flags.opaque)
      PutPixelsKeyed(x, y, band.width, lines, pixels, FreeSlotUse().KeyColour);
    else if (flags.shift16)
      PutPixelsShifted(x, y, band.width, lines, pixels);
    else
      PutPixels(x, y, band.width, lines, pixels);
    y = static_cast<uint16_t>(y + band.lines);
  });

  reader.file.Close();
  if (flags.ownPalette) {
    for (int i = 0; i < 256; ++i)
      SetPaletteEntry(static_cast<uint8_t>(i), picturePalette[i].red, picturePalette[i].green,
                      picturePalette[i].blue);
  }
}

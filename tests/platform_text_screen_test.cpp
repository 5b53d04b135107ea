// The text screen as a window shows it: every graphic character of the code
// page drawn with ink, and the double-line frames of the setup drawn double.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/console.h"
#include "platform/host/screen_image.h"
#include "tests/test_platform.h"

namespace {

constexpr int kCellWidth = 8, kCellHeight = 16;

// The pixels of the top-left cell after writing one character there, white
// on black: true where the glyph has ink.
std::vector<bool> CellInk(uint8_t character) {
  platform::ConsoleClear();
  platform::ConsolePutCell(1, 1, platform::Cell{character, 0x0F});
  platform::host::ScreenImage image;
  platform::host::RenderScreen(image, false);
  std::vector<bool> ink;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      ink.push_back(image.pixels[static_cast<size_t>(y) * image.width + x] != 0);
  return ink;
}

bool HasInk(const std::vector<bool>& cell) {
  for (bool pixel : cell)
    if (pixel) return true;
  return false;
}

TEST(TextScreenFont, EveryGraphicCharacterOfTheCodePageHasAGlyph) {
  testing_support::StartHeadless();
  for (int byte = 1; byte < 0xFF; ++byte) {
    if (byte == ' ') continue;
    EXPECT_TRUE(HasInk(CellInk(static_cast<uint8_t>(byte)))) << std::hex << byte;
  }
  for (uint8_t blank : {0x00, 0x20, 0xFF}) EXPECT_FALSE(HasInk(CellInk(blank))) << int(blank);
}

TEST(TextScreenFont, DoubleLinesAndBothArrowHeadsAreTheirOwnGlyphs) {
  testing_support::StartHeadless();
  const struct {
    uint8_t character, lookalike;
  } pairs[] = {
      {0xCD, 0xC4},   // ═ ─
      {0xBA, 0xB3},   // ║ │
      {0xC9, 0xDA},   // ╔ ┌
      {0xBB, 0xBF},   // ╗ ┐
      {0xC8, 0xC0},   // ╚ └
      {0xBC, 0xD9},   // ╝ ┘
      {0xCE, 0xC5},   // ╬ ┼
      {0x10, 0x11},   // ► ◄
  };
  for (const auto& pair : pairs)
    EXPECT_NE(CellInk(pair.character), CellInk(pair.lookalike))
        << std::hex << int(pair.character) << " vs " << int(pair.lookalike);
}

}  // namespace

// Writes a PNG sheet of the reader's nine fonts, drawn by the reader's own
// text routines: per font its 256 glyph cells (opaque, so the cell extent
// shows) and sample lines with the Hungarian letters.
//
//     font_sheet [out.png]        (default font_sheet.png)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/screen.h"
#include "platform/host/png_writer.h"
#include "platform/host/screen_image.h"
#include "platform/options.h"
#include "platform/video.h"

namespace {

constexpr uint32_t kWidth = platform::kScreenWidth;
enum Colour : uint8_t { kWhite, kBlack, kCell, kGrey, kRule, kColours };
constexpr uint8_t kPalette[kColours][3] = {
    {63, 63, 63}, {0, 0, 0}, {52, 56, 63}, {28, 28, 34}, {50, 12, 12}};

struct SheetFont {
  const char* name;
  const char* look;
  uint16_t selector;  // SmallFontSelector, or LargeFontSelector for a title font
  uint16_t mainFont;  // MainFontSetting (BaseFont1 or BaseFont2)
  uint16_t height;    // 16 for the 8 x 16 fonts
  uint16_t spacing;   // of the sample lines
};

const SheetFont kFonts[] = {
    {"BaseFont1", "rounded", 1, 1, 16, 8},
    {"BaseFont2", "plain, two-pixel stems", 1, 2, 16, 8},
    {"Font2", "thin", 2, 1, 16, 8},
    {"Font3", "heavy", 3, 1, 16, 8},
    {"Font4", "slanted", 4, 1, 16, 8},
    {"CapsFont", "small capitals", 0, 1, 16, 8},
    {"TitleFont1", "square with serifs (spacing 10)", 1, 1, 20, 10},
    {"TitleFont2", "tall rounded (spacing 12)", 2, 1, 24, 12},
    {"TitleFont3", "bold capitals, thin lower case (spacing 11)", 3, 1, 20, 11},
};

// In the reader's code page: the Hungarian letters, the low double quote
// (80h) and the dash (9Eh).
const char* const kSamples[] = {
    "\x8Frv\xA1zt\x96r\x93 t\x81k\x94rf\xA3r\xA2g\x82p \x8FRV\x8DZT\x98R\xA7 "
    "T\x9AK\x99RF\x97R\x95G\x90P",
    "\x80Id\x82zet\" \x9E\x9E\x9E \xA0\x82\xA1\xA2\x94\x93\xA3\x81\x96 "
    "\x8F\x90\x8D\x95\x99\xA7\x97\x9A\x98 0123456789",
    "The quick brown fox jumps over the lazy dog. (!?)",
};

constexpr uint16_t kGridLeft = 28, kPitch = 19, kPerRow = 32;

void Label(uint16_t x, uint16_t y, uint8_t colour, const std::string& text) {
  SelectSmallFont(1);
  SetMainFont(1);
  SetDrawColour(colour);
  SetTransparent(true);
  DrawText(x, y, text);
}

// Draws one font's panel from line 0 and answers its height.
uint16_t DrawPanel(const SheetFont& font) {
  bool title = font.height != 16;
  uint16_t y = 4;
  Label(4, y, kBlack, std::string(font.name) + ": " + font.look);
  y += 20;
  char hex[4];
  for (int column = 0; column < kPerRow; ++column) {
    std::snprintf(hex, sizeof hex, "%X", column % 16);
    Label(kGridLeft + column * kPitch + (title ? 8 : 0), y, kGrey, hex);
  }
  y += 18;
  uint16_t rowPitch = font.height + 3;
  for (int code = 0; code < 256; ++code) {
    uint16_t x = kGridLeft + (code % kPerRow) * kPitch, cellY = y + (code / kPerRow) * rowPitch;
    if (code % kPerRow == 0) {
      std::snprintf(hex, sizeof hex, "%02X", code);
      Label(0, cellY + (font.height - 16) / 2, kGrey, hex);
    }
    SetMainFont(font.mainFont);
    SetDrawColour(kBlack);
    SetBackColour(kCell);
    SetTransparent(false);
    if (title) {
      SelectLargeFont(font.selector);
      DrawBigChar(x, cellY, uint8_t(code));
    } else {
      SelectSmallFont(font.selector);
      DrawChar(x, cellY, uint8_t(code));
    }
  }
  y += 8 * rowPitch + 6;
  SetMainFont(font.mainFont);
  SetDrawColour(kBlack);
  SetTransparent(true);
  SelectSmallFont(font.selector);
  SelectLargeFont(font.selector);
  for (const char* sample : kSamples) {
    // A title glyph starts 4 or 6 columns into its cell.
    if (title)
      DrawBigText(0, y, font.spacing, sample);
    else
      DrawText(4, y, sample);
    y += font.height + 4;
  }
  if (!title) {
    DrawItalicText(4, y, "DrawItalicText: \x8Frv\xA1zt\x96r\x93 t\x81k\x94rf\xA3r\xA2g\x82p");
    y += font.height + 4;
  }
  y += 4;
  std::fill_n(platform::FrameBuffer() + y * kWidth, kWidth, uint8_t(kRule));
  return y + 1;
}

bool WriteSheet(const std::string& path, const std::vector<uint8_t>& pixels, uint32_t height) {
  using platform::host::Expand6;
  platform::host::ScreenImage image{kWidth, int(height), {}};
  image.pixels.reserve(pixels.size());
  for (uint8_t p : pixels)
    image.pixels.push_back(uint32_t{Expand6(kPalette[p][0])} << 16 |
                           uint32_t{Expand6(kPalette[p][1])} << 8 | Expand6(kPalette[p][2]));
  return platform::host::WritePng(path, image);
}
}  // namespace

int main(int argc, char** argv) {
  std::string path = argc > 1 ? argv[1] : "font_sheet.png";
  platform::Options options;
  options.headless = true;
  options.consoleToStdout = false;
  if (!platform::StartPlatform(options) || !InitGraphics(1)) return 2;
  // Panels are drawn one at a time at the top of the FrameBuffer and
  // stacked into the sheet.
  std::vector<uint8_t> sheet;
  for (const SheetFont& font : kFonts) {
    std::fill_n(platform::FrameBuffer(), platform::kFrameBufferBytes, uint8_t(kWhite));
    uint16_t height = DrawPanel(font);
    sheet.insert(sheet.end(), platform::FrameBuffer(), platform::FrameBuffer() + height * kWidth);
  }
  if (!WriteSheet(path, sheet, uint32_t(sheet.size() / kWidth))) {
    std::fprintf(stderr, "font_sheet: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}

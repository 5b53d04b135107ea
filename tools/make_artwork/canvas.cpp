/*
 * Drawing helpers that work directly in the shared frame buffer, from single pixels and filled
 * rectangles up to dithered ramps, shadowed text and enlarged titles. Rectangles include both
 * their end columns and rows. Shapes and text go through the global drawing state and leave their
 * colour and font selected, so each helper sets what it needs first. CutPixels reads finished
 * artwork back out.
 */
#include "tools/make_artwork/canvas.h"

#include <algorithm>
#include <array>

#include "graphics/drawing_state.h"
#include "graphics/fonts.h"
#include "graphics/primitives.h"
#include "graphics/screen.h"
#include "platform/video.h"

namespace art {
namespace {

// Thresholds 0-15, each used once, spread so that any share of lit pixels looks even.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// A negative coordinate wraps here: -1 becomes 65535.
uint16_t U(int v) { return static_cast<uint16_t>(v); }

}  // namespace

void ClearCanvas(uint8_t colour) {
  std::fill_n(platform::FrameBuffer(), platform::kFrameBufferBytes, colour);
}

void Pixel(int x, int y, uint8_t colour) { PutPixel(U(x), U(y), colour); }

uint8_t PixelAt(int x, int y) { return ReadFrameByte(DrawAddress(U(x), U(y))); }

void Fill(Rect r, uint8_t colour) {
  SetDrawColour(colour);
  FillRect(U(r.x1), U(r.y1), U(r.x2), U(r.y2));
}

void Outline(Rect r, uint8_t colour) {
  SetDrawColour(colour);
  FrameRect(U(r.x1), U(r.y1), U(r.x2), U(r.y2));
}

// Light takes the whole top row and left column; the dark lines start one pixel in, so the top
// right and bottom left corners stay light.
void Bevel(Rect r, uint8_t light, uint8_t dark) {
  SetDrawColour(light);
  HLine(U(r.x1), U(r.y1), U(r.Width()));
  VLine(U(r.x1), U(r.y1), U(r.Height()));
  SetDrawColour(dark);
  HLine(U(r.x1 + 1), U(r.y2), U(r.Width() - 1));
  VLine(U(r.x2), U(r.y1 + 1), U(r.Height() - 1));
}

// Each entry is a corner with its inward steps. A radius above 1 adds the two neighbours along the
// edges, so 2 and 5 give the same result.
void RoundCorners(Rect r, uint8_t colour, int radius) {
  for (auto [x, y, dx, dy] : {std::array{r.x1, r.y1, 1, 1}, std::array{r.x2, r.y1, -1, 1},
                              std::array{r.x1, r.y2, 1, -1}, std::array{r.x2, r.y2, -1, -1}}) {
    Pixel(x, y, colour);
    if (radius > 1) {
      Pixel(x + dx, y, colour);
      Pixel(x, y + dy, colour);
    }
  }
}

void VerticalBlend(Rect r, std::span<const uint8_t> ramp) {
  int steps = static_cast<int>(ramp.size()) - 1;
  for (int y = r.y1; y <= r.y2; ++y) {
    // Position along the ramp in sixteenths.
    int span = std::max(1, r.Height() - 1);
    // With 36 rows and 6 colours, row 10 gives 10 * 5 * 16 / 35 = 22: colour 1, fraction 6, so the
    // 6 of 16 pixels with thresholds 0-5 take colour 2. The span is at least 1, so a single row
    // does not divide by zero.
    int position = (y - r.y1) * steps * 16 / span;
    int base = std::min(position / 16, steps), fraction = position % 16;
    for (int x = r.x1; x <= r.x2; ++x) {
      // Thresholds follow canvas coordinates, not the rectangle, so the patterns of adjoining
      // areas line up.
      int index = base + (fraction > kBayer[y & 3][x & 3] && base < steps ? 1 : 0);
      Pixel(x, y, ramp[index]);
    }
  }
}

void Text(int x, int y, std::string_view text, const TextStyle& style) {
  SelectSmallFont(style.font);
  SetMainFont(style.mainFont);
  SetTransparent(true);
  for (size_t i = 0; i < text.size(); ++i) {
    int cx = x + static_cast<int>(i) * style.spacing;
    // A negative shadow means none. Otherwise it is drawn before its character, which then covers
    // it.
    if (style.shadow >= 0) {
      SetDrawColour(static_cast<uint8_t>(style.shadow));
      DrawChar(U(cx + 1), U(y + 1), static_cast<uint8_t>(text[i]));
    }
    SetDrawColour(style.colour);
    DrawChar(U(cx), U(y), static_cast<uint8_t>(text[i]));
  }
}

int TextWidth(std::string_view text, const TextStyle& style) {
  // The last character counts as a full 8 columns whatever the spacing: 6 characters at spacing 7
  // are 5 * 7 + 8 = 43 wide.
  return text.empty() ? 0 : static_cast<int>(text.size() - 1) * style.spacing + 8;
}

void CentredText(int centreX, int y, std::string_view text, const TextStyle& style) {
  Text(centreX - TextWidth(text, style) / 2, y, text, style);
}

void HotkeyText(int x, int y, std::string_view text, const TextStyle& style, uint8_t hotColour) {
  std::string plain;
  int hot = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    // The mark is dropped and the next character becomes the hot one: "Fi&nd" gives "Find" with
    // hot = 2. A later mark replaces an earlier one, and an & at the very end is kept as text.
    if (text[i] == '&' && i + 1 < text.size()) {
      hot = static_cast<int>(plain.size());
      continue;
    }
    plain += text[i];
  }
  Text(x, y, plain, style);
  if (hot < 0) return;
  TextStyle hotStyle = style;
  hotStyle.colour = hotColour;
  int hx = x + hot * style.spacing;
  Text(hx, y, plain.substr(static_cast<size_t>(hot), 1), hotStyle);
  Fill({hx, y + 14, hx + 6, y + 14}, hotColour);
}

void ScaledTitle(int x, int y, std::string_view text, uint16_t largeFont, int spacing, int scale,
                 std::span<const uint8_t> ramp, uint8_t outline, uint8_t shadow) {
  SelectLargeFont(largeFont);
  TitleFont font = SelectedTitleFont();
  auto bitSet = [&](uint8_t code, int row, int column) {
    // Two bytes per row after one leading byte in the table: in a 20-row font, code 65, row 3
    // starts at 40 * 65 + 6 + 1 = 2607. The top bit is the leftmost column.
    size_t base = 2u * font.height * code + 2u * static_cast<size_t>(row) + 1;
    uint8_t bits = font.table[base + (column < 8 ? 0 : 1)];
    return (bits >> (7 - column % 8)) & 1;
  };
  auto paint = [&](int dx, int dy, bool useRamp, uint8_t colour) {
    for (size_t i = 0; i < text.size(); ++i) {
      uint8_t code = static_cast<uint8_t>(text[i]);
      int gx = x + static_cast<int>(i) * spacing * scale;
      for (int row = 0; row < font.height; ++row)
        for (int column = 0; column < 16; ++column) {
          if (!bitSet(code, row, column)) continue;
          for (int sy = 0; sy < scale; ++sy) {
            int py = row * scale + sy;
            // Spreads the ramp over the scaled height: with 4 colours on 40 rows, row 25 takes
            // colour 2.
            uint8_t c = useRamp ? ramp[static_cast<size_t>(py) * ramp.size() /
                                       static_cast<size_t>(font.height * scale)]
                                : colour;
            Fill({gx + column * scale + dx, y + py + dy, gx + column * scale + dx + scale - 1,
                  y + py + dy},
                 c);
          }
        }
    }
  };
  // Shadow, outline and face each cover the whole text before the next begins, so no letter's
  // shadow or outline lands on a neighbour's face. The offsets are canvas pixels and do not grow
  // with the scale.
  paint(2, 2, false, shadow);
  for (auto [dx, dy] : {std::array{-1, 0}, std::array{1, 0}, std::array{0, -1}, std::array{0, 1}})
    paint(dx, dy, false, outline);
  paint(0, 0, true, 0);
}

// A symbol without a key entry leaves the canvas untouched, which makes it transparent. If a
// symbol is listed twice, the later colour wins.
void Sprite(int x, int y, std::span<const std::string_view> rows, std::span<const ArtKey> key) {
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column)
      for (const ArtKey& k : key)
        if (k.symbol == rows[row][column])
          Pixel(x + static_cast<int>(column), y + static_cast<int>(row), k.colour);
}

void Sprite(int x, int y, std::initializer_list<std::string_view> rows,
            std::initializer_list<ArtKey> key) {
  Sprite(x, y, std::span<const std::string_view>(rows.begin(), rows.size()),
         std::span<const ArtKey>(key.begin(), key.size()));
}

// Returns the pixels row by row from the top left, without padding between rows.
std::vector<uint8_t> CutPixels(Rect r) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) pixels.push_back(PixelAt(x, y));
  return pixels;
}

}  // namespace art

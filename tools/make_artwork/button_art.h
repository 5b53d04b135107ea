// The bevelled push buttons of the bottom bar and of the dialogs, in the
// three looks the reader shows them in.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/make_artwork/canvas.h"
#include "tools/make_artwork/glyphs.h"

namespace art {

enum class Look { kNormal, kPressed, kDisabled };

struct ButtonArt {
  const Glyph* glyph = nullptr;    // none: the label alone
  std::string_view label{};        // empty: the glyph alone
  bool glyphBeside = false;        // glyph left of the label, else above it
  int spacing = 8;                 // of the label's characters
  std::string_view secondLine{};   // a second label line
};

// A button filling r; outside is the colour its rounded corners take.
void DrawButton(Rect r, const ButtonArt& art, Look look, uint8_t outside);

// The face alone: outline, bevel and shading.
void DrawButtonBody(Rect r, Look look, uint8_t outside);
// The text style of labels on a face of this look.
TextStyle ButtonTextStyle(Look look);
// Draws a glyph in the inks of a look (engraved when disabled).
void DrawGlyph(const Glyph& glyph, int x, int y, Look look);

}  // namespace art

// The graphics screens drawn in a terminal when there is no window: as
// sixels or kitty images where the terminal shows them, otherwise as
// coloured Unicode block symbols fitted to its size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/terminal_layout.h"
#include "platform/host/terminal_session.h"

namespace platform::host {

enum class TerminalPictures { Off, Symbols, Sixel, Kitty };

// auto, sixel, kitty, symbols or off.
bool IsTerminalGraphicsMode(std::string_view text);

// option: --term-graphics (empty when not given); environment: the value
// of TAVIRON_TERM_GRAPHICS (null when unset). Answers false for auto, which
// the terminal's own description then settles.
bool ChosenTerminalPictures(const std::string& option, const char* environment,
                            TerminalPictures& pictures);

void StartTerminalGraphics(const std::string& option, const TerminalSize& size);
TerminalPictures ActiveTerminalPictures();
// Answers of the terminal: it shows sixels (taken in auto mode only), and
// the pixels of one cell.
void TerminalOffersSixels();
void TerminalCellPixels(int width, int height);
void ResizeTerminalGraphics(const TerminalSize& size);

// Draws the visible screen when it changed since the last picture, at most
// 20 times a second and never while the last one is still going out.
// redrawAll: the terminal's screen was cleared.
void RefreshTerminalGraphics(bool redrawAll, uint64_t nowMicros);
// When a refresh would draw a picture: the screen changed since the last
// one, and the gap between two pictures ends then; UINT64_MAX while the
// screen stands still.
uint64_t TerminalGraphicsDue();
// Text mode again: removes what only a clear screen does not.
void LeaveTerminalGraphics();
const PictureLayout& TerminalPictureLayout();

}  // namespace platform::host

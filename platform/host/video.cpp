/*
 * Keeps a video card in memory: a frame buffer, a table of 6-bit colours, a display start and a
 * mode, all in the shared host::video. Nothing is drawn on the host from here; changes move
 * counters, by which a renderer sees that its last picture is out of date.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/host/backend.h"
#include "platform/host/console_state.h"
#include "platform/host/video_state.h"
#include "platform/timer.h"

namespace platform {

// Writes through the pointer cannot be noticed, so taking it counts as a change. Take it anew for
// each drawing: a kept pointer alters the frame without moving the counter.
uint8_t* FrameBuffer() {
  ++host::video.pictureChanges;
  return host::video.frame.data();
}

bool SetGraphicsMode() {
  std::fill(host::video.frame.begin(), host::video.frame.end(), 0);
  host::video.graphics = true;
  host::video.displayStart = 0;
  ++host::video.pictureChanges;
  return true;
}

// The frame keeps its bytes; SetGraphicsMode is what clears them.
void SetTextMode() {
  host::video.graphics = false;
  host::video.displayStart = 0;
  host::LoadDefaultTextColours();
  host::ResetConsole();
}

bool InGraphicsMode() { return host::video.graphics; }
bool HasBigVideoMemory() { return host::video.bigMemory; }

void SetDisplayStartLine(uint16_t line) {
  if (line == host::video.displayStart) return;
  host::video.displayStart = line;
  ++host::video.pictureChanges;
}
uint16_t DisplayStartLine() { return host::video.displayStart; }

void WriteColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  uint8_t* entry = &host::video.dac[index * 3];
  // Masked before the comparison, so 64 is stored as 0 and 255 as 63, and rewriting an equal
  // colour causes no redraw.
  const uint8_t colour[3] = {static_cast<uint8_t>(red & 63), static_cast<uint8_t>(green & 63),
                             static_cast<uint8_t>(blue & 63)};
  if (std::equal(colour, colour + 3, entry)) return;
  std::copy(colour, colour + 3, entry);
  ++host::video.colourChanges;
}

void ReadColour(uint8_t index, uint8_t& red, uint8_t& green, uint8_t& blue) {
  red = host::video.dac[index * 3];
  green = host::video.dac[index * 3 + 1];
  blue = host::video.dac[index * 3 + 2];
}

// The second Pump delivers the ticks that fell due during the wait. Without a backend this returns
// at once.
void WaitVerticalRetrace() {
  Pump();
  if (host::HasBackend()) host::ActiveBackend().WaitFrame();
  Pump();
}

void SetTextCursor(bool visible, uint8_t startLine, uint8_t endLine) {
  host::console.cursorVisible = visible;
  host::console.cursorStart = startLine;
  host::console.cursorEnd = endLine;
  host::MarkTextChanged();
}

}  // namespace platform

namespace platform::host {

VideoState video;

// The colour table after mode 3: the sixteen text colours sit at entries
// 0-5, 20, 7 and 56-63, as the EGA palette registers point them.
void LoadDefaultTextColours() {
  // Bits 2, 1 and 0 add 42 to red, green and blue, bits 5, 4 and 3 add 21. Entry 20 (010100b)
  // becomes 42, 21, 0: brown.
  for (int i = 0; i < 64; ++i) {
    video.dac[i * 3] = static_cast<uint8_t>(((i >> 2) & 1) * 42 + ((i >> 5) & 1) * 21);
    video.dac[i * 3 + 1] = static_cast<uint8_t>(((i >> 1) & 1) * 42 + ((i >> 4) & 1) * 21);
    video.dac[i * 3 + 2] = static_cast<uint8_t>((i & 1) * 42 + ((i >> 3) & 1) * 21);
  }
  std::fill(video.dac.begin() + 64 * 3, video.dac.end(), 0);
  ++video.colourChanges;
}

}  // namespace platform::host

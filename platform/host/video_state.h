// The video card's memory, colour table and mode, shared by the video
// service and the renderers.
#pragma once

#include <array>
#include <cstdint>

#include "platform/extended_memory.h"

namespace platform::host {

struct VideoState {
  PageAlignedVector<uint8_t> frame;  // kFrameBufferBytes
  std::array<uint8_t, 768> dac{};    // 6-bit red, green, blue
  bool graphics = false;
  bool bigMemory = true;
  uint16_t displayStart = 0;
  // How often what the monitor shows may have changed. Whoever shows the
  // screen keeps the counts it showed last and draws again only when they
  // moved.
  uint64_t pictureChanges = 0;   // the frame buffer taken for drawing, display start, mode
  uint64_t colourChanges = 0;    // the colour table
  uint64_t textChanges = 0;      // the text screen's cells and cursor, mode
};

// One card for the whole host layer; only platform/host includes this header.
extern VideoState video;
void LoadDefaultTextColours();

inline void MarkTextChanged() { ++video.textChanges; }
// Moves on whenever the graphics screen may have changed.
inline uint64_t GraphicsChanges() { return video.pictureChanges + video.colourChanges; }

}  // namespace platform::host

// The video card's memory, colour table and mode, shared by the video
// service and the renderers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform::host {

struct VideoState {
  std::vector<uint8_t> frame;               // kFrameBufferBytes
  std::array<uint8_t, 768> dac{};           // 6-bit red, green, blue
  bool graphics = false;
  bool bigMemory = true;
  uint16_t displayStart = 0;
};

// One card for the whole host layer; only platform/host includes this header.
extern VideoState video;
void LoadDefaultTextColours();

}  // namespace platform::host

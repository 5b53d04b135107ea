// Red Book addresses as the CD-ROM driver packs them (frame in bits 0-7,
// second in 8-15, minute in 16-23; 75 frames a second) and the frame
// counts they stand for.
#pragma once

#include <cstdint>

constexpr uint32_t kFramesPerSecond = 75;
constexpr uint32_t kFramesPerMinute = 60 * kFramesPerSecond;

constexpr uint32_t RedBookFrames(uint32_t address) {
  return (address & 0xFF) + kFramesPerSecond * ((address >> 8) & 0xFF) +
         kFramesPerMinute * ((address >> 16) & 0xFF);
}

constexpr uint32_t RedBookAddress(uint32_t frames) {
  return frames % kFramesPerSecond | (frames / kFramesPerSecond % 60) << 8 |
         (frames / kFramesPerMinute) << 16;
}

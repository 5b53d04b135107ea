/*
 * Turns float levels into device samples, clamping each one before it is scaled and rounded, so
 * that the integer casts cannot overflow.
 */
#include "platform/host/audio_convert.h"

#include <cmath>

namespace platform::host {
namespace {

float Clamped(float level) {
  // NaN fails both comparisons below and would otherwise reach lrint unclamped.
  if (std::isnan(level)) return 0;
  return level < -1 ? -1 : level > 1 ? 1 : level;
}

}  // namespace

int16_t SixteenBitSample(float level) {
  return static_cast<int16_t>(std::lrint(Clamped(level) * 32767.0f));
}

uint8_t EightBitSample(float level) {
  return static_cast<uint8_t>(128 + std::lrint(Clamped(level) * 127.0f));
}

void ConvertFrames(const float* stereo, int frames, const AudioFormat& format, uint8_t* out) {
  const bool mono = format.channels == 1;
  for (int frame = 0; frame < frames; ++frame) {
    const float left = stereo[2 * frame], right = stereo[2 * frame + 1];
    for (int channel = 0; channel < format.channels; ++channel) {
      // Halving the sum keeps mono in range: 1 and 0.5 give 0.75, not 1.5.
      const float level = mono ? 0.5f * (left + right) : channel == 0 ? left : right;
      if (format.bits == 8) {
        *out++ = EightBitSample(level);
      } else {
        // Unsigned, so that the bytes split plainly: -2 becomes 0xFFFE, written as FE, FF.
        const auto sample = static_cast<uint16_t>(SixteenBitSample(level));
        *out++ = static_cast<uint8_t>(sample & 0xFF);
        *out++ = static_cast<uint8_t>(sample >> 8);
      }
    }
  }
}

}  // namespace platform::host

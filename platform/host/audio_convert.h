// The mixer's float stereo frames as the device's bytes: 16-bit signed
// little-endian or 8-bit unsigned samples, stereo or mono (the mean of
// left and right). Levels beyond -1 ... 1 are clamped; one that is not a
// number is silence.
#pragma once

#include <cstdint>

#include "platform/audio.h"

namespace platform::host {

// The sample values of level (-1 ... 1): -32767 ... 32767, and 1 ... 255
// around 128.
int16_t SixteenBitSample(float level);
uint8_t EightBitSample(float level);

// Converts frames interleaved stereo frames into out, in format's channels
// and bits (format.channels * format.bits / 8 bytes a frame).
void ConvertFrames(const float* stereo, int frames, const AudioFormat& format, uint8_t* out);

}  // namespace platform::host

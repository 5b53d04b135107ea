// The layout of a Scream Tracker 3 module file, checked before the module
// is played: libopenmpt plays a file cut short as silence instead of
// refusing it.
#pragma once

#include <cstdint>
#include <span>

// The "SCRM" signature at offset 44.
bool HasS3mSignature(std::span<const uint8_t> bytes);
// The header, the order list and the parapointers fit, and every
// instrument record, sample and packed pattern they point to lies inside
// the bytes.
bool S3mPartsInside(std::span<const uint8_t> bytes);

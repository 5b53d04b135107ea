/*
 * Checks that a module's internal pointers stay within its bytes. S3mPartsInside goes from the
 * fixed header to the pointer tables and then to each instrument and pattern they name. Positions
 * are given in paragraphs of 16 bytes. Word does no bounds check, so each read must follow a size
 * test that covers it.
 */
#include "sound/s3m_layout.h"

#include <cstring>

namespace {

constexpr size_t kSignatureAt = 44;
constexpr size_t kHeaderBytes = 0x60;
constexpr size_t kOrderCountAt = 0x20, kInstrumentCountAt = 0x22, kPatternCountAt = 0x24;
constexpr size_t kInstrumentBytes = 0x50;
constexpr uint8_t kSampleInstrument = 1;
constexpr uint8_t kStereoSample = 2, kSixteenBitSample = 4;

uint32_t Word(std::span<const uint8_t> bytes, size_t at) {
  // Low byte first: the bytes 34 12 (hex) give 0x1234. Needs at + 1 to be inside.
  return bytes[at] | uint32_t{bytes[at + 1]} << 8;
}

// A part of length bytes at paragraph `paragraph` lies inside.
bool Inside(std::span<const uint8_t> bytes, uint64_t paragraph, uint64_t length) {
  // Paragraph 3 with 80 bytes needs a file of at least 128. The sum is 64-bit because a sample's
  // 32-bit frame count times 4 bytes would overflow 32 bits.
  return paragraph * 16 + length <= bytes.size();
}

bool InstrumentInside(std::span<const uint8_t> bytes, uint32_t paragraph) {
  if (!Inside(bytes, paragraph, kInstrumentBytes)) return false;
  const size_t at = size_t{paragraph} * 16;
  // An AdLib instrument has no sample data; a packed sample's data is
  // shorter than its frames say.
  if (bytes[at] != kSampleInstrument || bytes[at + 0x1E] != 0) return true;
  // A 24-bit paragraph number whose high byte is stored ahead of its low word.
  const uint32_t dataParagraph = uint32_t{bytes[at + 0x0D]} << 16 | Word(bytes, at + 0x0E);
  const uint64_t frames = Word(bytes, at + 0x10) | uint64_t{Word(bytes, at + 0x12)} << 16;
  const uint8_t flags = bytes[at + 0x1F];
  // A 16-bit stereo sample takes 4 bytes a frame, so 1000 frames need 4000 bytes.
  const uint64_t frameBytes = (flags & kSixteenBitSample ? 2 : 1) * (flags & kStereoSample ? 2 : 1);
  return Inside(bytes, dataParagraph, frames * frameBytes);
}

bool PatternInside(std::span<const uint8_t> bytes, uint32_t paragraph) {
  // The pattern starts with its own length word, which must fit before it can be read.
  if (!Inside(bytes, paragraph, 2)) return false;
  return Inside(bytes, paragraph, Word(bytes, size_t{paragraph} * 16));
}

}  // namespace

bool HasS3mSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= kSignatureAt + 4 && std::memcmp(&bytes[kSignatureAt], "SCRM", 4) == 0;
}

bool S3mPartsInside(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes) return false;
  const size_t orders = Word(bytes, kOrderCountAt);
  const size_t instruments = Word(bytes, kInstrumentCountAt);
  const size_t patterns = Word(bytes, kPatternCountAt);
  // The pointer table follows the order list: 32 orders put it at 0x80. Instruments come first,
  // then patterns, two bytes each.
  const size_t pointers = kHeaderBytes + orders;
  if (pointers + 2 * (instruments + patterns) > bytes.size()) return false;
  // A parapointer of 0 marks an unused slot.
  for (size_t i = 0; i < instruments; ++i) {
    const uint32_t paragraph = Word(bytes, pointers + 2 * i);
    if (paragraph != 0 && !InstrumentInside(bytes, paragraph)) return false;
  }
  for (size_t i = 0; i < patterns; ++i) {
    const uint32_t paragraph = Word(bytes, pointers + 2 * (instruments + i));
    if (paragraph != 0 && !PatternInside(bytes, paragraph)) return false;
  }
  return true;
}

#include "picture/lbm_encoder.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "picture/lbm_decoder.h"

namespace {

// One ByteRun1 packet: a run of count copies of pixels[offset], or a
// literal of count pixels from offset.
struct Packet {
  uint32_t offset;
  uint32_t count;  // 1 to 128
  bool run;
};

uint32_t PacketBytes(const Packet& packet) { return packet.run ? 2 : packet.count + 1; }

// Standard ByteRun1, one row at a time: runs of 2 to 128 (control byte
// 257 - n, never 80h, which the reader expands to 129), literals of 1 to
// 128 that stop where a run of three or more begins.
void PackRow(std::span<const uint8_t> pixels, uint32_t rowStart, uint32_t width,
             std::vector<Packet>& packets) {
  const uint8_t* row = pixels.data() + rowStart;
  uint32_t i = 0;
  while (i < width) {
    uint32_t run = 1;
    while (i + run < width && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      packets.push_back({rowStart + i, run, true});
      i += run;
      continue;
    }
    uint32_t start = i;
    while (i < width && i - start < 128) {
      if (i + 2 < width && row[i] == row[i + 1] && row[i] == row[i + 2]) break;
      ++i;
    }
    packets.push_back({rowStart + start, i - start, false});
  }
}

// The reader expands the data to the very end of the picture, so a pad
// byte after an odd BODY would be taken for a control byte. Instead the
// data is made even: an odd total means some packet has an odd size, and
// only a literal of an even count has one; splitting it in two adds one
// byte.
void MakeEven(std::vector<Packet>& packets) {
  uint32_t total = 0;
  for (const Packet& packet : packets) total += PacketBytes(packet);
  if (total % 2 == 0) return;
  auto odd = std::find_if(packets.rbegin(), packets.rend(),
                          [](const Packet& p) { return !p.run && p.count % 2 == 0; });
  Packet second{odd->offset + odd->count / 2, odd->count / 2, false};
  odd->count /= 2;
  packets.insert(odd.base(), second);
}

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}
void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value >> 16);
  Put16(out, value & 0xFFFF);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

bool HasTag(std::span<const uint8_t> lbm, uint32_t offset, const char* tag) {
  return std::memcmp(lbm.data() + offset, tag, 4) == 0;
}
uint32_t Get16(std::span<const uint8_t> lbm, uint32_t offset) {
  return uint32_t{lbm[offset]} << 8 | lbm[offset + 1];
}

// The pixels the reader expands from the data, or nothing when the last
// packet is cut by the end.
std::optional<uint64_t> ExpandedPixels(std::span<const uint8_t> data) {
  uint64_t pixels = 0;
  size_t i = 0;
  while (i < data.size()) {
    uint8_t n = data[i];
    if (n & 0x80) {
      pixels += static_cast<uint8_t>(-n) + 1u;
      i += 2;
    } else {
      pixels += n + 1u;
      i += n + 2u;
    }
  }
  if (i != data.size()) return std::nullopt;
  return pixels;
}

// Fixed fields of the bitmap header: square pixels on the 640 x 480 page.
constexpr uint8_t kPlanes = 8;
constexpr uint8_t kCompressionByteRun1 = 1;
constexpr uint8_t kAspect = 1;
constexpr uint16_t kPageWidth = 640;
constexpr uint16_t kPageHeight = 480;
constexpr uint32_t kCompressionOffset = 30;

}  // namespace

bool EncodePicture(uint16_t width, uint16_t height, std::span<const uint8_t> pixels,
                   std::span<const uint8_t> palette, std::vector<uint8_t>& lbm,
                   std::string& message) {
  if (width == 0 || width > kMaxPictureWidth) {
    message = "picture width " + std::to_string(width) + " is not between 1 and 640";
    return false;
  }
  if (height == 0) {
    message = "picture height is 0";
    return false;
  }
  if (pixels.size() != uint32_t{width} * height) {
    message = "picture has " + std::to_string(pixels.size()) + " pixels instead of " +
              std::to_string(uint32_t{width} * height);
    return false;
  }
  if (palette.size() % 3 != 0 || palette.size() > 3 * kPictureColours) {
    message = "palette of " + std::to_string(palette.size()) + " bytes is not 1 to 256 colours";
    return false;
  }

  std::vector<Packet> packets;
  for (uint32_t y = 0; y < height; ++y) PackRow(pixels, y * width, width, packets);
  MakeEven(packets);
  uint32_t bodyBytes = 0;
  for (const Packet& packet : packets) bodyBytes += PacketBytes(packet);

  lbm.clear();
  lbm.reserve(kPictureDataOffset + bodyBytes);
  PutTag(lbm, "FORM");
  Put32(lbm, kPictureDataOffset - 8 + bodyBytes);
  PutTag(lbm, "PBM ");
  PutTag(lbm, "BMHD");
  Put32(lbm, 20);
  Put16(lbm, width);
  Put16(lbm, height);
  Put16(lbm, 0);  // origin
  Put16(lbm, 0);
  lbm.push_back(kPlanes);
  lbm.push_back(0);  // no mask
  lbm.push_back(kCompressionByteRun1);
  lbm.push_back(0);  // pad
  Put16(lbm, 0);     // transparent colour
  lbm.push_back(kAspect);
  lbm.push_back(kAspect);
  Put16(lbm, kPageWidth);
  Put16(lbm, kPageHeight);
  PutTag(lbm, "CMAP");
  Put32(lbm, 3 * kPictureColours);
  for (uint8_t component : palette) lbm.push_back(component & 0xFC);  // 6-bit value x 4
  lbm.resize(kPictureBodyOffset, 0);
  PutTag(lbm, "BODY");
  Put32(lbm, bodyBytes);
  for (const Packet& packet : packets) {
    if (packet.run) {
      lbm.push_back(static_cast<uint8_t>(257 - packet.count));
      lbm.push_back(pixels[packet.offset]);
    } else {
      lbm.push_back(static_cast<uint8_t>(packet.count - 1));
      lbm.insert(lbm.end(), pixels.begin() + packet.offset,
                 pixels.begin() + packet.offset + packet.count);
    }
  }
  return CheckPictureLayout(lbm, message);
}

bool CheckPictureLayout(std::span<const uint8_t> lbm, std::string& message) {
  if (lbm.size() < kPictureDataOffset) {
    message = "picture of " + std::to_string(lbm.size()) + " bytes is too short";
    return false;
  }
  if (!HasTag(lbm, 0, "FORM") || !HasTag(lbm, 8, "PBM ") || !HasTag(lbm, 12, "BMHD") ||
      !HasTag(lbm, 40, "CMAP")) {
    message = "picture is not an IFF PBM with BMHD at 12 and CMAP at 40";
    return false;
  }
  if (lbm[kCompressionOffset] != kCompressionByteRun1) {
    message = "picture is not ByteRun1-compressed";
    return false;
  }
  uint32_t width = Get16(lbm, kPictureWidthOffset);
  uint32_t height = Get16(lbm, kPictureHeightOffset);
  if (width == 0 || width > kMaxPictureWidth) {
    message = "picture width " + std::to_string(width) + " is not between 1 and 640";
    return false;
  }
  std::optional<uint32_t> data =
      FindBody(lbm.first(std::min<size_t>(lbm.size(), kPictureWindowBytes)));
  if (data != kPictureDataOffset) {
    message = "the reader would not find the BODY tag at offset 816";
    return false;
  }
  std::optional<uint64_t> pixels = ExpandedPixels(lbm.subspan(kPictureDataOffset));
  if (pixels != uint64_t{width} * height) {
    message = "BODY data does not expand to exactly " + std::to_string(width) + " x " +
              std::to_string(height) + " pixels up to the end of the file";
    return false;
  }
  return true;
}

#include "picture/lbm_decoder.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "content/shared_buffers.h"
#include "input/keyboard_handler.h"
#include "input/quit_handler.h"
#include "platform/console.h"
#include "platform/exit.h"

namespace {

constexpr std::string_view kBodyNotFound = "FATAL ERROR: \"BODY\" not found(";
// Our own wording, in the same form, for a picture whose width would make
// the bands overflow the BandBuffer or divide by zero.
constexpr std::string_view kBadWidth = "FATAL ERROR: picture width out of range(";

// Text mode, the message with the picture number in light red, the key
// prompt in light grey, then the error exit after a key or click.
[[noreturn]] void StopOnPicture(std::string_view text, uint16_t number) {
  RestoreTextMode();
  platform::ConsoleTextColour(platform::kLightRed);
  platform::ConsoleWriteLine(std::string(text) + std::to_string(number) + ")");
  platform::ConsoleTextColour(platform::kLightGrey);
  platform::ConsoleWriteLine();
  platform::ConsoleWrite("Nyomj le egy billenty\x96t");
  WaitKeyOrClick();
  FatalExit();
}

// Long literals through the colour map go 64 bytes at a time where the
// processor has byte permutes over two 64-byte tables (AVX-512 VBMI).
#if defined(__x86_64__)
const bool kWideLookup = (__builtin_cpu_init(), __builtin_cpu_supports("avx512vbmi"));

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void CopyMappedWide(uint8_t* out,
                                                                           const uint8_t* in,
                                                                           uint32_t count,
                                                                           const uint8_t* map) {
  const __m512i low0 = _mm512_loadu_si512(map), low1 = _mm512_loadu_si512(map + 64);
  const __m512i high0 = _mm512_loadu_si512(map + 128), high1 = _mm512_loadu_si512(map + 192);
  for (uint32_t i = 0; i < count; i += 64) {
    __m512i index = _mm512_loadu_si512(in + i);
    __m512i low = _mm512_permutex2var_epi8(low0, index, low1);
    __m512i high = _mm512_permutex2var_epi8(high0, index, high1);
    _mm512_storeu_si512(out + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high));
  }
}
#else
constexpr bool kWideLookup = false;
void CopyMappedWide(uint8_t*, const uint8_t*, uint32_t, const uint8_t*) {}
#endif

uint16_t BigEndian16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

// ByteRun1 expansion through the PictureWindow into the BandBuffer. Whole
// packets that lie inside the window and fit into the band are expanded in
// bulk; a packet that crosses the window's end, the band's end or the end
// of the picture goes byte by byte.
class BandDecoder {
 public:
  BandDecoder(PictureReader& reader, const ColourMap& map, const BandDisplay& display)
      : reader_(reader),
        map_(map),
        display_(display),
        window_(WorkBuffer().data()),
        band_(ImageBuffer().data()),
        linesPerBand_(static_cast<uint16_t>(kBandPixels / reader.width)),
        bandSize_(linesPerBand_ * uint32_t{reader.width}),
        identity_(IsIdentity(map)),
        pos_(reader.dataStart) {}

  void Run() {
    while (pos_ < reader_.length) {
      if (pos_ >= WindowEnd()) Refill();
      if (identity_)
        BulkPackets<true>();
      else
        BulkPackets<false>();
      if (pos_ < reader_.length) OnePacket();
    }
    uint16_t lines = static_cast<uint16_t>(fill_ / reader_.width);
    if (lines > 0) Deliver(lines, true);
  }

 private:
  // The largest packet: a control byte and 128 literal bytes; 129 pixels.
  static constexpr uint32_t kMaxPacketBytes = 129;
  static constexpr uint32_t kMaxPacketPixels = 129;

  static bool IsIdentity(const ColourMap& map) {
    for (int i = 0; i < 256; ++i)
      if (map[i] != i) return false;
    return true;
  }

  uint32_t WindowEnd() const { return reader_.windowStart + reader_.windowBytes; }

  // The next min(remaining, 64,000) picture bytes.
  void Refill() {
    reader_.windowStart = WindowEnd();
    reader_.windowBytes = std::min(reader_.length - reader_.windowStart, kPictureWindowBytes);
    int error = reader_.file.ReadExact(window_, reader_.windowBytes);
    if (error != 0) platform::IoErrorStop(error);
  }

  // A picture byte; past the end of the picture, the last byte read again.
  uint8_t NextByte() {
    if (pos_ >= reader_.length) return last_;
    if (pos_ >= WindowEnd()) Refill();
    last_ = window_[pos_ - reader_.windowStart];
    ++pos_;
    return last_;
  }

  void Deliver(uint16_t lines, bool last) {
    display_(PictureBand{lines, reader_.width,
                         std::span<const uint8_t>(band_, uint32_t{lines} * reader_.width), last});
    fill_ = 0;
  }

  void BandFilled() {
    if (fill_ == bandSize_) Deliver(linesPerBand_, false);
  }

  // The bulk loop: every packet lies whole inside the window and fits into
  // the band. Copies and fills go in fixed steps of 8 to 64 bytes and so
  // touch bytes past the packet: reads stay inside the window's valid
  // bytes (a whole packet and one byte more lie ahead), writes run at most
  // 31 bytes past the band into the spare end of the BandBuffer (36,064
  // bytes for at most 36,000). What lands past a packet is overwritten by
  // the packets after it or lies outside the lines delivered.
  template <bool kIdentity>
  void BulkPackets() {
    const uint8_t* map = map_.data();
    uint8_t* band = band_;
    const uint32_t bandSize = bandSize_;
    uint32_t fill = fill_;
    const uint8_t* in = window_ + (pos_ - reader_.windowStart);
    const uint8_t* inEnd = window_ + reader_.windowBytes;
    while (static_cast<uint32_t>(inEnd - in) > kMaxPacketBytes &&
           bandSize - fill >= kMaxPacketPixels) {
      uint8_t n = *in++;
      uint8_t* out = band + fill;
      uint32_t count;
      if (n & 0x80) {
        count = static_cast<uint8_t>(-n) + 1u;  // 80h: 129
        Fill(out, map[*in++], count);
      } else {
        count = n + 1u;
        if constexpr (kIdentity)
          Copy(out, in, count);
        else
          CopyMapped(out, in, count, map);
        in += count;
      }
      fill += count;
      if (fill == bandSize) {
        fill_ = fill;
        Deliver(linesPerBand_, false);
        fill = 0;
      }
    }
    fill_ = fill;
    pos_ = reader_.windowStart + static_cast<uint32_t>(in - window_);
  }

  // 32 bytes a step, the first one always: a packet costs no branch on
  // its length up to 32 pixels.
  static void Fill(uint8_t* out, uint8_t value, uint32_t count) {
    uint64_t eight = value * 0x0101010101010101ull;
    uint32_t i = 0;
    do {
      for (int k = 0; k < 32; k += 8) std::memcpy(out + i + k, &eight, 8);
      i += 32;
    } while (i < count);
  }

  static void Copy(uint8_t* out, const uint8_t* in, uint32_t count) {
    std::memcpy(out, in, 64);
    if (count > 64) std::memcpy(out + 64, in + 64, 64);
  }

  static void CopyMapped(uint8_t* out, const uint8_t* in, uint32_t count, const uint8_t* map) {
    if (count >= 16 && kWideLookup) {
      CopyMappedWide(out, in, count, map);
      return;
    }
    for (uint32_t i = 0; i < count; i += 8) {
      uint64_t word;
      std::memcpy(&word, in + i, 8);
      uint64_t eight = 0;
      for (int k = 0; k < 8; ++k) eight |= uint64_t{map[(word >> (8 * k)) & 0xFF]} << (8 * k);
      std::memcpy(out + i, &eight, 8);
    }
  }

  void OnePacket() {
    uint8_t n = NextByte();
    if (n & 0x80) {
      uint8_t value = map_[NextByte()];
      uint32_t count = static_cast<uint8_t>(-n) + 1u;
      while (count > 0) {
        uint32_t part = std::min(count, bandSize_ - fill_);
        std::memset(band_ + fill_, value, part);
        fill_ += part;
        count -= part;
        BandFilled();
      }
    } else {
      for (uint32_t i = 0; i <= n; ++i) {
        band_[fill_++] = map_[NextByte()];
        BandFilled();
      }
    }
  }

  PictureReader& reader_;
  const ColourMap& map_;
  const BandDisplay& display_;
  uint8_t* window_;
  uint8_t* band_;
  uint16_t linesPerBand_;
  uint32_t bandSize_;
  bool identity_;
  uint32_t pos_;       // picture offset of the next byte to read
  uint8_t last_ = 0;   // the last byte read
  uint32_t fill_ = 0;  // pixels in the BandBuffer
};

}  // namespace

std::optional<uint32_t> FindBody(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kRest[] = {'O', 'D', 'Y'};
  size_t i = 0;
  while (i < bytes.size()) {
    const void* b = std::memchr(bytes.data() + i, 'B', bytes.size() - i);
    if (!b) break;
    i = static_cast<size_t>(static_cast<const uint8_t*>(b) - bytes.data()) + 1;
    size_t matched = 0;
    while (matched < 3 && i < bytes.size() && bytes[i] == kRest[matched]) {
      ++matched;
      ++i;
    }
    if (matched == 3) return static_cast<uint32_t>(i + 4);
    ++i;  // the scan goes on after the mismatching byte
  }
  return std::nullopt;
}

void LoadFirstWindow(PictureReader& reader, const std::string& path, uint32_t start,
                     uint32_t length, uint16_t number) {
  reader = PictureReader{};
  reader.number = number;
  reader.length = length;
  int error = reader.file.OpenRead(path);
  uint32_t fileSize = 0;
  if (error == 0) error = reader.file.Size(fileSize);
  if (error != 0) platform::IoErrorStop(error);
  // Refused before anything is read: a picture table entry that points
  // past the end of the file (the reads would come up short), and a
  // picture too short to hold the palette and the BODY tag at their
  // places (the palette would be read from outside the picture).
  if (uint64_t{start} + length > fileSize) platform::IoErrorStop(platform::kReadError);
  if (length < kPictureDataOffset) StopOnPicture(kBodyNotFound, number);
  reader.windowBytes = std::min(length, kPictureWindowBytes);
  error = reader.file.Seek(start);
  if (error == 0) error = reader.file.ReadExact(WorkBuffer().data(), reader.windowBytes);
  if (error != 0) platform::IoErrorStop(error);
}

void ReadPicturePalette(const PictureReader&, std::span<PaletteColour> table) {
  const uint8_t* entry = WorkBuffer().data() + kPicturePaletteOffset;
  for (PaletteColour& colour : table.first(std::min<size_t>(table.size(), kPictureColours))) {
    colour = {static_cast<uint8_t>(entry[0] / 4), static_cast<uint8_t>(entry[1] / 4),
              static_cast<uint8_t>(entry[2] / 4)};
    entry += 3;
  }
}

void ReadPictureHeader(PictureReader& reader) {
  std::span<const uint8_t> window = WorkBuffer().first(reader.windowBytes);
  std::optional<uint32_t> data = FindBody(window);
  if (!data) StopOnPicture(kBodyNotFound, reader.number);
  reader.dataStart = *data;
  reader.width = BigEndian16(&window[kPictureWidthOffset]);
  reader.height = BigEndian16(&window[kPictureHeightOffset]);
  if (reader.width == 0 || reader.width > kMaxPictureWidth) StopOnPicture(kBadWidth, reader.number);
}

void DecodePicture(PictureReader& reader, const ColourMap& map, const BandDisplay& display) {
  BandDecoder(reader, map, display).Run();
}

/*
 * Copies palette-index pixels between byte spans and the FrameBuffer, one row at a time. The Put
 * functions all end in CopyBlock, which works out how many rows the bytes hold and hands each row,
 * cut to equal lengths, to a row function that copies, skips a key colour or shifts. Bitmaps get
 * their size and pixels from the header helpers first, while headerless blocks bring their own
 * size. GetImage goes the other way with its own loop. Positions are on the current DrawPage, so
 * callers set that beforehand.
 */
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "graphics/frame_rows.h"

namespace {

// Low byte first: bytes 80h, 02h give 0280h = 640. The offset is not checked, so callers test for
// a whole header first.
uint16_t ReadWord(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Copies a width x height block row by row onto the FrameBuffer at (x, y),
// as far as the block's bytes reach; copy(target, source) writes one row, or
// the part of it that lies inside the FrameBuffer (both spans the same size).
template <typename RowCopy>
void CopyBlock(uint16_t x, uint16_t y, uint32_t width, uint32_t height,
               std::span<const uint8_t> pixels, RowCopy copy) {
  // A zero width would divide by zero below.
  if (width == 0) return;
  // Rounds up so that a partly held last row still counts: 23 bytes at width 10 make (23 + 9) / 10
  // = 3 rows, the last of 3 pixels. No bytes make 0 rows.
  auto rows = static_cast<uint32_t>(std::min<size_t>(height, (pixels.size() + width - 1) / width));
  ForEachFrameRow(x, y, width, rows, [&](std::span<uint8_t> run, uint32_t line) {
    std::span<const uint8_t> source = pixels.subspan(size_t{line} * width);
    // source runs on to the end of the block and run may be cut at the FrameBuffer's end, so the
    // shorter one sets the count.
    size_t count = std::min(run.size(), source.size());
    if (count != 0) copy(run.first(count), source.first(count));
  });
}

void CopyRow(std::span<uint8_t> target, std::span<const uint8_t> source) {
  std::memcpy(target.data(), source.data(), target.size());
}

void CopyRowSkipping(std::span<uint8_t> target, std::span<const uint8_t> source, uint8_t key) {
  for (size_t i = 0; i < target.size(); ++i)
    if (source[i] != key) target[i] = source[i];
}

// The Bitmap's pixels after the header; empty for a span without a header.
std::span<const uint8_t> PixelsOf(std::span<const uint8_t> bitmap) {
  return bitmap.size() < kBitmapHeaderBytes ? std::span<const uint8_t>{}
                                            : bitmap.subspan(kBitmapHeaderBytes);
}

}  // namespace

uint16_t BitmapWidth(std::span<const uint8_t> bitmap) {
  return bitmap.size() < kBitmapHeaderBytes ? 0 : ReadWord(bitmap, 0);
}

uint16_t BitmapHeight(std::span<const uint8_t> bitmap) {
  return bitmap.size() < kBitmapHeaderBytes ? 0 : ReadWord(bitmap, 2);
}

void SetBitmapSize(std::span<uint8_t> bitmap, uint16_t width, uint16_t height) {
  bitmap[0] = static_cast<uint8_t>(width);
  bitmap[1] = static_cast<uint8_t>(width >> 8);
  bitmap[2] = static_cast<uint8_t>(height);
  bitmap[3] = static_cast<uint8_t>(height >> 8);
}

std::vector<uint8_t> MakeBitmap(uint16_t width, uint16_t height) {
  // Widened to size_t first, since two 16-bit values would multiply as int and could overflow.
  std::vector<uint8_t> bitmap(kBitmapHeaderBytes + size_t{width} * height, 0);
  SetBitmapSize(bitmap, width, height);
  return bitmap;
}

uint32_t ImageSize(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  CornerBox box = BoxFromCorners(x1, y1, x2, y2);
  return box.width * box.height + kBitmapHeaderBytes;
}

void GetImage(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, std::span<uint8_t> destination) {
  // SetBitmapSize indexes four bytes unchecked, so a shorter destination is left as it was.
  if (destination.size() < kBitmapHeaderBytes) return;
  CornerBox box = BoxFromCorners(x1, y1, x2, y2);
  SetBitmapSize(destination, static_cast<uint16_t>(box.width), static_cast<uint16_t>(box.height));
  std::span<uint8_t> pixels = destination.subspan(kBitmapHeaderBytes);
  uint32_t address = DrawAddress(box.left, box.top);
  // Unlike ForEachFrameRow, this goes on past the FrameBuffer's end, because the lines there still
  // have to be filled with 0.
  for (uint32_t line = 0; line < box.height; ++line, address += platform::kScreenWidth) {
    size_t offset = size_t{line} * box.width;
    if (offset >= pixels.size()) break;
    std::span<uint8_t> target =
        pixels.subspan(offset, std::min<size_t>(box.width, pixels.size() - offset));
    std::span<uint8_t> run = FrameRun(address, static_cast<uint32_t>(target.size()));
    if (!run.empty()) std::memcpy(target.data(), run.data(), run.size());
    // Zeroes what the run did not cover: the whole line when it starts beyond the FrameBuffer,
    // nothing when it lies inside.
    std::fill(target.begin() + static_cast<ptrdiff_t>(run.size()), target.end(), uint8_t{0});
  }
}

// A span without a header gives width 0, so CopyBlock returns before drawing.
void PutImage(uint16_t x, uint16_t y, std::span<const uint8_t> bitmap) {
  CopyBlock(x, y, BitmapWidth(bitmap), BitmapHeight(bitmap), PixelsOf(bitmap), CopyRow);
}

void PutImageKey15(uint16_t x, uint16_t y, std::span<const uint8_t> bitmap) {
  CopyBlock(x, y, BitmapWidth(bitmap), BitmapHeight(bitmap), PixelsOf(bitmap),
            [](std::span<uint8_t> target, std::span<const uint8_t> source) {
              CopyRowSkipping(target, source, 15);
            });
}

void PutCursorImage(uint16_t x, uint16_t y, std::span<const uint8_t> bitmap) {
  CopyBlock(x, y, BitmapWidth(bitmap), BitmapHeight(bitmap), PixelsOf(bitmap),
            [](std::span<uint8_t> target, std::span<const uint8_t> source) {
              CopyRowSkipping(target, source, 32);
            });
}

void PutPixels(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
               std::span<const uint8_t> pixels) {
  CopyBlock(x, y, width, height, pixels, CopyRow);
}

void PutPixelsShifted(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                      std::span<const uint8_t> pixels) {
  CopyBlock(x, y, width, height, pixels,
            [](std::span<uint8_t> target, std::span<const uint8_t> source) {
              // The cast keeps the low eight bits: 31 becomes 255, and 40 + 224 = 264 becomes 8.
              for (size_t i = 0; i < target.size(); ++i)
                target[i] = static_cast<uint8_t>(source[i] + 224);
            });
}

void PutPixelsKeyed(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                    std::span<const uint8_t> pixels, uint8_t key) {
  CopyBlock(x, y, width, height, pixels,
            [key](std::span<uint8_t> target, std::span<const uint8_t> source) {
              CopyRowSkipping(target, source, key);
            });
}

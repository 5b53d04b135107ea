// The Bitmap record (16-bit little-endian width, 16-bit little-endian
// height, then width x height palette indexes row by row) and the copies of
// images and headerless pixel blocks into and out of the FrameBuffer.
//
// A Bitmap is plain bytes, so that it can live in a vector, in a reserved
// buffer or in extended memory alike; the helpers below read and write its
// header. Copies never read or write past the byte spans they are given: a
// span shorter than its image copies the rows it holds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

constexpr uint32_t kBitmapHeaderBytes = 4;

// 0 for a span too short to hold the header.
uint16_t BitmapWidth(std::span<const uint8_t> bitmap);
uint16_t BitmapHeight(std::span<const uint8_t> bitmap);
// Writes the header; the span must hold at least kBitmapHeaderBytes.
void SetBitmapSize(std::span<uint8_t> bitmap, uint16_t width, uint16_t height);
// A Bitmap of the given size with all pixels 0.
std::vector<uint8_t> MakeBitmap(uint16_t width, uint16_t height);

// Rectangles from two inclusive corners in either order.
// The byte count of the Bitmap GetImage makes of the rectangle:
// width x height + 4.
uint32_t ImageSize(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
// Writes the header and the rectangle's pixels row by row into destination;
// pixels beyond the FrameBuffer read as 0.
void GetImage(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, std::span<uint8_t> destination);

// The Bitmap with its top-left corner at (x, y).
void PutImage(uint16_t x, uint16_t y, std::span<const uint8_t> bitmap);
// As PutImage, leaving the FrameBuffer's pixel where the image has colour 15
// (interface icons).
void PutImageKey15(uint16_t x, uint16_t y, std::span<const uint8_t> bitmap);
// As PutImage, leaving the FrameBuffer's pixel where the image has colour 32
// (the mouse cursor).
void PutCursorImage(uint16_t x, uint16_t y, std::span<const uint8_t> bitmap);

// Headerless width x height blocks in the Bitmap's pixel order (pictures).
void PutPixels(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
               std::span<const uint8_t> pixels);
// Writes (pixel + 224) modulo 256, so that block colours 0 ... 31 land on
// palette entries 224 ... 255.
void PutPixelsShifted(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                      std::span<const uint8_t> pixels);
// Skips the pixels equal to key.
void PutPixelsKeyed(uint16_t x, uint16_t y, uint16_t width, uint16_t height,
                    std::span<const uint8_t> pixels, uint8_t key);

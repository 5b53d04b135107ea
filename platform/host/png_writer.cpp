/*
 * Writes a ScreenImage through libpng as an 8-bit RGB file, row by row from the top, and answers
 * whether it all reached the file.
 */
#include "platform/host/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform::host {

bool WritePng(const std::string& path, const ScreenImage& image) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // The tests run in this order because png_jmpbuf needs a valid png. setjmp answers 0 at first;
  // an error inside a later libpng call jumps back here with another value and takes the clean-up
  // branch.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      // PNG wants the bytes in the order red, green, blue: pixel 0x00123456 becomes 12h, 34h, 56h.
      row[x * 3] = static_cast<png_byte>(p >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only now, so a full disk can show up first in this result.
  return std::fclose(file) == 0;
}

}  // namespace platform::host
